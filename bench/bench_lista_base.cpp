// Writing the built-in list as the start window does when the reference file is missing, and
// reading it back: the whole of what that adds to start-up.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "reference_data/generatore.h"
#include "reference_data/lista_base.h"
#include "store/lista_file.h"
#include "store/programma.h"

namespace {
Programma programmaIn(const QTemporaryDir& dir) {
  Programma prog;
  prog.CartellaProgramma = dir.path();
  prog.FileListaGruvo = dir.path() + QStringLiteral("/_2020_Descri32_Gruvo.txt");
  return prog;
}

void BM_QuattroLotti(benchmark::State& state) {
  QTemporaryDir dir;
  Programma prog = programmaIn(dir);
  ListaBase();  // parsed once per run, like at the first start-up
  for (auto _ : state) {
    GeneraListaGruvo1(prog, prog.FileListaGruvo);
    GeneraListaGruvo2(prog, prog.FileListaGruvo);
    GeneraListaGruvo3(prog, prog.FileListaGruvo);
    GeneraListaGruvo4(prog, prog.FileListaGruvo);
  }
}
BENCHMARK(BM_QuattroLotti)->Unit(benchmark::kMillisecond);

void BM_QuattroLottiERilettura(benchmark::State& state) {
  QTemporaryDir dir;
  Programma prog = programmaIn(dir);
  ListaBase();
  for (auto _ : state) {
    GeneraListaGruvo(prog, prog.FileListaGruvo);
    LeggiListaGruvo(prog);
    benchmark::DoNotOptimize(prog.ListaGruvo.conta());
  }
  state.counters["record"] = prog.ListaGruvo.conta();
}
BENCHMARK(BM_QuattroLottiERilettura)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
