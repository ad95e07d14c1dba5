/*
 * Runs the optional callback, flushes the C streams, then leaves without running destructors or
 * atexit handlers.
 */
#include "platform/fine_programma.h"

#include <cstdio>
#include <cstdlib>

FineProgrammaReale::FineProgrammaReale(std::function<void()> primaDiUscire)
    : primaDiUscire_(std::move(primaDiUscire)) {}

void FineProgrammaReale::termina() {
  if (primaDiUscire_) primaDiUscire_();
  std::fflush(nullptr);
  std::_Exit(0);
}
