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
    indice.ricostruisci(lista);
    for (int q = 0; q < 200; ++q) {
      const QString cercato = q < n ? lista.campo(CodiceALFA, q + 1).toUpper() : codice();
      ASSERT_EQ(indice.primo(cercato), PrimoConAlfa(lista, cercato)) << cercato.toStdString();
    }
  }
}

TEST(IndiceAlfa, ListaVuotaERicostruzione) {
  IndiceAlfa indice;
  EXPECT_EQ(indice.primo("ABC"), 0);
  ListaSpecie lista = listaDi({voceDi({"", "", "", "", "", "", "", "abc"})});
  indice.ricostruisci(lista);
  EXPECT_EQ(indice.primo("ABC"), 1);
  indice.ricostruisci(ListaSpecie());
  EXPECT_EQ(indice.primo("ABC"), 0);
}
}  // namespace
