// The automatic fixes and the code replacement over agent lists drawn from the 1,011 built-in
// reference records (names repeated, some codes, Latin names and short fields spoilt as an
// agent's list has them), at 4,096 and 32,767 agent records. Each fix runs as the plain scan
// and through the look-ups in the same run; "con salvataggio" adds the save and read back.
#include <benchmark/benchmark.h>

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdlib>

#include "checks/correzioni.h"
#include "checks/sostituzione.h"
#include "dialoghi_muti.h"
#include "platform/dialoghi.h"
#include "reference_data/lista_base.h"
#include "store/lista_file.h"
#include "store/programma.h"

namespace {

const ListaSpecie& gruvo() {
  static const ListaSpecie l = [] {
    ListaSpecie g;
    for (const Voce& v : ListaBase()) g.aggiungi(v);
    return g;
  }();
  return l;
}

// Agent records taken from the reference list at random, each spoilt in one way or another.
ListaSpecie agenti(int n) {
  QRandomGenerator caso(20230907u + static_cast<unsigned>(n));
  const ListaSpecie& g = gruvo();
  ListaSpecie lista;
  lista.modificaVoci().reserve(static_cast<std::size_t>(n));
  for (int r = 1; r <= n; ++r) {
    Voce v = *g.voce(1 + static_cast<int>(caso.bounded(g.conta())));
    v[DescrizionePersonalizzata] += QStringLiteral(" %1").arg(r);
    switch (caso.bounded(10)) {
      case 0:
        v[CodiceALFA] = QStringLiteral(" ") + v[CodiceALFA].toLower();
        break;
      case 1:
        v[NomeLatino] = v[NomeLatino].toUpper() + QStringLiteral(" ");
        break;
      case 2:
        v[NomeLatino] += QStringLiteral(" spp");
        break;
      case 3:
        v[CodiceALFA] = QStringLiteral("Z%1").arg(r % 90 + 10);
        break;
      case 4:
        v[Famiglia].clear();
        v[Codice] = QStringLiteral("A1");
        v[CodiceNumerico].clear();
        break;
      case 5:
        v[NomeLatino] = QStringLiteral("Species %1").arg(r % 500);
        break;
      default:
        break;
    }
    lista.aggiungi(std::move(v));
  }
  return lista;
}

using Correzione = void (*)(ListaSpecie&, const ListaSpecie&, const AvvisiCorrezione&);

// The fix alone, on a fresh copy of the list each round; the callbacks count as the editor's
// would be called.
void correzione(benchmark::State& stato, Correzione c) {
  const ListaSpecie originale = agenti(static_cast<int>(stato.range(0)));
  ListaSpecie lista;
  long chiamate = 0;
  const AvvisiCorrezione avvisi{[&chiamate](int) { ++chiamate; },
                                [&chiamate](int, const Voce&, int) { ++chiamate; }};
  for (auto _ : stato) {
    stato.PauseTiming();
    lista = originale;
    stato.ResumeTiming();
    c(lista, gruvo(), avvisi);
    benchmark::DoNotOptimize(lista.voci().data());
  }
  benchmark::DoNotOptimize(chiamate);
}

void BM_NomiScansione(benchmark::State& s) { correzione(s, SistemaNomiInFattura); }
void BM_NomiVeloce(benchmark::State& s) { correzione(s, SistemaNomiInFatturaVeloce); }
void BM_CodiciScansione(benchmark::State& s) { correzione(s, SistemaCodiciAlfa); }
void BM_CodiciVeloce(benchmark::State& s) { correzione(s, SistemaCodiciAlfaVeloce); }
void BM_LatiniScansione(benchmark::State& s) { correzione(s, SistemaLatini); }
void BM_LatiniVeloce(benchmark::State& s) { correzione(s, SistemaLatiniVeloce); }
void BM_TogliSpp(benchmark::State& s) {
  correzione(s,
             [](ListaSpecie& a, const ListaSpecie&, const AvvisiCorrezione& v) { TogliSpp(a, v); });
}

#define DIMENSIONI ->Arg(4096)->Arg(32767)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_NomiScansione) DIMENSIONI;
BENCHMARK(BM_NomiVeloce) DIMENSIONI;
BENCHMARK(BM_TogliSpp) DIMENSIONI;
BENCHMARK(BM_CodiciScansione) DIMENSIONI;
BENCHMARK(BM_CodiciVeloce) DIMENSIONI;
BENCHMARK(BM_LatiniScansione) DIMENSIONI;
BENCHMARK(BM_LatiniVeloce) DIMENSIONI;

// The replacement of a code that one record in about a thousand holds.
void BM_SostituisciCodice(benchmark::State& stato) {
  const ListaSpecie originale = agenti(static_cast<int>(stato.range(0)));
  ListaSpecie lista;
  int cambiati = 0;
  for (auto _ : stato) {
    stato.PauseTiming();
    lista = originale;
    stato.ResumeTiming();
    cambiati = SostituisciCodice(lista, QStringLiteral("SOL"), QStringLiteral("SOX"));
    benchmark::DoNotOptimize(lista.voci().data());
  }
  stato.counters["cambiati"] = cambiati;
}
BENCHMARK(BM_SostituisciCodice) DIMENSIONI;

// The three fixes through the look-ups as the editor runs them, each with its save and read
// back: the list each one works on is the one the one before saved.
void BM_TreCorrezioniConSalvataggio(benchmark::State& stato) {
  QTemporaryDir dir;
  Programma prog;
  DialoghiMuti muti;
  prog.FileListaCommissionario = dir.path() + QStringLiteral("/_2020_Descri32.txt");
  prog.ListaGruvo = gruvo();
  const ListaSpecie originale = agenti(static_cast<int>(stato.range(0)));
  for (auto _ : stato) {
    stato.PauseTiming();
    prog.ListaCommissionario = originale;
    stato.ResumeTiming();
    for (Correzione c :
         {SistemaNomiInFatturaVeloce, SistemaCodiciAlfaVeloce, SistemaLatiniVeloce}) {
      c(prog.ListaCommissionario, prog.ListaGruvo, {});
      if (c == SistemaNomiInFatturaVeloce) TogliSpp(prog.ListaCommissionario);
      if (!ScriviLista(prog, muti)) stato.SkipWithError("save failed");
      LeggiLista(prog, nullptr);
    }
  }
  if (prog.ListaCommissionario.conta() != stato.range(0)) stato.SkipWithError("records lost");
}
BENCHMARK(BM_TreCorrezioniConSalvataggio) DIMENSIONI;

}  // namespace

BENCHMARK_MAIN();
