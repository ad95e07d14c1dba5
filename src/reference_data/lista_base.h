#pragma once
#include <array>
#include <vector>

#include "store/lista_specie.h"

// The market's reference list as the program carries it: 1011 records in stored order
// (not sorted: "9", "032", "REB" and "RRH" stand where the market put them).
const std::vector<Voce>& ListaBase();

// A slice of ListaBase, records counted from 1 as the files count lines.
struct LottoBase {
  int primo;
  int ultimo;
};
// The four batches that GeneraListaGruvo1..4 write.
inline constexpr std::array<LottoBase, 4> LottiBase{
    {{1, 253}, {254, 503}, {504, 753}, {754, 1011}}};
