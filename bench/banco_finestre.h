#pragma once
// What the window benchmarks share: boxes that answer at once, a desktop on which every file
// opens, the wait until the event loop is idle, and the program's main over an offscreen
// display unless another is asked for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <functional>

#include "platform/apertura_file.h"
#include "platform/dialoghi.h"

// Every message answered OK; an input box answered by `risposta` (by its prompt).
class DialoghiBanco : public Dialoghi {
 public:
  Risposta messaggio(const QString&, Icona, Pulsanti, const QString&) override {
    return Risposta::Ok;
  }
  std::optional<QString> inputBox(const QString& prompt, const QString&, const QString&) override {
    return risposta ? std::optional<QString>(risposta(prompt)) : std::nullopt;
  }
  std::optional<QString> scegliProgramma(const QString&) override { return std::nullopt; }
  std::function<QString(const QString& prompt)> risposta;
};

class ApertureBanco : public ApertureFile {
 public:
  Esito apri(const QString&) override { return Esito::Aperto; }
  bool avvia(const QString&, const QString&) override { return true; }
};

// Every event the application delivers, counted: "idle" is a pass of the loop that saw none.
class ContaEventi : public QObject {
 public:
  bool eventFilter(QObject*, QEvent*) override {
    ++visti;
    return false;
  }
  long long visti = 0;
};

// Runs the event loop until a whole pass delivers no event: what the windows still had to
// lay out and repaint after a command is part of what the user waits for.
inline void FinoAQuiete() {
  static ContaEventi* conta = [] {
    auto* c = new ContaEventi;
    QCoreApplication::instance()->installEventFilter(c);
    return c;
  }();
  long long prima = 0;
  do {
    prima = conta->visti;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  } while (conta->visti != prima);
}

inline int EseguiBenchmark(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
