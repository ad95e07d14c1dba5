#pragma once
#include <cstdlib>
#include <optional>

#include "platform/dialoghi.h"

// Nothing fails in a benchmark of the lists alone; a box would be a fault, so it stops the run.
class DialoghiMuti : public Dialoghi {
 public:
  Risposta messaggio(const QString&, Icona, Pulsanti, const QString&) override { std::abort(); }
  std::optional<QString> inputBox(const QString&, const QString&, const QString&) override {
    std::abort();
  }
  std::optional<QString> scegliProgramma(const QString&) override { std::abort(); }
};
