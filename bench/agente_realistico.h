#pragma once
#include <QRandomGenerator>

#include "store/lista_specie.h"

// An agent's list taken from the reference list, as such lists grow: species repeated under
// the agent's own descriptions, codes typed in small letters or with a blank after them,
// codes of a neighbouring species, Latin names with " spp", and species the market dropped,
// so that every report finds something.
inline ListaSpecie AgenteRealistico(const ListaSpecie& gruvo, int n) {
  QRandomGenerator caso(20230907u);
  ListaSpecie l;
  l.modificaVoci().reserve(static_cast<std::size_t>(n));
  for (int r = 1; r <= n; ++r) {
    const int k = 1 + static_cast<int>(caso.bounded(gruvo.conta()));
    Voce v = *gruvo.voce(k);
    v[DescrizionePersonalizzata] += QStringLiteral(" %1").arg(caso.bounded(40));
    switch (caso.bounded(40)) {
      case 0:
        v[CodiceALFA] = v[CodiceALFA].toLower();
        break;
      case 1:
        v[CodiceALFA] += u' ';
        break;
      case 2:
        v[CodiceALFA] = gruvo.campo(CodiceALFA, k % gruvo.conta() + 1);
        break;
      case 3:
        v[NomeLatino] += QStringLiteral(" spp");
        break;
      case 4:
        v[NomeLatino] = QStringLiteral("Species ignota %1").arg(caso.bounded(300));
        break;
      case 5:
        v[NomeLatino] = u' ' + v[NomeLatino];
        break;
      default:
        break;
    }
    l.aggiungi(std::move(v));
  }
  return l;
}
