// The menus "Ordina" (the agent's list, saved at once) and "OrdinaGruvo" (the reference list,
// in memory only).
#include <QAction>

#include "browser/Descrizioni.h"
#include "editor/ModDescr.h"
#include "editor/ModDescrLista.h"
#include "editor/salva_lista.h"
#include "platform/controlli.h"
#include "platform/finestra.h"
#include "platform/finestra_utili.h"
#include "store/ambiente.h"
#include "store/lista_specie.h"
#include "store/ordina.h"
#include "store/programma.h"

void ModDescr::collegaOrdina() {
  const std::pair<const char*, void (ModDescr::*)()> voci[] = {
      {"MenuOrdinaAlfa", &ModDescr::MenuOrdinaAlfa_Click},
      {"MenuOrdinaLatino", &ModDescr::MenuOrdinaLatino_Click},
      {"MenuOrdinaPersonalizzato", &ModDescr::MenuOrdinaPersonalizzato_Click},
      {"MenuNIF", &ModDescr::MenuNIF_Click},
      {"MenuOG", &ModDescr::MenuOG_Click},
      {"MenuOGLAT", &ModDescr::MenuOGLAT_Click},
      {"MenuOGNF", &ModDescr::MenuOGNF_Click},
  };
  for (const auto& [nome, gestore] : voci)
    connect(azione(QString::fromLatin1(nome)), &QAction::triggered, this,
            [this, g = gestore] { (this->*g)(); });
}

bool ModDescr::ordinaCommissionario(int campo) {
  AbilitaForm(this, false);
  // A single record: neither move below changes hs1, and the boxes keep what they hold.
  const bool unaVoce = amb_.prog.ListaCommissionario.conta() == 1;
  OrdinaLista(amb_.prog, campo, amb_.finestre.seCaricata<Descrizioni>());
  // A failed save is told there; the list is then read back as the file still holds it.
  const bool salvata =
      SalvaERicaricaLista(amb_, unaVoce ? VistaEditore::Conteggio : VistaEditore::VoceERicerca);
  // Through 2 to 1, so that the change handler runs whatever hs1 stood at.
  hs1_->impostaValore(2);
  hs1_->impostaValore(1);
  AbilitaForm(this, true);
  return salvata;
}

void ModDescr::ordinaGruvo(int campo) {
  AbilitaForm(this, false);
  // Closing the pick list remembers its line; the move of HsGruvo opens it again, hidden,
  // with its lines in the new order.
  if (ModDescrLista* lista = amb_.finestre.seCaricata<ModDescrLista>()) lista->scarica();
  OrdinaListaGruvo(amb_.prog, campo);
  hsGruvo_->impostaValore(2);
  hsGruvo_->impostaValore(1);
  AbilitaForm(this, true);
}

void ModDescr::MenuOrdinaAlfa_Click() { ordinaCommissionario(CodiceALFA); }
void ModDescr::MenuOrdinaLatino_Click() { ordinaCommissionario(NomeLatino); }
void ModDescr::MenuOrdinaPersonalizzato_Click() { ordinaCommissionario(DescrizionePersonalizzata); }
void ModDescr::MenuNIF_Click() { ordinaCommissionario(NomeInFattura); }
void ModDescr::MenuOG_Click() { ordinaGruvo(CodiceALFA); }
void ModDescr::MenuOGLAT_Click() { ordinaGruvo(NomeLatino); }
void ModDescr::MenuOGNF_Click() { ordinaGruvo(NomeInFattura); }
