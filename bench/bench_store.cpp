// The list store at the sizes the program meets (1,011 records, the built-in list) and at the
// most the old 16-bit counts allowed (32,767), on records drawn from the built-in list:
// reading, writing (through the rename and in place) and the column sort. The first quicksort
// runs beside our sort on the same 4,096 records, in random order and already in order, so the
// ratio holds on a busy machine.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cerrno>

#include "dialoghi_muti.h"
#include "platform/dialoghi.h"
#include "store/lista_file.h"
#include "store/lista_specie.h"
#include "store/operazioni_file.h"
#include "store/ordina.h"
#include "store/programma.h"
#include "voci_banco.h"

namespace {
ListaSpecie listaBanco(int n) { return VociBanco(n, 20230907u + static_cast<unsigned>(n)); }

// The same records already in order of the field.
ListaSpecie listaOrdinata(int n, int campo) {
  ListaSpecie lista = listaBanco(n);
  OrdinaColonna(lista, campo);
  return lista;
}

struct Banco {
  explicit Banco(int n) {
    prog.FileListaCommissionario = dir.path() + QStringLiteral("/_2020_Descri32.txt");
    prog.ListaCommissionario = listaBanco(n);
    if (!ScriviLista(prog, muti)) std::abort();
  }
  QTemporaryDir dir;
  Programma prog;
  DialoghiMuti muti;
};

void BM_Leggi(benchmark::State& state) {
  Banco banco(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    LeggiLista(banco.prog, nullptr);
    benchmark::DoNotOptimize(banco.prog.ListaCommissionario.conta());
  }
  if (banco.prog.ListaCommissionario.conta() != state.range(0)) state.SkipWithError("lost records");
}
BENCHMARK(BM_Leggi)->Arg(1011)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_Scrivi(benchmark::State& state) {
  Banco banco(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ScriviLista(banco.prog, banco.muti));
}
BENCHMARK(BM_Scrivi)->Arg(1011)->Arg(32767)->Unit(benchmark::kMillisecond);

// A folder that takes no new file: the list written over itself, its old bytes read first.
void BM_ScriviSulPosto(benchmark::State& state) {
  Banco banco(static_cast<int>(state.range(0)));
  OperazioniInUso().crea = [](const QString&) {
    errno = EACCES;
    return -1;
  };
  for (auto _ : state)
    if (!ScriviLista(banco.prog, banco.muti)) state.SkipWithError("not written");
  OperazioniInUso() = OperazioniDiSistema();
}
BENCHMARK(BM_ScriviSulPosto)->Arg(1011)->Arg(32767)->Unit(benchmark::kMillisecond);

// By Latin name, from the same starting order each time.
void ordinaDa(benchmark::State& state, const ListaSpecie& originale) {
  ListaSpecie lista;
  for (auto _ : state) {
    state.PauseTiming();
    lista = originale;  // the last round's list goes here, outside the timing
    state.ResumeTiming();
    OrdinaColonna(lista, NomeLatino);
    benchmark::DoNotOptimize(lista.voci().data());
  }
}

void BM_OrdinaColonna(benchmark::State& state) {
  ordinaDa(state, listaBanco(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_OrdinaColonna)->Arg(1011)->Arg(4096)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_OrdinaColonnaInOrdine(benchmark::State& state) {
  ordinaDa(state, listaOrdinata(static_cast<int>(state.range(0)), NomeLatino));
}
BENCHMARK(BM_OrdinaColonnaInOrdine)->Arg(4096)->Unit(benchmark::kMillisecond);

// Values with a character the cheap order leaves to the collator: every key goes through it.
void BM_OrdinaColonnaCollatore(benchmark::State& state) {
  ListaSpecie originale = listaBanco(static_cast<int>(state.range(0)));
  for (Voce& v : originale.modificaVoci()) v[NomeLatino] += QStringLiteral("\u00DF");
  ordinaDa(state, originale);
}
BENCHMARK(BM_OrdinaColonnaCollatore)->Arg(4096)->Arg(32767)->Unit(benchmark::kMillisecond);

// The first quicksort over the keys alone, already built: the part our sort replaces.
void ordinaChiavi(benchmark::State& state, const ListaSpecie& lista) {
  QStringList originali;
  for (int r = 1; r <= lista.conta(); ++r)
    originali.append(ChiaveOrdine(lista.campo(NomeLatino, r), r));
  QStringList chiavi;
  for (auto _ : state) {
    state.PauseTiming();
    chiavi = originali;
    chiavi.detach();
    state.ResumeTiming();
    OrdinaChiavi(chiavi, 0, static_cast<int>(chiavi.size()) - 1);
    benchmark::DoNotOptimize(chiavi.data());
  }
}

void BM_OrdinaChiavi(benchmark::State& state) {
  ordinaChiavi(state, listaBanco(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_OrdinaChiavi)->Arg(4096)->Unit(benchmark::kMillisecond);

// In order the first quicksort is at its fastest: no ratio is read from this one.
void BM_OrdinaChiaviInOrdine(benchmark::State& state) {
  ordinaChiavi(state, listaOrdinata(static_cast<int>(state.range(0)), NomeLatino));
}
BENCHMARK(BM_OrdinaChiaviInOrdine)->Arg(4096)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
