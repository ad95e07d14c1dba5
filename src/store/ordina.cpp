#include "store/ordina.h"

#include <QCollatorSortKey>
#include <algorithm>
#include <numeric>

#include "platform/confronto_testo.h"
#include "store/lista_file.h"
#include "store/lista_specie.h"
#include "store/programma.h"

QString ChiaveOrdine(const QString& valore, int r) {
  return valore + QStringLiteral(" - ") + QStringLiteral("%1").arg(r, 6, 10, QLatin1Char('0'));
}

void OrdinaColonna(ListaSpecie& lista, int colonna) {
  if (colonna < 1 || colonna > NumeroCampi || lista.conta() < 2) return;
  const int n = lista.conta();
  // The keys end in distinct positions, so they never tie: any correct sort gives one order.
  std::vector<QCollatorSortKey> chiavi;
  chiavi.reserve(static_cast<std::size_t>(n));
  for (int r = 1; r <= n; ++r)
    chiavi.push_back(testo::chiaveOrdine(ChiaveOrdine((*lista.voce(r))[colonna], r)));
  std::vector<int> ordine(static_cast<std::size_t>(n));
  std::iota(ordine.begin(), ordine.end(), 0);
  std::sort(ordine.begin(), ordine.end(), [&](int a, int b) {
    const int c = chiavi[static_cast<std::size_t>(a)].compare(chiavi[static_cast<std::size_t>(b)]);
    return c != 0 ? c < 0 : a < b;
  });
  std::vector<Voce> nuove;
  nuove.reserve(static_cast<std::size_t>(n));
  for (int i : ordine) nuove.push_back(std::move(lista.voci()[static_cast<std::size_t>(i)]));
  lista.voci() = std::move(nuove);
}

void OrdinaLista(Programma& prog, int colonna, RigheElenco* righe) {
  OrdinaColonna(prog.ListaCommissionario, colonna);
  if (!righe) return;
  QStringList linee;
  linee.reserve(prog.ListaCommissionario.conta());
  for (int r = 1; r <= prog.ListaCommissionario.conta(); ++r) linee.append(VoceLista(prog, r));
  righe->svuotaRighe();
  righe->aggiungiRighe(linee);
}

void OrdinaListaGruvo(Programma& prog, int colonna) {
  OrdinaColonna(prog.ListaGruvo, colonna);
  prog.IndiceGruvo.ricostruisci(prog.ListaGruvo);
}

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
