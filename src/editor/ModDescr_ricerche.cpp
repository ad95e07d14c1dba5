// The editor's searches of both lists and its look-ups.
#include <QLineEdit>
#include <QListWidget>

#include "browser/Descrizioni.h"
#include "editor/ModDescr.h"
#include "editor/caselle_voce.h"
#include "editor/testi_editor.h"
#include "platform/confronto_testo.h"
#include "platform/controlli.h"
#include "platform/dialoghi.h"
#include "platform/finestra_utili.h"
#include "store/ambiente.h"
#include "store/programma.h"

using Icona = Dialoghi::Icona;
using Pulsanti = Dialoghi::Pulsanti;

// Does nothing when the Descrizioni window is not loaded. cercaAgenti calls it in pairs, so a path
// that leaves between the two calls would keep the list hidden.
void ModDescr::nascondiElenco(bool nascondi) {
  Descrizioni* d = amb_.finestre.seCaricata<Descrizioni>();
  if (!d) return;
  d->ListaDescr().widget()->setVisible(!nascondi);
}

// Searches by moving hs1 from record to record and testing what the box then shows, not by reading
// the list, so a hit needs no further step: hs1 already stands on it. With daCapo the search
// starts at record 1, otherwise at the one after the current record.
void ModDescr::cercaAgenti(const QString& cercato, bool daCapo, bool alfa) {
  // ALFA: the code in capitals, OK and Cancel, shown over the last record tried; Latin: the
  // text as typed, after going back to the record noted.
  const QString messaggio = (alfa ? cercato.toUpper() : cercato) + amb_.prog.ACapo +
                            (alfa ? QStringLiteral("non trovato") : QStringLiteral("non tovato"));
  const Pulsanti pulsanti = alfa ? Pulsanti::OkAnnulla : Pulsanti::Ok;
  const auto avvisa = [&] { amb_.dialoghi.messaggio(messaggio, Icona::Esclamazione, pulsanti); };
  // Leaves before hs1 is moved or the list hidden, so there is nothing to restore.
  if (amb_.prog.ListaCommissionario.conta() == 0) {
    avvisa();
    return;
  }
  // An ALFA code must equal box 7 as a whole; a Latin name need only contain the text sought, in
  // box 2.
  QLineEdit* box = Text1(alfa ? 7 : 2);
  const auto prova = [&] {
    const QString t = visore_.testo(box);
    return alfa ? testo::uguali(t, cercato) : testo::contiene(t, cercato);
  };
  // Noted before any move, since it is both the starting point of a continued search and the
  // record to go back to.
  const int notato = hs1_->valore();
  nascondiElenco(true);
  ElaboraEventi();
  if (daCapo) hs1_->impostaValore(hs1_->minimo());
  const int n = amb_.prog.ListaCommissionario.conta();
  bool trovato = false;
  {
    // The guard lives only as long as this block, so it is gone before a message opens or hs1 is
    // put back.
    const Visore::Trattieni trattieni(visore_);
    // There is no wrap-around: with 10 records and hs1 at 10, a continued search starts at 11,
    // tries nothing and ends as not found.
    for (int r = daCapo ? 1 : notato + 1; r <= n && !trovato; ++r) {
      hs1_->impostaValore(r);
      trovato = prova();
    }
  }
  if (!trovato) {
    if (alfa) {
      avvisa();
      // The ALFA "Successivo" stays on the last record tried.
      if (daCapo) hs1_->impostaValore(notato);
    } else {
      hs1_->impostaValore(notato);
      avvisa();
    }
  }
  nascondiElenco(false);
}

// ricordato is both the proposed answer and the place where the new one is kept, which is how the
// "next" buttons know what to look for. Cancel and a blank answer both end as an empty text and
// leave the remembered one as it was.
void ModDescr::cercaDaCapo(const QString& prompt, const QString& titolo, QString& ricordato,
                           bool alfa) {
  const auto risposta = amb_.dialoghi.inputBox(prompt, titolo, ricordato);
  const QString cercato = SenzaBlanchi(risposta.value_or(QString()));
  if (cercato.isEmpty()) return;
  ricordato = cercato;
  cercaAgenti(cercato, true, alfa);
}

void ModDescr::Command8_Click() {
  cercaDaCapo(QStringLiteral("Immettere il codice ALFA"), QStringLiteral("Cerca ALFA"),
              UltimoAlfaCercato, true);
}

// Continues after the current record with the code last entered through Command8_Click; before any
// such entry it does nothing.
void ModDescr::Command13_Click() {
  if (!UltimoAlfaCercato.isEmpty()) cercaAgenti(UltimoAlfaCercato, false, true);
}

void ModDescr::Command9_Click() {
  cercaDaCapo(QStringLiteral("Immettere il Nome Latino"), QStringLiteral("Cerca Nome Latino"),
              UltimoLatinoCercato, false);
}

void ModDescr::Command12_Click() {
  if (!UltimoLatinoCercato.isEmpty()) cercaAgenti(UltimoLatinoCercato, false, false);
}

// Reads the reference list directly and hands the first matching record to copiaGruvo, without
// moving hsGruvo_ itself. Nothing is remembered between calls, so each search starts from record 1
// with an empty prompt.
void ModDescr::cercaGruvo(const QString& prompt, const QString& titolo, int campo) {
  const auto risposta = amb_.dialoghi.inputBox(prompt, titolo, QString());
  const QString cercato = SenzaBlanchi(risposta.value_or(QString()));
  if (cercato.isEmpty()) return;
  const bool alfa = campo == CodiceALFA;
  const ListaSpecie& gruvo = amb_.prog.ListaGruvo;
  for (int r = 1; r <= gruvo.conta(); ++r) {
    // For a typed "Rosa canina" a record named just "Rosa" passes too, and if it comes first it
    // wins over an exact match further down.
    const QString valore = gruvo.campo(campo, r);
    // Names pass both ways; an empty name would pass for every text, so it never does.
    const bool passa = alfa ? testo::uguali(valore, cercato)
                            : !valore.isEmpty() && (testo::contiene(valore, cercato) ||
                                                    testo::contiene(cercato, valore));
    if (passa) {
      copiaGruvo(r);
      return;
    }
  }
  amb_.dialoghi.messaggio(
      (alfa ? cercato.toUpper() : cercato) + amb_.prog.ACapo + QStringLiteral("non trovato"),
      alfa ? Icona::Esclamazione : Icona::Nessuna, Pulsanti::Ok);
}

void ModDescr::Command10_Click() {
  cercaGruvo(QStringLiteral("Immettere il codice ALFA"), QStringLiteral("Cerca ALFA"), CodiceALFA);
}

void ModDescr::Command11_Click() {
  cercaGruvo(QStringLiteral("Immettere il Nome latino"), QStringLiteral("Cerca Nome Latino"),
             NomeLatino);
}

void ModDescr::Command16_Click() {
  cercaGruvo(QStringLiteral("Immettere il Nome"), QStringLiteral("Cerca Nome"),
             DescrizionePersonalizzata);
}

// ---------------------------------------------------------------------------------------------
// Look-ups and the boxes' double clicks

void ModDescr::Text1_DblClick(int i) {
  // While SincroLista is set, double clicks on these boxes are ignored altogether.
  Programma& prog = amb_.prog;
  if (prog.SincroLista) return;
  switch (i) {
    case 2: {
      // Called before the search, so its effect stands when no reference record has this Latin
      // name; a match is then shown over it by copiaGruvo.
      assente();
      const QString latino = SenzaBlanchi(visore_.testo(Text1(2)));
      const ListaSpecie& gruvo = prog.ListaGruvo;
      for (int r = 1; r <= gruvo.conta(); ++r)
        if (testo::uguali(gruvo.campo(NomeLatino, r), latino)) {
          copiaGruvo(r);
          break;
        }
      break;
    }
    case 3:
      // The result is written back into the box it was computed from, so repeated double clicks go
      // on from family to family.
      visore_.scrivi(Text1(3), FamigliaSeguente(visore_.testo(Text1(3))));
      break;
    case 7: {
      // Records are numbered from 1, which leaves 0 free to mean that no reference record has the
      // code.
      const int r = PrimoGruvoConAlfa(prog, SenzaBlanchi(visore_.testo(Text1(7))));
      if (r == 0) {
        assente();
        break;
      }
      // The boxes end on the record found even when the pick list's load moved HsGruvo on.
      hsGruvo_->impostaValore(r);
      copiaGruvo(r);
      break;
    }
    default:
      caselle_->doppioClic(i);
      break;
  }
}

// The counterpart of the double click on Text1(2): it takes the Latin name on the reference side
// and shows the first agent record with the same name. Only box 2 reacts.
void ModDescr::Text2_DblClick(int i) {
  if (i != 2) return;
  const ListaSpecie& lista = amb_.prog.ListaCommissionario;
  // Written before the search, so these values remain when nothing matches; hs1 then still stands
  // on its former record.
  visore_.scrivi(Text1(0), QStringLiteral("Assente"));
  for (int k = 1; k < 8; ++k) visore_.scrivi(Text1(k), QString());
  const QString latino = SenzaBlanchi(Text2(2)->text());
  for (int r = 1; r <= lista.conta(); ++r)
    if (testo::uguali(lista.campo(NomeLatino, r), latino)) {
      // hs1 follows, so the record commands act on the record shown; but without the ALFA
      // look-up, so the reference boxes keep the record double-clicked for "<= Copia".
      impostaHs1SenzaGestore(r);
      // With the change handler bypassed, the counter and the boxes have to be refreshed here by
      // hand.
      MostraContatore();
      MostraVoce();
      return;
    }
}
