// The replacement of an ALFA code throughout a list: exact match on the code as held.
#include <gtest/gtest.h>

#include <vector>

#include "checks/sostituzione.h"
#include "store/aiuti_store.h"  // readable QString failures

namespace {

// The records differ only in their last field, the code, which goes in with its blanks and case
// untouched.
ListaSpecie conCodici(const QStringList& codici) {
  ListaSpecie l;
  for (const QString& c : codici) l.aggiungi(voceDi({"10", "d", "l", "f", "c", "n", "1", c}));
  return l;
}

QStringList codiciDi(const ListaSpecie& l) {
  QStringList c;
  for (const Voce& v : l.voci()) c << v[CodiceALFA];
  return c;
}

struct CasoSostituzione {
  const char* vecchio;
  const char* nuovo;
  QStringList dopo;
  int cambiati;
};

TEST(Sostituzione, CodiceEsattoComeTenuto) {
  // Only the first and last entries equal "SOL" exactly; the others differ by case, blanks or
  // letters.
  const QStringList prima = {"SOL", "sol", "Sol", " SOL", "SOL ", "HKE", "SOL"};
  // Blanks around the typed codes are dropped, but those in held codes count: "  SOL " changes
  // "SOL" and not " SOL". Replacing a code by itself still counts its 2 matches, and an empty old
  // code matches nothing here because no held code is empty.
  const CasoSostituzione casi[] = {
      {"SOL", "SOX", {"SOX", "sol", "Sol", " SOL", "SOL ", "HKE", "SOX"}, 2},
      {"  SOL ", " SOX  ", {"SOX", "sol", "Sol", " SOL", "SOL ", "HKE", "SOX"}, 2},
      {"sol", "SOX", {"SOL", "SOX", "Sol", " SOL", "SOL ", "HKE", "SOL"}, 1},
      {"SOL", "", {"", "sol", "Sol", " SOL", "SOL ", "HKE", ""}, 2},
      {"SOL", "SOL", prima, 2},
      {"ZZZ", "SOX", prima, 0},
      {"", "XX", prima, 0},
  };
  for (const CasoSostituzione& c : casi) {
    // The replacement changes the list in place, so each case needs a new one.
    ListaSpecie l = conCodici(prima);
    std::vector<int> visti;
    const int n = SostituisciCodice(l, c.vecchio, c.nuovo, [&visti](int r) { visti.push_back(r); });
    EXPECT_EQ(codiciDi(l), c.dopo) << c.vecchio << " -> " << c.nuovo;
    EXPECT_EQ(n, c.cambiati) << c.vecchio << " -> " << c.nuovo;
    // The callback gets every record's number, counted from 1, matching or not, so even "ZZZ" with
    // 0 changes reports 1 to 7.
    EXPECT_EQ(visti, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  }
}

TEST(Sostituzione, UnCodiceVuotoTenutoSiSostituisce) {
  ListaSpecie l = conCodici({"", "AB"});
  EXPECT_EQ(SostituisciCodice(l, "  ", "NEW"), 1);
  EXPECT_EQ(codiciDi(l), QStringList({"NEW", "AB"}));
}

TEST(Sostituzione, LunghezzaDelNuovoCodice) {
  // The limit is three characters after trimming. Inner blanks count, so "A BC" is too long, while
  // "àèì" fits although it takes six bytes in UTF-8.
  const std::pair<const char*, bool> casi[] = {
      {"ABC", false}, {" ABC  ", false}, {"", false},    {"   ", false},
      {"ABCD", true}, {"  ABCD", true},  {"A BC", true}, {"àèì", false},
  };
  for (const auto& [nuovo, lungo] : casi)
    EXPECT_EQ(CodiceTroppoLungo(QString::fromUtf8(nuovo)), lungo) << nuovo;
}

}  // namespace
