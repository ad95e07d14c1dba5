#include "store/ordina.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <numeric>

#include "platform/confronto_testo.h"
#include "store/lista_file.h"
#include "store/lista_specie.h"
#include "store/programma.h"

namespace {
int cifrePer(int n) {
  int cifre = 6;
  for (long long limite = 1000000; n >= limite; limite *= 10) ++cifre;
  return cifre;
}

// The key written into `chiave`, whose memory is reused from one key to the next.
void chiaveIn(QString& chiave, const QString& valore, int r, int cifre) {
  char16_t numero[12];
  int k = 12;
  for (int x = r; x > 0 || k == 12; x /= 10) numero[--k] = char16_t(u'0' + x % 10);
  const int nCifre = 12 - k;
  chiave.resize(0);
  chiave.reserve(valore.size() + 3 + std::max(cifre, nCifre));
  chiave += valore;
  chiave += QLatin1String(" - ");
  for (int i = nCifre; i < cifre; ++i) chiave += u'0';
  chiave += QStringView(numero + k, nCifre);
}

// The primary order of the collator for the characters the lists hold, one small number per
// character (0: not known, use the collator). Letters that differ only in case or accent share
// their number, as they share their primary weight.
struct Ranghi {
  std::array<std::uint8_t, 0x10000> di{};
  bool validi = false;
};

const Ranghi& ranghi() {
  static const Ranghi t = [] {
    Ranghi r;
    QList<QChar> car;
    auto aggiungi = [&](char16_t da, char16_t a) {
      for (char16_t c = da; c <= a; ++c) car.append(QChar(c));
    };
    aggiungi(0x20, 0x7E);
    aggiungi(0xA0, 0xFF);
    for (char16_t c :
         {0x20AC, 0x201A, 0x0192, 0x201E, 0x2020, 0x2021, 0x02C6, 0x0160, 0x2039, 0x017D, 0x2018,
          0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x0161, 0x203A, 0x017E, 0x0178})
      car.append(QChar(c));
    // Ligatures and the like stand for several primary weights, and the soft hyphen for none:
    // the collator takes them. (A character it ignored anyway would only make the cheap order
    // fail its check below and leave the sort to the collator.)
    const QString esclusi = QStringLiteral("\u00C6\u00E6\u00DF\u00BC\u00BD\u00BE\u00A0\u00AD");
    car.erase(std::remove_if(car.begin(), car.end(), [&](QChar c) { return esclusi.contains(c); }),
              car.end());
    std::stable_sort(car.begin(), car.end(),
                     [](QChar a, QChar b) { return testo::confronta(a, b) < 0; });
    // Same primary weight: the character after them decides, both ways round.
    auto stessoPrimario = [](QChar a, QChar b) {
      return testo::confronta(QString(a) + u'b', QString(b) + u'a') > 0 &&
             testo::confronta(QString(a) + u'a', QString(b) + u'b') < 0;
    };
    int n = 0;
    for (qsizetype i = 0; i < car.size(); ++i) {
      if (i == 0 || !stessoPrimario(car[i - 1], car[i])) ++n;
      if (n > 255) return Ranghi{};
      r.di[car[i].unicode()] = static_cast<std::uint8_t>(n);
    }
    r.validi = true;
    return r;
  }();
  return t;
}

// Order of the records by the cheap primary numbers; false when a character has none.
bool ordinePrimario(const ListaSpecie& lista, int colonna, int cifre, std::vector<int>& ordine) {
  const Ranghi& rg = ranghi();
  if (!rg.validi) return false;
  const int n = lista.conta();
  std::vector<std::uint8_t> byte;
  byte.reserve(static_cast<std::size_t>(n) * 24);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> pezzi(static_cast<std::size_t>(n));
  std::vector<std::uint8_t> coda;  // " - " and the digits, the same for every key
  for (QChar c : QStringLiteral(" - ")) coda.push_back(rg.di[c.unicode()]);
  for (int r = 1; r <= n; ++r) {
    const std::size_t inizio = byte.size();
    for (QChar c : (*lista.voce(r))[colonna]) {
      const std::uint8_t v = rg.di[c.unicode()];
      if (v == 0) return false;
      byte.push_back(v);
    }
    byte.insert(byte.end(), coda.begin(), coda.end());
    const std::size_t cifreDa = byte.size();
    byte.resize(cifreDa + static_cast<std::size_t>(cifre));
    for (int k = cifre - 1, x = r; k >= 0; --k, x /= 10)
      byte[cifreDa + static_cast<std::size_t>(k)] = rg.di[u'0' + x % 10];
    pezzi[static_cast<std::size_t>(r - 1)] = {static_cast<std::uint32_t>(inizio),
                                              static_cast<std::uint32_t>(byte.size() - inizio)};
  }
  std::sort(ordine.begin(), ordine.end(), [&](int a, int b) {
    const auto [pa, na] = pezzi[static_cast<std::size_t>(a)];
    const auto [pb, nb] = pezzi[static_cast<std::size_t>(b)];
    const int c = std::memcmp(byte.data() + pa, byte.data() + pb, std::min(na, nb));
    if (c != 0) return c < 0;
    return na != nb ? na < nb : a < b;
  });
  return true;
}
}  // namespace

QString ChiaveOrdine(const QString& valore, int r, int cifre) {
  QString chiave;
  chiaveIn(chiave, valore, r, cifre);
  return chiave;
}

QString ChiaveOrdine(const QString& valore, int r) { return ChiaveOrdine(valore, r, 6); }

void OrdinaColonna(ListaSpecie& lista, int colonna) {
  if (colonna < 1 || colonna > NumeroCampi || lista.conta() < 2) return;
  const int n = lista.conta();
  const int cifre = cifrePer(n);
  std::vector<int> ordine(static_cast<std::size_t>(n));
  std::iota(ordine.begin(), ordine.end(), 0);
  auto chiave = [&](int i) {
    return ChiaveOrdine(lista.voci()[static_cast<std::size_t>(i)][colonna], i + 1, cifre);
  };

  // The keys are all distinct, so exactly one order puts each key before the next by the
  // collator: the cheap order is kept only when every neighbour pair says so.
  bool fatto = ordinePrimario(lista, colonna, cifre, ordine);
  if (fatto) {
    QString prima, dopo;
    auto valore = [&](int k) -> const QString& {
      return lista.voci()[static_cast<std::size_t>(ordine[static_cast<std::size_t>(k)])][colonna];
    };
    chiaveIn(prima, valore(0), ordine[0] + 1, cifre);
    for (int k = 1; k < n && fatto; ++k) {
      chiaveIn(dopo, valore(k), ordine[static_cast<std::size_t>(k)] + 1, cifre);
      fatto = testo::confronta(prima, dopo) < 0;
      std::swap(prima, dopo);
    }
  }
  if (!fatto) {
    std::vector<testo::Chiave> chiavi;
    chiavi.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) chiavi.push_back(testo::chiaveOrdine(chiave(i)));
    std::iota(ordine.begin(), ordine.end(), 0);
    std::sort(ordine.begin(), ordine.end(), [&](int a, int b) {
      const int c =
          chiavi[static_cast<std::size_t>(a)].compare(chiavi[static_cast<std::size_t>(b)]);
      return c != 0 ? c < 0 : a < b;
    });
  }
  std::vector<Voce> nuove;
  nuove.reserve(static_cast<std::size_t>(n));
  std::vector<Voce>& voci = lista.modificaVoci();
  for (int i : ordine) nuove.push_back(std::move(voci[static_cast<std::size_t>(i)]));
  voci = std::move(nuove);
}

void OrdinaLista(Programma& prog, int colonna, RigheElenco* righe) {
  OrdinaColonna(prog.ListaCommissionario, colonna);
  if (!righe) return;
  righe->svuotaRighe();
  righe->aggiungiRighe(LineeElenco(prog));
}

void OrdinaListaGruvo(Programma& prog, int colonna) { OrdinaColonna(prog.ListaGruvo, colonna); }

void OrdinaChiavi(QStringList& chiavi, int basso, int alto) {
  if (basso >= alto) return;
  auto maggiore = [](const QString& a, const QString& b) { return testo::confronta(a, b) > 0; };
  if (alto == basso + 1) {
    if (maggiore(chiavi[basso], chiavi[alto])) chiavi.swapItemsAt(basso, alto);
    return;
  }
  const int m = (basso + alto) / 2;
  const QString pivot = chiavi[m];
  chiavi[m] = chiavi[alto];
  chiavi[alto] = pivot;
  int i = 0;
  for (;;) {
    i = basso;
    while (i < alto && !maggiore(chiavi[i], pivot)) ++i;
    int j = alto;
    while (j > i && !maggiore(pivot, chiavi[j])) --j;
    if (i >= j) break;
    chiavi.swapItemsAt(i, j);
  }
  chiavi.swapItemsAt(i, alto);
  OrdinaChiavi(chiavi, basso, i - 1);
  OrdinaChiavi(chiavi, i + 1, alto);
}
