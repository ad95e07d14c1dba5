#include "editor/salva_lista.h"

#include "browser/Descrizioni.h"
#include "editor/ModDescr.h"
#include "platform/fine_programma.h"
#include "platform/finestra.h"
#include "store/ambiente.h"
#include "store/lista_file.h"
#include "store/lista_specie.h"
#include "store/percorsi.h"
#include "store/programma.h"

namespace {
void aggiornaEditore(Ambiente& amb, VistaEditore vista) {
  if (amb.fine.richiesta()) return;
  ModDescr* editore = amb.finestre.seCaricata<ModDescr>();
  if (!editore) return;
  if (vista == VistaEditore::Conteggio)
    editore->aggiornaMassimoHs1();
  else
    editore->MostraVoceCorrente(vista == VistaEditore::VoceERicerca);
}
}  // namespace

bool SalvaERicaricaLista(Ambiente& amb, VistaEditore vista, const ListaSpecie* prima) {
  if (ScriviLista(amb.prog, amb.dialoghi)) {
    RicaricaLista(amb, vista);
    return true;
  }
  // Read back what the file still holds, but never through the loader's fall-backs: a file
  // that cannot be written must not be replaced by a copy of another list.
  Descrizioni* elenco = amb.finestre.seCaricata<Descrizioni>();
  if (elenco) elenco->svuotaRighe();
  if (EsisteFile(amb.prog.FileListaCommissionario)) {
    LeggiLista(amb.prog, elenco);
  } else {
    if (prima) amb.prog.ListaCommissionario = *prima;
    if (elenco) elenco->aggiungiRighe(LineeElenco(amb.prog));
  }
  // Either way the editor shows the list now in memory: boxes left on another record would
  // let the next "&Modifica" write that record over the one at hs1.
  aggiornaEditore(amb, vista);
  return false;
}

void RicaricaLista(Ambiente& amb, VistaEditore vista) {
  CaricaLista(amb.prog, amb.dialoghi, amb.fine, amb.finestre.seCaricata<Descrizioni>());
  aggiornaEditore(amb, vista);
}
