// The three fixes over small lists, each case run through the plain scan and the fast one.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <vector>

#include "checks/correzioni.h"
#include "store/aiuti_store.h"  // readable QString failures

namespace {

// A record written as its eight fields joined by "|".
Voce rec(const char* campi) {
  // Empty pieces are kept by split, so "10|a|Solea solea|||||AAA" still gives eight fields, with
  // fields 4 to 7 empty.
  const QStringList c = QString::fromUtf8(campi).split(u'|');
  Voce v;
  // The split list counts from 0 and the record's fields from 1: piece 7, the last, goes to field
  // 8. A shorter text leaves the remaining fields as a new record has them.
  for (int k = 0; k < NumeroCampi && k < c.size(); ++k) v[k + 1] = c[k];
  return v;
}

// The order of the lines fixes the record numbers, counted from 1, that the expected pairs refer
// to.
ListaSpecie lista(const std::vector<const char*>& righe) {
  ListaSpecie l;
  for (const char* r : righe) l.aggiungi(rec(r));
  return l;
}

QStringList righeDi(const ListaSpecie& l) {
  QStringList r;
  for (const Voce& v : l.voci()) r << campiDi(v).join(u'|');
  return r;
}

using Correzione = void (*)(ListaSpecie&, const ListaSpecie&, const AvvisiCorrezione&);

// One implementation of the three fixes behind a common signature, so that a case can run through
// either form without knowing which.
struct Forma {
  const char* nome;
  Correzione nomi;
  Correzione codici;
  Correzione latini;
};
const Forma kScansione{"Scansione", SistemaNomiInFattura, SistemaCodiciAlfa, SistemaLatini};
const Forma kVeloce{"Veloce", SistemaNomiInFatturaVeloce, SistemaCodiciAlfaVeloce,
                    SistemaLatiniVeloce};

// What a fix reported: each record visited, each pair as "agent<-reference" with the agent
// record as it stood before the change.
struct Rapporto {
  std::vector<int> visitati;
  QStringList coppie;
  // Grows together with coppie: entry k is the agent record just before the change reported by
  // pair k.
  QStringList prima;
  // The callbacks write through this object's address, so it must stay in place and alive until
  // the fix returns. The record is turned into text inside the call, and later changes to it
  // cannot alter what was noted.
  AvvisiCorrezione avvisi() {
    return {[this](int i) { visitati.push_back(i); },
            [this](int i, const Voce& v, int j) {
              coppie << QStringLiteral("%1<-%2").arg(i).arg(j);
              prima << campiDi(v).join(u'|');
            }};
  }
};

enum class Quale { Nomi, Codici, Latini };

// atteso is the whole agent list after the fix, unchanged records included. coppie follows the
// order of reporting and is empty where nothing may be reported.
struct Caso {
  const char* nome;
  Quale quale;
  std::vector<const char*> agente;
  std::vector<const char*> gruvo;
  std::vector<const char*> atteso;
  QStringList coppie;
};

// Reference records shared by the cases.
const char* const kSol = "10|Sogliola|Solea solea|Pesci|S1|Sogliola|101|SOL";
// Same Latin name and code as kSol but other values elsewhere, so the result shows which of the
// two reference records was used.
const char* const kSolBis = "10|Sogliola bis|Solea solea|Molluschi|S2|Sogliola bis|106|SOL";
const char* const kHke = "10|Nasello|Merluccius merluccius|Pesci|H1|Nasello|102|HKE";

// The invoice-name fix needs both Latin name and code to match, ignoring case and outer blanks. It
// then always copies the invoice name, but replaces the family only up to 3 characters, the code
// in field 5 up to 4 and the number up to 1: "Pes" becomes "Pesci" and "7" becomes "101", while
// "AAAAA" and "12" stay. The other two fixes go through the reference records in order and the
// last differing match wins. For Latin names case makes no difference but a trailing blank does:
// "Solea solea " is replaced, "SOLEA SOLEA" is not.
const std::vector<Caso> kCasi = {
    // Invoice names.
    {"NomiBlanchiEMaiuscole",
     Quale::Nomi,
     {"10|Mia sogliola|SOLEA SOLEA|P|A1|x|2| sol"},
     {kHke, kSol},
     {"10|Mia sogliola|SOLEA SOLEA|Pesci|S1|Sogliola|101| sol"},
     {"1<-2"}},
    {"NomiLunghezzeDeiCampi",
     Quale::Nomi,
     {"10|a|Solea solea||AAAA|x||SOL", "10|b|Solea solea|Pes|AAAAA|x|7|SOL",
      "10|c|Solea solea|Pesci|A|x|12|SOL", "10|d|Solea solea|Prodotti|ABCDEF|x|99999|SOL"},
     {kSol},
     {"10|a|Solea solea|Pesci|S1|Sogliola|101|SOL", "10|b|Solea solea|Pesci|AAAAA|Sogliola|101|SOL",
      "10|c|Solea solea|Pesci|S1|Sogliola|12|SOL",
      "10|d|Solea solea|Prodotti|ABCDEF|Sogliola|99999|SOL"},
     {"1<-1", "2<-1", "3<-1", "4<-1"}},
    // A length counts the blanks held: "   " is 3 characters, "  P " 4, "  AB " 5.
    {"NomiLunghezzaConIBlanchi",
     Quale::Nomi,
     {"10|a|Solea solea|   |  AB |x| |SOL", "10|b|Solea solea|  P |  AB  |x|  |SOL"},
     {kSol},
     {"10|a|Solea solea|Pesci|  AB |Sogliola|101|SOL",
      "10|b|Solea solea|  P |  AB  |Sogliola|  |SOL"},
     {"1<-1", "2<-1"}},
    {"NomiValoreVuotoCopiato",
     Quale::Nomi,
     {"10|a|Salmo salar|Pesci|AAAAA|Salmone|105|SAL"},
     {"10|Salmone|Salmo salar|Pesci|L1||105|SAL"},
     {"10|a|Salmo salar|Pesci|AAAAA||105|SAL"},
     {"1<-1"}},
    {"NomiUnSoloCampoUguale",
     Quale::Nomi,
     {"10|a|Solea solea|P||x||HKE", "10|b|Solea vulgaris|P||x||SOL"},
     {kSol, kHke},
     {"10|a|Solea solea|P||x||HKE", "10|b|Solea vulgaris|P||x||SOL"},
     {}},
    {"NomiIlPrimoSoltanto",
     Quale::Nomi,
     {"10|a|Solea solea|||x||SOL"},
     {kSolBis, kSol},
     {"10|a|Solea solea|Molluschi|S2|Sogliola bis|106|SOL"},
     {"1<-1"}},
    {"NomiNessunoSpp",
     Quale::Nomi,
     {"10|a|Helix spp|Molluschi|AAAAA|x|99999|034"},
     {"10|Lumache|Helix|Molluschi|M1|Lumache|30|034"},
     {"10|a|Helix spp|Molluschi|AAAAA|x|99999|034"},
     {}},
    // ALFA codes.
    {"CodiciVinceLUltimo",
     Quale::Codici,
     {"10|a|Solea solea|||||AAA", "10|b| solea SOLEA |||||SOL"},
     {"10|S|Solea solea|||||SOL", "10|X|SOLEA SOLEA ||||| SOX"},
     {"10|a|SOLEA SOLEA ||||| SOX", "10|b|SOLEA SOLEA ||||| SOX"},
     {"1<-1", "1<-2", "2<-2"}},
    // The code compared is the one the record holds at each reference record: the first
    // changes it, so the later one, whose code it had before, changes it back.
    {"CodiciComeTenutoInQuelMomento",
     Quale::Codici,
     {"10|a|Solea solea|||||SOX"},
     {"10|S|Solea solea|||||SOL", "10|X|SOLEA SOLEA||||| SOX"},
     {"10|a|SOLEA SOLEA||||| SOX"},
     {"1<-1", "1<-2"}},
    {"CodiciUgualiATestoPiegatoERipulito",
     Quale::Codici,
     {"10|a|SOLEA SOLEA|||||  sol ", "10|b| merluccius MERLUCCIUS|||||hke "},
     {kSol, kHke},
     {"10|a|SOLEA SOLEA|||||  sol ", "10|b| merluccius MERLUCCIUS|||||hke "},
     {}},
    {"CodiciLatinoSenzaRiscontro",
     Quale::Codici,
     {"10|a|Solea|||||SOL"},
     {kSol},
     {"10|a|Solea|||||SOL"},
     {}},
    // Latin names.
    {"LatiniBlancoInCodaSostituito",
     Quale::Latini,
     {"10|a|Solea solea |||||SOL", "10|b|SOLEA SOLEA|||||SOL", "10|c|Nessuno|||||OCC"},
     {kSol},
     {"10|a|Solea solea|||||SOL", "10|b|SOLEA SOLEA|||||SOL", "10|c|Nessuno|||||OCC"},
     {"1<-1"}},
    {"LatiniVinceLUltimoDiverso",
     Quale::Latini,
     {"10|a|Solea vulgaris||||| sol", "10|b|Solea solea|||||SOL"},
     {kSol, "10|V|Solea vulgaris|||||SOL "},
     {"10|a|Solea vulgaris||||| sol", "10|b|Solea vulgaris|||||SOL"},
     {"1<-1", "1<-2", "2<-2"}},
};

// GoogleTest finds these overloads through the argument's type and prints the case name in place
// of the object's raw bytes.
void PrintTo(const Forma& f, std::ostream* os) { *os << f.nome; }
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class CorrezioniCasi : public ::testing::TestWithParam<std::tuple<Forma, Caso>> {};

// Besides the resulting list and the pairs, checks that the fix visits each agent record once, in
// order, whether or not it matches, and leaves the reference list alone.
TEST_P(CorrezioniCasi, ListaEOCoppie) {
  const auto& [forma, caso] = GetParam();
  ListaSpecie agente = lista(caso.agente);
  const ListaSpecie gruvo = lista(caso.gruvo);
  const ListaSpecie gruvoPrima = gruvo;
  Rapporto r;
  const Correzione c = caso.quale == Quale::Nomi     ? forma.nomi
                       : caso.quale == Quale::Codici ? forma.codici
                                                     : forma.latini;
  c(agente, gruvo, r.avvisi());
  // The expected lines take the same road through lista and righeDi, so both sides are compared in
  // one format and a failure shows readable rows.
  EXPECT_EQ(righeDi(agente), righeDi(lista(caso.atteso)));
  EXPECT_EQ(r.coppie, caso.coppie);
  std::vector<int> tutti(caso.agente.size());
  // Record numbers start at 1: three agent records must give the visits 1, 2, 3.
  for (std::size_t k = 0; k < tutti.size(); ++k) tutti[k] = static_cast<int>(k) + 1;
  EXPECT_EQ(r.visitati, tutti);
  EXPECT_EQ(righeDi(gruvo), righeDi(gruvoPrima));
}

// Combine crosses both forms with the whole table, so a case added to kCasi is run through the
// plain and the fast form without further work.
INSTANTIATE_TEST_SUITE_P(Tutte, CorrezioniCasi,
                         ::testing::Combine(::testing::Values(kScansione, kVeloce),
                                            ::testing::ValuesIn(kCasi)),
                         [](const auto& info) {
                           // Gives names such as "Veloce_NomiNessunoSpp". GoogleTest accepts only
                           // letters, digits and underscores here and wants each name unique,
                           // which binds the names in kCasi too.
                           return std::string(std::get<0>(info.param).nome) + "_" +
                                  std::get<1>(info.param).nome;
                         });

// The pair is reported with the record as it stood before each change.
TEST(Correzioni, CoppiaConLaVoceDiPrima) {
  for (const Forma& forma : {kScansione, kVeloce}) {
    ListaSpecie agente = lista({"10|a|Solea solea|||||AAA"});
    Rapporto r;
    // Two reference records change the same agent record in turn: AAA becomes SOL, then SOL
    // becomes SOX. The second report must therefore hold SOL, not the AAA the run began with.
    forma.codici(agente, lista({kSol, "10|X|Solea solea|||||SOX"}), r.avvisi());
    EXPECT_EQ(r.prima, QStringList({"10|a|Solea solea|||||AAA", "10|a|Solea solea|||||SOL"}))
        << forma.nome;
  }
}

struct CasoSpp {
  const char* prima;
  const char* dopo;
};

// One final "spp" is dropped, in whatever case, if a blank and some other text stand before it,
// and only then are the outer blanks trimmed. So "Loligo spp spp" loses one, " spp " and "  Helix
// " come back untouched, and neither a tab nor a final point will do.
TEST(Correzioni, SenzaSpp) {
  const CasoSpp casi[] = {
      {"Helix spp", "Helix"},
      {"Helix  spp", "Helix"},
      {"Helix spp  ", "Helix"},
      {"  Helix spp", "Helix"},
      {"HELIX SPP", "HELIX"},
      {"Helix Spp", "Helix"},
      {"Loligo spp spp", "Loligo spp"},
      {"x spp", "x"},
      {"Cyttus spp.", "Cyttus spp."},
      {"spp", "spp"},
      {" spp ", " spp "},
      {"  Helix  ", "  Helix  "},
      {"Helixspp", "Helixspp"},
      {"Helix\tspp", "Helix\tspp"},
      {"", ""},
  };
  for (const CasoSpp& c : casi)
    EXPECT_EQ(SenzaSpp(QString::fromUtf8(c.prima)), QString::fromUtf8(c.dopo)) << c.prima;
}

// Records without the suffix are visited as well and keep their blanks, as "Solea solea " shows.
// No reference record takes part, so no pair is reported.
TEST(Correzioni, TogliSppInOgniVoce) {
  ListaSpecie agente =
      lista({"10|a|Helix spp|||||034", "10|b|Solea solea |||||SOL", "10|c|SEPIA SPP |||||CTC"});
  Rapporto r;
  TogliSpp(agente, r.avvisi());
  EXPECT_EQ(
      righeDi(agente),
      righeDi(lista({"10|a|Helix|||||034", "10|b|Solea solea |||||SOL", "10|c|SEPIA|||||CTC"})));
  EXPECT_EQ(r.visitati, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(r.coppie.isEmpty());
}

// The order "Fai Tutto" runs them in: the first fix drops " spp", and the Latin names come
// back from the reference record with the same code (the built-in "Helix spp", code "034").
TEST(Correzioni, CatenaRidaIlLatinoDiRiferimento) {
  const ListaSpecie gruvo =
      lista({"10|Lumachine di terra|Helix spp|Altro|Gruvo|Lumachine di terra|99999|034", kSol});
  for (const Forma& forma : {kScansione, kVeloce}) {
    // The first record matches the reference in Latin name and code. The second matches in code
    // only, so the invoice-name fix must pass over it.
    ListaSpecie agente = lista({"10|Lumache|Helix spp|||x||034", "10|Sogliole|Solea spp|||x||SOL"});
    // This has to come before TogliSpp: once "Helix spp" is cut to "Helix" it no longer equals the
    // reference name, and the fields would stay unfilled.
    forma.nomi(agente, gruvo, {});
    TogliSpp(agente);
    EXPECT_EQ(righeDi(agente),
              righeDi(lista({"10|Lumache|Helix|Altro|Gruvo|Lumachine di terra|99999|034",
                             "10|Sogliole|Solea|||x||SOL"})))
        << forma.nome;
    // Neither "Helix" nor "Solea" is a reference Latin name now, so the code fix finds no match
    // and leaves 034 and SOL for the Latin fix to look up.
    forma.codici(agente, gruvo, {});
    forma.latini(agente, gruvo, {});
    EXPECT_EQ(righeDi(agente),
              righeDi(lista({"10|Lumache|Helix spp|Altro|Gruvo|Lumachine di terra|99999|034",
                             "10|Sogliole|Solea solea|||x||SOL"})))
        << forma.nome;
  }
}

// The fast forms give the plain scans' list and pairs on random lists full of case and
// blank variants, accented letters and several reference records for one key.
TEST(Correzioni, VeloceComeLaScansioneSuListeCasuali) {
  // Includes letters whose case change is not one to one within Latin-1: "ß" becomes "SS" in upper
  // case, and "ÿ" becomes "Ÿ", which lies outside Latin-1.
  const QString lettere = QString::fromUtf8("aAbBsSàÀéÉßÿŸµšŠœŒ");
  // The fixed seed repeats the same lists on each run, so a failing "giro" can be reproduced.
  // Adding or moving a draw changes what follows it.
  QRandomGenerator caso(1011);
  // The upper bound of bounded is excluded, hence the + 1: testo(3) gives 0 to 3 letters, so empty
  // keys occur too.
  auto testo = [&](int massimo) {
    QString s;
    const int n = static_cast<int>(caso.bounded(massimo + 1));
    for (int i = 0; i < n; ++i) s += lettere[static_cast<int>(caso.bounded(lettere.size()))];
    return s;
  };
  // Changes only case or outer blanks, the differences the fixes are meant to see through when
  // they look for a match.
  auto variante = [&](const QString& s) {
    switch (caso.bounded(5)) {
      case 0:
        return s.toUpper();
      case 1:
        return s.toLower();
      case 2:
        return QStringLiteral(" ") + s;
      case 3:
        return s + QStringLiteral("  ");
      default:
        return s;
    }
  };
  // Other fields hold up to 6 letters, on both sides of the length limits of the invoice-name fix.
  // Code and Latin name come from small pools instead, since freely drawn texts would hardly ever
  // match.
  auto voceCasuale = [&](const QStringList& codici, const QStringList& latini) {
    Voce v;
    for (int k = 1; k <= NumeroCampi; ++k) v[k] = testo(6);
    v[CodiceALFA] = variante(codici[static_cast<int>(caso.bounded(codici.size()))]);
    v[NomeLatino] = variante(latini[static_cast<int>(caso.bounded(latini.size()))]);
    if (caso.bounded(4) == 0) v[NomeLatino] += QStringLiteral(" spp");
    return v;
  };
  for (int giro = 0; giro < 60; ++giro) {
    QStringList codici, latini;
    for (int k = 0; k < 6; ++k) codici << testo(3);
    for (int k = 0; k < 6; ++k) latini << testo(4);
    ListaSpecie agente, gruvo;
    // From 1 to 79 agent records and 0 to 39 reference records over six keys of each kind: keys
    // repeat often, and an empty reference list can come up.
    const int n = static_cast<int>(caso.bounded(1, 80));
    const int m = static_cast<int>(caso.bounded(0, 40));
    for (int i = 0; i < n; ++i) agente.aggiungi(voceCasuale(codici, latini));
    for (int j = 0; j < m; ++j) gruvo.aggiungi(voceCasuale(codici, latini));
    for (auto [piano, veloce] :
         {std::pair{kScansione.nomi, kVeloce.nomi}, std::pair{kScansione.codici, kVeloce.codici},
          std::pair{kScansione.latini, kVeloce.latini}}) {
      // Both forms start from equal copies, so a difference afterwards can only come from the fix
      // itself.
      ListaSpecie a = agente, b = agente;
      Rapporto ra, rb;
      piano(a, gruvo, ra.avvisi());
      veloce(b, gruvo, rb.avvisi());
      // ASSERT ends the test at the first difference, because the next fix starts from the plain
      // form's list and is comparable only while the two agree.
      ASSERT_EQ(RigheFile(a, nullptr), RigheFile(b, nullptr)) << "giro " << giro;
      ASSERT_EQ(ra.coppie, rb.coppie) << "giro " << giro;
      ASSERT_EQ(ra.prima, rb.prima) << "giro " << giro;
      agente = a;  // the next fix works on what this one left
    }
  }
}

}  // namespace
