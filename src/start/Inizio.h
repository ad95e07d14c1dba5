#pragma once
#include "platform/finestra.h"

struct Ambiente;

// The start window: start-up sequence, the report list and the four buttons.
// (Being built: the owner of this file extends it.)
class Inizio : public Finestra {
  Q_OBJECT
 public:
  explicit Inizio(Ambiente& amb);
  ~Inizio() override;

 protected:
  void Form_Load() override;

 private:
  Ambiente& amb_;
};
