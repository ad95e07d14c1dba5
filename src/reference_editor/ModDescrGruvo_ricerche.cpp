// The reference editor's searches, sorts and help text.
#include <QLineEdit>

#include "platform/confronto_testo.h"
#include "platform/controlli.h"
#include "platform/dialoghi.h"
#include "platform/finestra_utili.h"
#include "reference_editor/ModDescrGruvo.h"
#include "store/ambiente.h"
#include "store/ordina.h"
#include "store/programma.h"
#include "store/pulizia_testo.h"

using Icona = Dialoghi::Icona;
using Pulsanti = Dialoghi::Pulsanti;

// ---------------------------------------------------------------------------------------------
// Searches: the bar moves record by record and the box its handler filled is compared, so a
// record already shown is compared as the box holds it, edits included. An empty list finds
// nothing, as a list without the text does.

bool ModDescrGruvo::scansiona(int da, const QString& cercato, bool alfa) {
  QLineEdit* box = Text1(alfa ? 7 : 2);
  const int n = amb_.prog.ListaGruvo.conta();
  for (int r = da; r <= n; ++r) {
    hs1_->impostaValore(r);
    const QString t = visore_.testo(box);
    if (alfa ? testo::uguali(t, cercato) : testo::contiene(t, cercato)) return true;
  }
  return false;
}

void ModDescrGruvo::Command8_Click() {
  const auto risposta = amb_.dialoghi.inputBox(QStringLiteral("Immettere il codice ALFA"));
  UltimoAlfaCercato = SenzaBlanchi(risposta.value_or(QString()));
  if (UltimoAlfaCercato.isEmpty()) return;
  // Nothing found: silence, on the last record.
  const Visore::Trattieni trattieni(visore_);
  hs1_->impostaValore(hs1_->minimo());
  scansiona(1, UltimoAlfaCercato, true);
}

void ModDescrGruvo::Command7_Click() {
  if (UltimoAlfaCercato.isEmpty()) return;
  bool trovato = false;
  {
    const Visore::Trattieni trattieni(visore_);
    trovato = scansiona(hs1_->valore() + 1, UltimoAlfaCercato, true);
  }
  // The answer is not used: either button only closes the box.
  if (!trovato)
    amb_.dialoghi.messaggio(
        UltimoAlfaCercato.toUpper() + amb_.prog.ACapo + QStringLiteral("non trovato"),
        Icona::Esclamazione, Pulsanti::OkAnnulla);
}

void ModDescrGruvo::cercaLatino(bool daCapo) {
  const int p = hs1_->valore();
  bool trovato = false;
  {
    const Visore::Trattieni trattieni(visore_);
    if (daCapo) hs1_->impostaValore(1);
    trovato = scansiona(daCapo ? 1 : p + 1, UltimoLatinoCercato, false);
    if (!trovato) hs1_->impostaValore(p);
  }
  if (!trovato)
    amb_.dialoghi.messaggio(UltimoLatinoCercato + amb_.prog.ACapo + QStringLiteral("non tovato"),
                            Icona::Esclamazione, Pulsanti::Ok);
}

void ModDescrGruvo::Command9_Click() {
  const auto risposta = amb_.dialoghi.inputBox(QStringLiteral("Immettere il nome Latino"));
  UltimoLatinoCercato = SenzaBlanchi(risposta.value_or(QString()));
  if (UltimoLatinoCercato.isEmpty()) return;
  cercaLatino(true);
}

void ModDescrGruvo::Command12_Click() {
  if (UltimoLatinoCercato.isEmpty()) return;
  cercaLatino(false);
}

// ---------------------------------------------------------------------------------------------
// Sorts: sort, save, read back, and show record 1 through the change handler.

void ModDescrGruvo::ordina(int campo) {
  Programma& prog = amb_.prog;
  if (listaVuota()) return;
  AbilitaForm(this, false);
  ListaSpecie prima = prog.ListaGruvo;
  OrdinaListaGruvo(prog, campo);
  // A sort that cannot be saved leaves the list as the file holds it, and the window as it was.
  if (salvaERileggi(std::move(prima))) {
    // A single record refuses 2 and stands at 1 already: it is shown all the same.
    if (!hs1_->impostaValore(2)) hs1_Change();
    hs1_->impostaValore(1);
  }
  AbilitaForm(this, true);
}

void ModDescrGruvo::MenuOrdinaAlfa_Click() { ordina(CodiceALFA); }
void ModDescrGruvo::MenuTL_Click() { ordina(NomeLatino); }
// By the description, field 2: the order this item has always given.
void ModDescrGruvo::MenuONF_Click() { ordina(DescrizionePersonalizzata); }

void ModDescrGruvo::MenuAiuto_Click() {
  const QString& a = amb_.prog.ACapo;
  amb_.dialoghi.messaggio(
      QStringLiteral("L'Ente Mercato ha elaborato la lista delle descrizioni delle Specie") + a +
          QStringLiteral("Non è improbabile che questa, nel tempo, ") +
          QStringLiteral("possa essere modificata.  ") + a +
          QStringLiteral("Se succede si può usare questa procedura per modificare, aggiungere, ") +
          QStringLiteral("cancellare...le voci.") + a + a +
          QStringLiteral("Questa lista deve rimanere conforme alla lista ufficiale.") + a,
      Icona::Informazione, Pulsanti::Ok);
}
