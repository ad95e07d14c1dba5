#pragma once
#include "platform/finestra.h"

struct Ambiente;
class BarraScorrimento;

// The agent list editor: agent record `hs1` beside reference record `HsGruvo`.
// (Being built: the owner of this file extends it; the members below stay.)
class ModDescr : public Finestra {
  Q_OBJECT
 public:
  explicit ModDescr(Ambiente& amb);
  ~ModDescr() override;

  BarraScorrimento& hs1();
  BarraScorrimento& HsGruvo();

 protected:
  void Form_Load() override;
  void Form_Unload(bool& annulla) override;

 private:
  Ambiente& amb_;
  BarraScorrimento* hs1_ = nullptr;
  BarraScorrimento* hsGruvo_ = nullptr;
};
