#include "editor/salva_lista.h"

#include "browser/Descrizioni.h"
#include "editor/ModDescr.h"
#include "platform/fine_programma.h"
#include "platform/finestra.h"
#include "store/ambiente.h"
#include "store/lista_file.h"
#include "store/percorsi.h"
#include "store/programma.h"

namespace {
void aggiornaEditore(Ambiente& amb, bool conRicerca) {
  if (amb.fine.richiesta()) return;
  if (ModDescr* editore = amb.finestre.seCaricata<ModDescr>())
    editore->MostraVoceCorrente(conRicerca);
}
}  // namespace

bool SalvaERicaricaLista(Ambiente& amb, bool conRicerca) {
  if (ScriviLista(amb.prog, amb.dialoghi)) {
    RicaricaLista(amb, conRicerca);
    return true;
  }
  // Read back what the file still holds, but never through the loader's fall-backs: a file
  // that cannot be written must not be replaced by a copy of another list.
  if (EsisteFile(amb.prog.FileListaCommissionario)) {
    Descrizioni* elenco = amb.finestre.seCaricata<Descrizioni>();
    if (elenco) elenco->svuotaRighe();
    LeggiLista(amb.prog, elenco);
    aggiornaEditore(amb, conRicerca);
  }
  return false;
}

void RicaricaLista(Ambiente& amb, bool conRicerca) {
  CaricaLista(amb.prog, amb.dialoghi, amb.fine, amb.finestre.seCaricata<Descrizioni>());
  aggiornaEditore(amb, conRicerca);
}
