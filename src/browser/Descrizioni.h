#pragma once
#include "platform/finestra.h"
#include "store/lista_file.h"

struct Ambiente;
class ElencoVoci;

// The list window: the agent's list one line per record; the editor's index.
// (Being built: the owner of this file extends it; the members below stay.)
class Descrizioni : public Finestra, public RigheElenco {
  Q_OBJECT
 public:
  explicit Descrizioni(Ambiente& amb);
  ~Descrizioni() override;

  // The list box `ListaDescr`: line k shows agent record k+1.
  ElencoVoci& ListaDescr();

  // RigheElenco: how CaricaLista and OrdinaLista refill the lines.
  void svuotaRighe() override;
  void aggiungiRighe(const QStringList& righe) override;

 protected:
  void Form_Load() override;
  void Form_Unload(bool& annulla) override;

 private:
  Ambiente& amb_;
  ElencoVoci* listaDescr_ = nullptr;
};
