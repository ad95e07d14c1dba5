#pragma once
// What the window benchmarks share: a desktop on which every file opens, and the program's
// main over an offscreen display unless another is asked for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "platform/apertura_file.h"

class ApertureBanco : public ApertureFile {
 public:
  Esito apri(const QString&) override { return Esito::Aperto; }
  bool avvia(const QString&, const QString&) override { return true; }
};

inline int EseguiBenchmark(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
