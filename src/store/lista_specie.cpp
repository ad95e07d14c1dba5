/*
 * Turns record and field numbers counted from 1 into checked vector accesses, and renews the
 * list's version ahead of each change made here.
 */
#include "store/lista_specie.h"

QString ListaSpecie::campo(int c, int r) const {
  return campoValido(c, r) ? voci_[static_cast<std::size_t>(r - 1)][c] : QString();
}

std::uint64_t ListaSpecie::nuovaVersione() {
  static std::uint64_t ultima = 0;  // one thread: no atomic needed
  return ++ultima;
}

bool ListaSpecie::impostaCampo(int c, int r, const QString& valore) {
  // A refused write leaves the version alone, so an index over the list stays current.
  if (!campoValido(c, r)) return false;
  cambiata();
  voci_[static_cast<std::size_t>(r - 1)][c] = valore;
  return true;
}

const Voce* ListaSpecie::voce(int r) const {
  return valido(r) ? &voci_[static_cast<std::size_t>(r - 1)] : nullptr;
}

Voce* ListaSpecie::modificaVoce(int r) {
  if (!valido(r)) return nullptr;
  cambiata();
  return &voci_[static_cast<std::size_t>(r - 1)];
}
