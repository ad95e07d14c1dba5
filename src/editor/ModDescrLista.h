#pragma once
#include "platform/finestra.h"

struct Ambiente;
class ElencoVoci;

// The reference list as a pick list; a click moves the editor's `HsGruvo`.
// (Being built: the owner of this file extends it; the members below stay.)
class ModDescrLista : public Finestra {
  Q_OBJECT
 public:
  explicit ModDescrLista(Ambiente& amb);
  ~ModDescrLista() override;

  // The list box `List1`: line k shows reference record k+1.
  ElencoVoci& List1();

 protected:
  void Form_Load() override;
  void Form_Unload(bool& annulla) override;

 private:
  Ambiente& amb_;
  ElencoVoci* list1_ = nullptr;
};
