// The column sort: its edge cases, and the order of the whole keys for any number of records.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <algorithm>

#include "aiuti_store.h"
#include "platform/confronto_testo.h"
#include "store/ordina.h"
#include "store/programma.h"
#include "support/cartella_prova.h"

namespace {
// Records are read by position from 1 to conta(), so an empty list gives an empty result instead
// of a bad access.
QStringList colonna(const ListaSpecie& l, int campo) {
  QStringList v;
  for (int r = 1; r <= l.conta(); ++r) v.append(l.campo(campo, r));
  return v;
}

// Each record carries its first position in field 7, so the order can be read back.
ListaSpecie numerata(const QStringList& valori, int campo) {
  ListaSpecie l;
  for (qsizetype i = 0; i < valori.size(); ++i) {
    Voce v;
    v[campo] = valori[i];
    // Written after the tested value, so campo must be a field other than CodiceNumerico, or the
    // value under test would be lost. Counting from 1 matches the positions given to ChiaveOrdine.
    v[CodiceNumerico] = QString::number(i + 1);
    l.aggiungi(v);
  }
  return l;
}

// The order the keys give: a plain comparison sort of the keys by the collator.
QStringList ordineDelleChiavi(const QStringList& valori) {
  // Positions are sorted instead of values, because each key needs both. They count from 1, hence
  // the a - 1 when reading valori. The position inside the key separates equal values, so it does
  // not matter that std::sort is not stable.
  std::vector<int> r(static_cast<std::size_t>(valori.size()));
  for (std::size_t i = 0; i < r.size(); ++i) r[i] = static_cast<int>(i) + 1;
  std::sort(r.begin(), r.end(), [&](int a, int b) {
    return testo::confronta(ChiaveOrdine(valori[a - 1], a), ChiaveOrdine(valori[b - 1], b)) < 0;
  });
  QStringList posizioni;
  for (int p : r) posizioni.append(QString::number(p));
  return posizioni;
}

QString casuale(QRandomGenerator& caso, const QString& alfabeto, int massimo) {
  QString s;
  // bounded() excludes its upper limit, so the + 1 lets the length reach massimo. With massimo 4
  // the lengths are 0 to 4, and empty values turn up too.
  const int n = static_cast<int>(caso.bounded(massimo + 1));
  for (int i = 0; i < n; ++i) s += alfabeto[static_cast<int>(caso.bounded(alfabeto.size()))];
  return s;
}

struct CasoOrdina {
  const char* nome;
  // Values in list order; the first one gets position 1.
  QStringList valori;
  QStringList posizioni;  // first positions in sorted order
};

// Each case is checked twice against positions written by hand: once for OrdinaColonna and once
// for ordineDelleChiavi, which the large-list test relies on as its reference. In
// "vuoti_per_primi" the empty values at 2 and 4 come first in their old order, then "a" from 3,
// then "b" from 1.
TEST(OrdinaColonna, CasiLimite) {
  const CasoOrdina casi[] = {
      {"una_voce", {"b"}, {"1"}},
      {"due_scambiate", {"b", "a"}, {"2", "1"}},
      {"due_in_ordine", {"a", "b"}, {"1", "2"}},
      {"uguali_a_meno_delle_maiuscole", {"ZEO", "zeo", "Zeo"}, {"1", "2", "3"}},
      {"maiuscole_non_contano", {"b", "A", "a", "B"}, {"2", "3", "1", "4"}},
      {"vuoti_per_primi", {"b", "", "a", ""}, {"2", "4", "3", "1"}},
      // Past its end a value is compared through " - ": a blank sorts before the "-".
      {"prefissi", {"a", "a ", "ab", "a-"}, {"2", "1", "4", "3"}},
      // The position decides before the accent does: both keys are equal up to the digits.
      {"accento_dopo_la_posizione", {QString::fromUtf8("à"), "a"}, {"1", "2"}},
      {"accento_nel_valore", {QString::fromUtf8("àb"), "az", "aa"}, {"3", "1", "2"}},
  };
  for (const CasoOrdina& c : casi) {
    ListaSpecie l = numerata(c.valori, NomeLatino);
    OrdinaColonna(l, NomeLatino);
    EXPECT_EQ(colonna(l, CodiceNumerico), c.posizioni) << c.nome;
    EXPECT_EQ(ordineDelleChiavi(c.valori), c.posizioni) << c.nome;
  }
}

// Sorting by the first column gives a1, a2, b2, b1, c1: b2 stays ahead of b1 because it was added
// earlier. Sorting that by the second column gives a1, b1, c1, a2, b2, so ties keep the order the
// previous sort left.
TEST(OrdinaColonna, DueVolteComeUnaESecondaColonnaConPariNellOrdineDellaPrima) {
  ListaSpecie l;
  const char* coppie[][2] = {{"b", "2"}, {"a", "1"}, {"b", "1"}, {"a", "2"}, {"c", "1"}};
  for (auto& c : coppie) l.aggiungi(voceDi({"", c[0], c[1]}));
  OrdinaColonna(l, DescrizionePersonalizzata);
  // A copy is needed because the next call sorts l in place.
  const ListaSpecie una = l;
  OrdinaColonna(l, DescrizionePersonalizzata);
  EXPECT_EQ(l.voci(), una.voci());
  OrdinaColonna(l, NomeLatino);
  EXPECT_EQ(colonna(l, NomeLatino), QStringList({"1", "1", "1", "2", "2"}));
  EXPECT_EQ(colonna(l, DescrizionePersonalizzata), QStringList({"a", "b", "c", "a", "b"}));
}

// Columns 0 and 9 must leave the list as it was: a real sort of "b", "a" would give positions 2, 1
// instead of 1, 2. The empty list is tried with a valid column, so there it is the missing records
// that are tested.
TEST(OrdinaColonna, ColonnaFuoriDaiLimitiNonCambiaNulla) {
  ListaSpecie l = numerata({"b", "a"}, NomeLatino);
  OrdinaColonna(l, 0);
  OrdinaColonna(l, 9);
  EXPECT_EQ(colonna(l, CodiceNumerico), QStringList({"1", "2"}));
  ListaSpecie vuota;
  OrdinaColonna(vuota, NomeLatino);
  EXPECT_EQ(vuota.conta(), 0);
}

// Random lists over characters that test the cheap order: case, accents, blanks, punctuation,
// digits, and characters that stand for two letters (which the collator must take).
TEST(OrdinaColonna, UgualeAlQuicksortDelleChiaviSuListeCasuali) {
  const QString alfabeti[] = {
      QString::fromUtf8("aAàÀbBeEéÉ -.0’'9"),
      QString::fromUtf8("aAbsSß æÆeoœ…-"),
      QString::fromUtf8("abc\tΩ€"),
  };
  // The fixed seed gives the same lists on each run, so a failure can be repeated.
  QRandomGenerator caso(1102);
  for (const QString& alfabeto : alfabeti)
    for (int giro = 0; giro < 20; ++giro) {
      QStringList valori;
      // Short values from a small alphabet make duplicates likely, which tests how ties are
      // settled as well as the comparison.
      for (int i = 0; i < 150; ++i) valori.append(casuale(caso, alfabeto, 4));
      ListaSpecie l = numerata(valori, Famiglia);
      OrdinaColonna(l, Famiglia);
      QStringList chiavi;
      for (int r = 1; r <= valori.size(); ++r) chiavi.append(ChiaveOrdine(valori[r - 1], r));
      // The bounds are indexes from 0 and both are included, here 0 and 149, while the positions
      // inside the keys run from 1 to 150.
      OrdinaChiavi(chiavi, 0, static_cast<int>(chiavi.size()) - 1);
      QStringList posizioni;
      // The last six characters of a key are its position, so "000007" becomes "7", the form
      // numerata stores. This holds only while positions fit in six digits.
      for (const QString& k : chiavi) posizioni.append(QString::number(k.right(6).toInt()));
      ASSERT_EQ(colonna(l, CodiceNumerico), posizioni) << alfabeto.toStdString() << " " << giro;
    }
}

// The first sort stopped at 16,384 records (a 16-bit midpoint) and could not sort 32,767.
TEST(OrdinaColonna, ListeGrandiNellOrdineDelleChiavi) {
  QRandomGenerator caso(32767);
  // 16385 is one past the old stopping point, and 32767 is the largest signed 16-bit number.
  for (int n : {16385, 32767})
    for (const QString& alfabeto : {QStringLiteral("abcAB "), QString::fromUtf8("abß")}) {
      QStringList valori;
      // Up to three characters from "abß" allow only 1 + 3 + 9 + 27 = 40 different values, so
      // thousands of records tie and their position has to decide.
      for (int i = 0; i < n; ++i) valori.append(casuale(caso, alfabeto, 3));
      ListaSpecie l = numerata(valori, CodiceALFA);
      OrdinaColonna(l, CodiceALFA);
      // A wrong count stops the test here, before two very long columns are compared.
      ASSERT_EQ(l.conta(), n);
      EXPECT_EQ(colonna(l, CodiceNumerico), ordineDelleChiavi(valori)) << n;
    }
}

// Six is the least number of digits, not a limit: 1234567 keeps all seven. The optional third
// argument widens the padding, so 12 with width 7 becomes "0000012". An empty value still gets the
// separator.
TEST(ChiaveOrdine, ValoreTrattinoESeiCifre) {
  EXPECT_EQ(ChiaveOrdine("Cyttus spp.", 7), "Cyttus spp. - 000007");
  EXPECT_EQ(ChiaveOrdine("", 32767), " - 032767");
  EXPECT_EQ(ChiaveOrdine("a", 1234567), "a - 1234567");
  EXPECT_EQ(ChiaveOrdine("a", 12, 7), "a - 0000012");
}

// The old row must go and the rows must be refilled once, in the sorted order. Passing nullptr for
// the rows sorts the list alone.
TEST(OrdinaLista, RiempieDiNuovoLeRigheDellElenco) {
  Programma prog;
  prog.ListaCommissionario = listaDi({voceDi({"10", "Zeta", "Lat", "", "", "", "", "ZZZ"}),
                                      voceDi({"22", "Alfa", "L", "", "", "", "", "AAA"})});
  RigheFinte righe;
  righe.righe = {"vecchia"};
  OrdinaLista(prog, DescrizionePersonalizzata, &righe);
  EXPECT_EQ(righe.svuotate, 1);
  EXPECT_EQ(righe.righe, QStringList({"22 - AAA Alfa <--------definire", "10 - ZZZ Zeta"}));
  OrdinaLista(prog, CodiceALFA, nullptr);
  EXPECT_EQ(prog.ListaCommissionario.campo(CodiceALFA, 1), "AAA");
}

TEST(OrdinaListaGruvo, SoloInMemoriaConIndiceRifatto) {
  CartellaProva cp;
  const QByteArray file = "10\tB\t\t\t\t\t\tBBB\r\n10\tA\t\t\t\t\t\tAAA\r\n";
  cp.scrivi("_2020_Descri32_Gruvo.txt", file);
  LeggiListaGruvo(cp.prog);
  // The lookup ignores case, and finding 2 before the sort shows that the index was already
  // filled. The 1 found afterwards can then only come from an index brought up to date with the
  // new order.
  ASSERT_EQ(cp.prog.IndiceGruvo.primo(cp.prog.ListaGruvo, "aaa"), 2);
  OrdinaListaGruvo(cp.prog, CodiceALFA);
  EXPECT_EQ(cp.prog.ListaGruvo.campo(CodiceALFA, 1), "AAA");
  EXPECT_EQ(cp.prog.IndiceGruvo.primo(cp.prog.ListaGruvo, "aaa"), 1);
  EXPECT_EQ(cp.prog.IndiceGruvo.primo(cp.prog.ListaGruvo, "BBB"), 2);
  // The file still has BBB first: the sort changes the list in memory and writes nothing back.
  EXPECT_EQ(cp.leggi("_2020_Descri32_Gruvo.txt"), file);
}
}  // namespace
