#pragma once
#include <QHash>
#include <QString>
#include <vector>

#include "platform/confronto_testo.h"
#include "store/lista_specie.h"

// The record numbers of a list under each key (the folded text of `chiave(voce)`), each in list
// order: a look-up gives the records a scan from record 1 would find equal, case aside, in the
// order the scan finds them.
using Posizioni = QHash<QString, std::vector<int>>;

template <typename Chiave>
Posizioni PosizioniPerChiave(const ListaSpecie& lista, Chiave chiave) {
  Posizioni pos;
  pos.reserve(lista.conta());
  for (int r = 1; r <= lista.conta(); ++r) pos[testo::piegato(chiave(*lista.voce(r)))].push_back(r);
  return pos;
}
