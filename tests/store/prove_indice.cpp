// The ALFA index gives what the plain scan gives, on random lists.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "aiuti_store.h"
#include "store/indice_alfa.h"
#include "store/lista_specie.h"

namespace {
TEST(IndiceAlfa, ComeLaScansioneSuListeCasuali) {
  // Case pairs, accents, the letters whose capitals lie outside Latin-1, and blanks.
  const QString alfabeto = QString::fromUtf8("aAbBàÀéÉßÿŸµšŠœŒ 0");
  QRandomGenerator caso(8);
  auto codice = [&] {
    QString s;
    const int n = static_cast<int>(caso.bounded(4));
    for (int i = 0; i < n; ++i) s += alfabeto[static_cast<int>(caso.bounded(alfabeto.size()))];
    return s;
  };
  for (int giro = 0; giro < 30; ++giro) {
    ListaSpecie lista;
    const int n = static_cast<int>(caso.bounded(1, 300));
    for (int r = 0; r < n; ++r) lista.aggiungi(voceDi({"10", "", "", "", "", "", "", codice()}));
    IndiceAlfa indice;
    for (int q = 0; q < 200; ++q) {
      const QString cercato = q < n ? lista.campo(CodiceALFA, q + 1).toUpper() : codice();
      ASSERT_EQ(indice.primo(lista, cercato), PrimoConAlfa(lista, cercato))
          << cercato.toStdString();
      // Every few look-ups a code changes in place or a record is added: the index follows.
      if (q % 7 == 3)
        lista.impostaCampo(CodiceALFA, static_cast<int>(caso.bounded(n)) + 1, codice());
      if (q % 11 == 5) lista.aggiungi(voceDi({"10", "", "", "", "", "", "", codice()}));
    }
  }
}

TEST(IndiceAlfa, SegueOgniCambioDellaLista) {
  IndiceAlfa indice;
  ListaSpecie vuota;
  EXPECT_EQ(indice.primo(vuota, "ABC"), 0);
  ListaSpecie lista = listaDi({voceDi({"", "", "", "", "", "", "", "abc"})});
  EXPECT_EQ(indice.primo(lista, "ABC"), 1);
  // Changed in place through each road that can change a record.
  lista.impostaCampo(CodiceALFA, 1, "XYZ");
  EXPECT_EQ(indice.primo(lista, "ABC"), 0);
  EXPECT_EQ(indice.primo(lista, "xyz"), 1);
  (*lista.modificaVoce(1))[CodiceALFA] = "DEF";
  EXPECT_EQ(indice.primo(lista, "def"), 1);
  lista.modificaVoci().front()[CodiceALFA] = "GHI";
  EXPECT_EQ(indice.primo(lista, "ghi"), 1);
  lista.aggiungi(voceDi({"", "", "", "", "", "", "", "abc"}));
  EXPECT_EQ(indice.primo(lista, "ABC"), 2);
  // A whole list put in place of another, as a read does.
  lista = listaDi(
      {voceDi({"", "", "", "", "", "", "", "q"}), voceDi({"", "", "", "", "", "", "", "abc"})});
  EXPECT_EQ(indice.primo(lista, "ABC"), 2);
  lista.svuota();
  EXPECT_EQ(indice.primo(lista, "ABC"), 0);
}
}  // namespace
