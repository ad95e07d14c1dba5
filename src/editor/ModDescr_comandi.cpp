// The editor's record commands.
#include <QLineEdit>

#include "editor/ModDescr.h"
#include "editor/ModDescrLista.h"
#include "editor/caselle_voce.h"
#include "editor/salva_lista.h"
#include "editor/testi_editor.h"
#include "platform/controlli.h"
#include "platform/dialoghi.h"
#include "platform/fine_programma.h"
#include "platform/finestra_utili.h"
#include "store/ambiente.h"
#include "store/lista_file.h"
#include "store/percorsi.h"
#include "store/programma.h"

int ModDescr::ControllaCampi() { return caselle_->ControllaCampi(); }

void ModDescr::Command2_Click() {
  Programma& prog = amb_.prog;
  const int v = hs1_->valore();
  if (!caselle_->voceCompleta()) return;
  if (!AggiungiRigaLista(prog.FileListaCommissionario, caselle_->testi(), prog.SepCampi)) {
    // What was typed stays in the boxes; nothing was written, so nothing is read back.
    AvvisaScritturaFallita(amb_.dialoghi, prog.FileListaCommissionario);
    return;
  }
  const bool eraVuota = listaVuota_;
  RicaricaLista(amb_);
  if (amb_.fine.richiesta() || eraVuota) return;
  // The record shown before stays; the counter keeps its total until hs1 next moves.
  if (v < hs1_->massimo())
    hs1_->impostaValore(v);
  else
    hs1_->impostaValore(1);
}

void ModDescr::Command3_Click() {
  Programma& prog = amb_.prog;
  if (prog.ListaCommissionario.conta() == 0) return;
  if (!caselle_->voceCompleta()) return;
  const int v = hs1_->valore();
  Voce* voce = prog.ListaCommissionario.modificaVoce(v);
  if (!voce) return;
  (*voce)[AliquotaIVA] = FormatoAliquota(Text1(0)->text(), prog.SepDecimale);
  for (int i = 1; i < 8; ++i) (*voce)[i + 1] = Text1(i)->text();
  // A failed save is told there and the list read back as the file holds it; what was typed
  // stays in the boxes, on the same record.
  if (!SalvaERicaricaLista(amb_, VistaEditore::Conteggio) || amb_.fine.richiesta()) return;
  MostraVoceCorrente();
  if (prog.ListaCommissionario.conta() == 0) return;
  hs1_->impostaValore(v + 1);
}

void ModDescr::Command5_Click() {
  Programma& prog = amb_.prog;
  if (prog.ListaCommissionario.conta() == 0) return;
  AbilitaForm(this, false);
  ElaboraEventi();
  prog.ListaCommissionario.impostaCampo(AliquotaIVA, hs1_->valore(), QString());
  // The position stays: it shows the record that followed, or the new last one.
  SalvaERicaricaLista(amb_);
  AbilitaForm(this, true);
}

void ModDescr::Command4_Click() { caselle_->svuota(); }

void ModDescr::Command6_Click() {
  for (int i : {2, 3, 5, 7}) visore_.scrivi(Text1(i), Text2(i)->text());
}

void ModDescr::Command14_Click(int i) {
  if (i >= 0 && i < 8) visore_.scrivi(Text1(i), Text2(i)->text());
}

void ModDescr::Command7_Click() { amb_.finestre.prendi<ModDescrLista>().mostra(); }

void ModDescr::Command1_Click() { scarica(); }
