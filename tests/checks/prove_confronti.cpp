/*
 * Runs three checks that compare an agent list with a reference list, each in an indexed form and
 * in a plain scan that must give the same lines. Tests that hold for all three checks take their
 * functions from one table; rules peculiar to one check have tests of their own. Fixed sample
 * lists pin the report bytes, and seeded random lists set the two forms against each other. The
 * last tests cover the line sort alone: its order, its stability and the grouping of case
 * variants.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <numeric>

#include "checks/campione_controlli.h"
#include "checks/confronti.h"
#include "checks/lista_errori.h"
#include "platform/confronto_testo.h"

namespace {
using Controllo = QStringList (*)(const ListaSpecie&, const ListaSpecie&, const Avanzamento&);

// One row of the table. Both forms share the signature `Controllo`, so a test can call either with
// the same arguments; `rapporto` selects both the layout given to `TestoRapporto` and the expected
// bytes from `atteso`.
struct CasoControllo {
  const char* nome;
  Controllo indicizzato;
  Controllo scansione;
  Rapporto rapporto;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `CasoControllo`. Without it a failing case would be printed as raw bytes.
void PrintTo(const CasoControllo& c, std::ostream* os) { *os << c.nome; }

// Each `nome` becomes the suffix of a test name through `nomeCaso`, so it must be unique and hold
// only letters, digits or underscores. A row added here runs through every TEST_P below, and needs
// its own case in `atteso`.
const CasoControllo kControlli[] = {
    {"LatiniDiversi", StessoAlfaLatiniDiversi, StessoAlfaLatiniDiversiScansione,
     Rapporto::LatiniDiversi},
    {"AlfaDiversi", StessoLatinoAlfaDiversi, StessoLatinoAlfaDiversiScansione,
     Rapporto::AlfaDiversi},
    {"LatiniUnici", LatiniMancanti, LatiniMancantiScansione, Rapporto::LatiniUnici},
};

class ProveControllo : public testing::TestWithParam<CasoControllo> {};

std::string nomeCaso(const testing::TestParamInfo<CasoControllo>& info) { return info.param.nome; }

INSTANTIATE_TEST_SUITE_P(Controlli, ProveControllo, testing::ValuesIn(kControlli), nomeCaso);

QByteArray atteso(Rapporto r) {
  switch (r) {
    case Rapporto::LatiniDiversi:
      return RapportoLatiniDiversiCampione;
    case Rapporto::AlfaDiversi:
      return RapportoAlfaDiversiCampione;
    case Rapporto::LatiniUnici:
      return RapportoLatiniUniciCampione;
  }
  return {};
}

TEST_P(ProveControllo, SampleListsGiveTheReportByteForByte) {
  const auto& c = GetParam();
  const ListaSpecie comm = CommissionarioCampione(), gruvo = GruvoCampione();
  EXPECT_EQ(TestoRapporto(c.rapporto, c.indicizzato(comm, gruvo, {})), atteso(c.rapporto));
  EXPECT_EQ(TestoRapporto(c.rapporto, c.scansione(comm, gruvo, {})), atteso(c.rapporto));
}

// The sample has nine agent records, so each form must report 1 to 9. Comparing whole vectors
// catches a number skipped, repeated or out of order, and one counted from zero.
TEST_P(ProveControllo, ProgressNamesEveryAgentRecordInOrder) {
  const auto& c = GetParam();
  const ListaSpecie comm = CommissionarioCampione(), gruvo = GruvoCampione();
  for (Controllo f : {c.indicizzato, c.scansione}) {
    std::vector<int> visti;
    f(comm, gruvo, [&](int r) { visti.push_back(r); });
    std::vector<int> attesi(static_cast<std::size_t>(comm.conta()));
    std::iota(attesi.begin(), attesi.end(), 1);
    EXPECT_EQ(visti, attesi);
  }
}

TEST_P(ProveControllo, EmptyAgentListFindsNothing) {
  const auto& c = GetParam();
  EXPECT_TRUE(c.indicizzato(ListaSpecie(), GruvoCampione(), {}).isEmpty());
  EXPECT_TRUE(c.scansione(ListaSpecie(), GruvoCampione(), {}).isEmpty());
}

// Codes and names from small pools, in case and blank variants, so that every kind of pair,
// near miss and repeat turns up: the indexes must give exactly the lines of the plain scans.
QString variante(QRandomGenerator& caso, const QString& base) {
  // Draws 0 to 5: four values change the text and two leave it alone, so about a third of the
  // results are the base itself. An empty base stays empty or becomes a single blank.
  QString s = base;
  switch (caso.bounded(6)) {
    case 0:
      s = s.toLower();
      break;
    case 1:
      s = s.toUpper();
      break;
    case 2:
      s += u' ';
      break;
    case 3:
      s = u' ' + s;
      break;
    default:
      break;
  }
  return s;
}

// The lists depend on the order of the draws: description, Latin name, code, each a pool choice
// followed by its variant. Reordering these lines or adding a draw changes what every seed
// produces. The pools hold near misses on purpose, such as "AN" beside "ANE" and a Latin name that
// extends another.
ListaSpecie listaCasuale(QRandomGenerator& caso, int n) {
  static const QStringList codici = {"ANE", "COD", "HKE", "SBG", "PIL", "ane", "Xy1", "AN"};
  static const QStringList latini = {"Engraulis encrasicolus", "Gadus morhua",
                                     "Merluccius merluccius",  "Sparus aurata",
                                     "Sardina pilchardus",     "Pagellus erythrinus",
                                     "Pagellus erythrinus x",  "Ostrea edulis",
                                     "Ostr\u00E9a edulis",     ""};
  static const QStringList descrizioni = {"Acciuga", "Merluzzo", "Nasello", "Orata", "sarda",
                                          "Pagello", "OSTRICA",  "Ostrica", ""};
  ListaSpecie l;
  for (int r = 0; r < n; ++r) {
    Voce v;
    v[AliquotaIVA] = QStringLiteral("10");
    v[DescrizionePersonalizzata] = variante(caso, descrizioni[caso.bounded(descrizioni.size())]);
    v[NomeLatino] = variante(caso, latini[caso.bounded(latini.size())]);
    v[CodiceALFA] = variante(caso, codici[caso.bounded(codici.size())]);
    l.aggiungi(v);
  }
  return l;
}

TEST_P(ProveControllo, IndexesGiveTheLinesOfThePlainScan) {
  const auto& c = GetParam();
  qsizetype trovate = 0;
  // One generator makes both lists, the agent's first, with 0 to 119 and 0 to 39 records, so empty
  // lists can occur too. The seed printed on failure is enough to rebuild the pair.
  for (quint32 seme = 1; seme <= 40; ++seme) {
    QRandomGenerator caso(seme);
    const ListaSpecie comm = listaCasuale(caso, static_cast<int>(caso.bounded(0, 120)));
    const ListaSpecie gruvo = listaCasuale(caso, static_cast<int>(caso.bounded(0, 40)));
    const QStringList scansione = c.scansione(comm, gruvo, {});
    EXPECT_EQ(c.indicizzato(comm, gruvo, {}), scansione) << "seed " << seme;
    trovate += scansione.size();
  }
  // Two empty results are equal, so the comparison above could pass without testing anything. More
  // than 200 lines over 40 seeds means over five per pair on average.
  EXPECT_GT(trovate, 200);  // the lists did meet
}

// The first two checks need a reference record to pair with and so find nothing. In the third,
// "COD " keeps its stored blank and the separator adds another, hence two blanks before "Gadus",
// while the blanks round "Merluccius merluccius" are trimmed.
TEST(ProveControlli, EmptyReferenceListReportsEverySpeciesAsMissing) {
  const ListaSpecie comm = CommissionarioCampione();
  EXPECT_TRUE(StessoAlfaLatiniDiversi(comm, ListaSpecie()).isEmpty());
  EXPECT_TRUE(StessoLatinoAlfaDiversi(comm, ListaSpecie()).isEmpty());
  // Nine records of five species (2, 3 and 4 are one; 5 and 7; 8 and 9).
  const QStringList attese = {"ane Engraulis  sp Al\u00ECci", "COD  Gadus morhua Merluzzo nordico",
                              "HKE Merluccius merluccius Nasello",
                              "XYZ Pagellus inventatus bis Pesce ignoto 2",
                              "XYZ Pagellus inventatus Pesce ignoto"};
  EXPECT_EQ(LatiniMancanti(comm, ListaSpecie()), attese);
  EXPECT_EQ(LatiniMancantiScansione(comm, ListaSpecie()), attese);
}

// Repeats of check 3 go by species: the code as stored and the trimmed Latin name, case aside.
TEST(ProveControlli, MissingSpeciesRepeatsGoBySpecies) {
  // In the first case the sorted lines would be "xyz Pagellus x Alfa", "XYZ Pagellus x b Desc",
  // "XYZ Pagellus x Zeta". Comparing neighbours alone would keep both Alfa and Zeta; the line that
  // stays is the first in sorted order, not the first record added.
  const struct {
    const char* nome;
    ListaSpecie comm;
    QStringList attese;
  } casi[] = {
      // Another species' line sorts between the two lines of one species: still one stays.
      {"lines apart",
       listaDi({voceDi({"10", "Zeta", "Pagellus x", "", "", "", "", "XYZ"}),
                voceDi({"10", "Desc", "Pagellus x b", "", "", "", "", "XYZ"}),
                voceDi({"10", "Alfa", "Pagellus x ", "", "", "", "", "xyz"})}),
       {"xyz Pagellus x Alfa", "XYZ Pagellus x b Desc"}},
      // A code with a trailing blank is another species.
      {"code as stored",
       listaDi({voceDi({"10", "Uno", "Pagellus x", "", "", "", "", "XYZ"}),
                voceDi({"10", "Due", "Pagellus x", "", "", "", "", "XYZ "})}),
       {"XYZ  Pagellus x Due", "XYZ Pagellus x Uno"}},
  };
  for (const auto& k : casi) {
    EXPECT_EQ(LatiniMancanti(k.comm, GruvoCampione()), k.attese) << k.nome;
    EXPECT_EQ(LatiniMancantiScansione(k.comm, GruvoCampione()), k.attese) << k.nome;
  }
}

// The buffer is not bounded by the old 16-bit line count.
TEST(ProveControlli, ReportBufferHoldsMoreThan32767Lines) {
  // Each of the 17000 records pairs with both "ANE" records of the sample reference, giving 34000
  // lines, past the 16-bit limit of 32767.
  ListaSpecie comm;
  for (int r = 1; r <= 17000; ++r)
    comm.aggiungi(voceDi({"10", QStringLiteral("Voce %1").arg(r),
                          QStringLiteral("Engraulis %1").arg(r), "", "", "", "", "ANE"}));
  const QStringList righe = StessoAlfaLatiniDiversi(comm, GruvoCampione());
  ASSERT_EQ(righe.size(), 34000);
  EXPECT_EQ(righe.first(), "Voce 1\tEngraulis 1\tANE\tEngraulis encrasicolus\tAcciuga");
  // Numbers sort as text, so "Voce 9999" comes after "Voce 17000".
  EXPECT_EQ(righe.last(), "Voce 9999\tEngraulis 9999\tANE\tEngraulis japonicus\tAlice grande");
  // Every record has the code "ANE", which the reference holds, yet all 17000 count as missing: a
  // known code alone does not keep a record out of check 3.
  const QByteArray testo =
      TestoRapporto(Rapporto::LatiniUnici, LatiniMancanti(comm, GruvoCampione()));
  EXPECT_TRUE(testo.endsWith("\r\n17000 voci\r\nQueste voci non possono essere fatturate.\r\n"));
}

// The buffer's order: the program's comparison, case aside; equal lines in the order found.
TEST(ProveOrdinaRighe, AscendingCaseAsideEqualLinesInOrderFound) {
  // "Pesce A" precedes "pesce a" only because it went in first, whereas "ancora" moves ahead of
  // the accented form that preceded it: accents count in the order, case does not.
  QStringList righe = {"pesce b", "Pesce A",  "PESCE B", "pesce a", "\u00C0ncora",
                       "ancora",  "Pesce  a", "Zeta",    "pesce B"};
  OrdinaRighe(righe);
  const QStringList attese = {"ancora",  "\u00C0ncora", "Pesce  a", "Pesce A", "pesce a",
                              "pesce b", "PESCE B",     "pesce B",  "Zeta"};
  EXPECT_EQ(righe, attese);
  for (qsizetype i = 1; i < righe.size(); ++i)
    EXPECT_LE(testo::confronta(righe[i - 1], righe[i]), 0) << i;
}

// Every spelling of two words in small and capital letters (384 lines, no two alike in bytes,
// equal within each word), shuffled: each word's spellings come out in the order they went in.
TEST(ProveOrdinaRighe, ManyEqualLinesKeepTheOrderFound) {
  // Eight letters give 256 spellings and seven give 128. A short list can come out in order by
  // luck even from an unstable sort; runs this long make that unlikely.
  QStringList righe;
  for (const QString& parola : {QStringLiteral("sogliola"), QStringLiteral("nasello")})
    for (int maschera = 0; maschera < (1 << parola.size()); ++maschera) {
      // Bit i of the mask capitalises letter i: mask 5 turns "nasello" into "NaSello".
      QString s = parola;
      for (int i = 0; i < s.size(); ++i)
        if (maschera & (1 << i)) s[i] = s[i].toUpper();
      righe.append(s);
    }
  QRandomGenerator caso(15);
  std::shuffle(righe.begin(), righe.end(), caso);
  // Built from the shuffled list before `OrdinaRighe` changes it in place, so the test does not
  // rely on which permutation `std::shuffle` yields for the seed.
  QStringList attese;
  for (const char* parola : {"nasello", "sogliola"})
    for (const QString& r : righe)
      if (r.compare(QLatin1String(parola), Qt::CaseInsensitive) == 0) attese.append(r);
  ASSERT_EQ(attese.size(), 384);
  OrdinaRighe(righe);
  EXPECT_EQ(righe, attese);
}

TEST(ProveOrdinaRighe, CaseVariantsStandTogetherOnRandomLines) {
  QRandomGenerator caso(7);
  QStringList righe;
  for (int i = 0; i < 400; ++i)
    righe.append(variante(caso, QStringLiteral("ab%1").arg(caso.bounded(30))));
  QStringList ordinate = righe;
  OrdinaRighe(ordinate);
  ASSERT_EQ(ordinate.size(), righe.size());
  // Folded texts whose run has ended. With keys ab1, ab2, ab1, the second line closes ab1 and the
  // third finds it closed, so the group was split.
  QSet<QString> chiusi;
  for (qsizetype i = 0; i < ordinate.size(); ++i) {
    const QString p = testo::piegato(ordinate[i]);
    if (i > 0 && testo::piegato(ordinate[i - 1]) != p)
      chiusi.insert(testo::piegato(ordinate[i - 1]));
    EXPECT_FALSE(chiusi.contains(p)) << "apart: " << ordinate[i].toStdString();
    if (i > 0) {
      EXPECT_LE(testo::confronta(ordinate[i - 1], ordinate[i]), 0);
    }
  }
}
}  // namespace
