#include "store/indice_alfa.h"

#include "platform/confronto_testo.h"
#include "store/lista_specie.h"

void IndiceAlfa::ricostruisci(const ListaSpecie& lista) {
  primi_.clear();
  primi_.reserve(lista.conta());
  for (int r = 1; r <= lista.conta(); ++r) {
    const QString chiave = testo::piegato((*lista.voce(r))[CodiceALFA]);
    if (!primi_.contains(chiave)) primi_.insert(chiave, r);
  }
}

int IndiceAlfa::primo(const QString& alfa) const { return primi_.value(testo::piegato(alfa), 0); }

int PrimoConAlfa(const ListaSpecie& lista, const QString& alfa) {
  for (int r = 1; r <= lista.conta(); ++r)
    if (testo::uguali((*lista.voce(r))[CodiceALFA], alfa)) return r;
  return 0;
}
