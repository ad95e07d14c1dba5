#include "store/lista_specie.h"

QString ListaSpecie::campo(int c, int r) const {
  return campoValido(c, r) ? voci_[static_cast<std::size_t>(r - 1)][c] : QString();
}

bool ListaSpecie::impostaCampo(int c, int r, const QString& valore) {
  if (!campoValido(c, r)) return false;
  voci_[static_cast<std::size_t>(r - 1)][c] = valore;
  return true;
}

const Voce* ListaSpecie::voce(int r) const {
  return valido(r) ? &voci_[static_cast<std::size_t>(r - 1)] : nullptr;
}

Voce* ListaSpecie::voce(int r) { return valido(r) ? &voci_[static_cast<std::size_t>(r - 1)] : nullptr; }
