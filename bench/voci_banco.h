#pragma once
#include <QRandomGenerator>
#include <QString>
#include <utility>

#include "reference_data/lista_base.h"
#include "store/lista_specie.h"

// Agent records that look like real ones: each a record of the built-in list drawn at random,
// so names, rates, families and codes repeat as they do in an agent's list, in no order; one
// in twenty carries a made-up code of its own.
inline ListaSpecie VociBanco(int n, quint32 seme) {
  const std::vector<Voce>& base = ListaBase();
  QRandomGenerator caso(seme);
  ListaSpecie lista;
  lista.modificaVoci().reserve(static_cast<std::size_t>(n));
  for (int r = 1; r <= n; ++r) {
    Voce v = base[caso.bounded(static_cast<quint32>(base.size()))];
    if (r % 20 == 0) v[CodiceALFA] = QStringLiteral("Z%1").arg(r % 90 + 10);
    lista.aggiungi(std::move(v));
  }
  return lista;
}
