/*
 * Looks up the first record holding an ALFA code, through a hash of folded codes rebuilt on demand
 * once the list's version differs.
 */
#include "store/indice_alfa.h"

#include "platform/confronto_testo.h"
#include "store/lista_specie.h"

void IndiceAlfa::ricostruisci(const ListaSpecie& lista) const {
  versione_ = lista.versione();
  costruito_ = true;
  primi_.clear();
  primi_.reserve(lista.conta());
  for (int r = 1; r <= lista.conta(); ++r) {
    const QString chiave = testo::piegato((*lista.voce(r))[CodiceALFA]);
    // The lowest record wins: with one code at records 2 and 5, the hash keeps 2.
    if (!primi_.contains(chiave)) primi_.insert(chiave, r);
  }
}

int IndiceAlfa::primo(const ListaSpecie& lista, const QString& alfa) const {
  if (!costruito_ || versione_ != lista.versione()) ricostruisci(lista);
  return primi_.value(testo::piegato(alfa), 0);
}

int PrimoConAlfa(const ListaSpecie& lista, const QString& alfa) {
  for (int r = 1; r <= lista.conta(); ++r)
    if (testo::uguali((*lista.voce(r))[CodiceALFA], alfa)) return r;
  return 0;
}
