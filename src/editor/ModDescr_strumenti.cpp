// The editor's menu "Strumenti" (the three automatic fixes and "Fai Tutto"), the button
// "Correggi Tutto" and "Trova_e_sostituisci": the window's part (boxes, busy state, caption,
// messages) around the fixes and the replacement over the lists.
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "checks/correzioni.h"
#include "editor/ModDescr.h"
#include "editor/Sostituisci.h"
#include "editor/avanzamento_finestra.h"
#include "editor/salva_lista.h"
#include "platform/dialoghi.h"
#include "platform/fine_programma.h"
#include "platform/finestra_utili.h"
#include "store/ambiente.h"
#include "store/programma.h"

namespace {
using Icona = Dialoghi::Icona;
using Pulsanti = Dialoghi::Pulsanti;
using Risposta = Dialoghi::Risposta;

// The last pair a fix corrected, as the boxes are to show it.
struct Coppia {
  Voce agente;
  int gruvo = 0;
  bool nuova = false;
};
}  // namespace

void ModDescr::collegaStrumenti() {
  const std::pair<const char*, void (ModDescr::*)()> voci[] = {
      {"MenuSNF", &ModDescr::MenuSNF_Click}, {"MenuSistema", &ModDescr::MenuSistema_Click},
      {"MenuSL", &ModDescr::MenuSL_Click},   {"MenuFaiTutto", &ModDescr::MenuFaiTutto_Click},
      {"MenuT_S", &ModDescr::MenuT_S_Click},
  };
  for (const auto& [nome, gestore] : voci)
    connect(azione(QString::fromLatin1(nome)), &QAction::triggered, this,
            [this, g = gestore] { (this->*g)(); });
  connect(command15_, &QPushButton::clicked, this, [this] { Command15_Click(); });
}

void ModDescr::MenuSNF_Click() { sistemaNomi(); }
void ModDescr::MenuSistema_Click() { sistemaCodici(); }
void ModDescr::MenuSL_Click() { sistemaLatini(); }

bool ModDescr::sistemaNomi() {
  Programma& prog = amb_.prog;
  const QString& a = prog.ACapo;
  // Before the question: emptied also when the user then cancels.
  list2_->hide();
  list2_->clear();
  if (prog.Interattivo) {
    const QString testo =
        QStringLiteral("Operazione importante da fare:") + a +
        QStringLiteral(
            "Se Una voce presente nella lista del commisionario allo stesso codice "
            "ALFA e nome latino ") +
        QStringLiteral(" della voce corrispondente nella lista Gruvo, ") +
        QStringLiteral(
            "allora copia il nome della specie (che va in fattura) dalla lista Gruvo "
            "alla lista del commisionario") +
        a + QStringLiteral("Toglie anche spp dai nomi latini.") + a +
        QStringLiteral("NON chiede conferma.");
    if (amb_.dialoghi.messaggio(testo, Icona::Esclamazione, Pulsanti::OkAnnulla) != Risposta::Ok)
      return true;
  }
  AbilitaForm(this, false);
  {
    AvanzamentoFinestra avanzamento(this);
    avanzamento.titolo(
        QStringLiteral("ci sono %1 codici Alfa").arg(prog.ListaCommissionario.conta()));
    const AvvisiCorrezione avvisi{[&avanzamento](int i) { avanzamento.titolo(QString::number(i)); },
                                  {}};
    SistemaNomiInFatturaVeloce(prog.ListaCommissionario, prog.ListaGruvo, avvisi);
    list2_->clear();
    TogliSpp(prog.ListaCommissionario, avvisi);
  }
  // The record shown comes again from the list as saved: boxes left showing the values from
  // before the fix would let the next "&Modifica" undo it.
  const bool salvata = SalvaERicaricaLista(amb_, VistaEditore::Voce);
  const bool riuscita = salvata && !amb_.fine.richiesta();
  if (riuscita) {
    ElaboraEventi(3);
    if (prog.Interattivo)
      amb_.dialoghi.messaggio(QStringLiteral("Fine modifiche preliminari e obbligatorie."),
                              Icona::Informazione, Pulsanti::Ok);
  }
  AbilitaForm(this, true);
  return riuscita;
}

bool ModDescr::sistemaCodici() {
  const QString& a = amb_.prog.ACapo;
  return correggiConCoppie(
      QStringLiteral("Corregge le voci con lo stesso nome latino ma codici ALFA diversi. ") + a +
          QStringLiteral("Usa come riferimento la lista Gruvo rev.11") +
          QStringLiteral("Questo presuppone che la lista Gruvo sia corretta.") + a +
          QStringLiteral("Non Chiede conferma."),
      SistemaCodiciAlfaVeloce);
}

bool ModDescr::sistemaLatini() {
  const QString& a = amb_.prog.ACapo;
  return correggiConCoppie(
      QStringLiteral("Controlla la corrispondenza tra Nome Latino e codice ALFA") + a +
          QStringLiteral("Cerca nella lista del commisionario i codici ALFA e vi attribuisce il "
                         "nome Latino della lista Gruvo. ") +
          a + QStringLiteral("Questo presuppone che la lista Gruvo sia corretta.") + a +
          QStringLiteral("Chiede conferma."),
      SistemaLatiniVeloce);
}

bool ModDescr::correggiConCoppie(const QString& introduzione, Correzione correggi) {
  Programma& prog = amb_.prog;
  if (prog.Interattivo && amb_.dialoghi.messaggio(introduzione, Icona::Esclamazione,
                                                  Pulsanti::OkAnnulla) != Risposta::Ok)
    return true;
  AbilitaForm(this, false);
  {
    // Each corrected pair: the agent record as it was, beside the reference record.
    Coppia ultima;
    AvanzamentoFinestra avanzamento(this, [&] {
      if (!ultima.nuova) return;
      ultima.nuova = false;
      const Voce* gruvo = prog.ListaGruvo.voce(ultima.gruvo);
      for (int k = 0; k < 8; ++k) {
        visore_.scrivi(Text1(k), ultima.agente[k + 1]);
        if (gruvo) visore_.scrivi(Text2(k), (*gruvo)[k + 1]);
      }
    });
    const AvvisiCorrezione avvisi{[&avanzamento](int i) { avanzamento.titolo(QString::number(i)); },
                                  [&](int, const Voce& prima, int j) {
                                    ultima = {prima, j, true};
                                    avanzamento.cambiato();
                                  }};
    correggi(prog.ListaCommissionario, prog.ListaGruvo, avvisi);
  }
  const bool riuscita = SalvaERicaricaLista(amb_, VistaEditore::Voce) && !amb_.fine.richiesta();
  AbilitaForm(this, true);
  if (riuscita && prog.Interattivo)
    amb_.dialoghi.messaggio(QStringLiteral("fine controllo..."), Icona::Informazione, Pulsanti::Ok);
  return riuscita;
}

void ModDescr::MenuFaiTutto_Click() {
  Programma& prog = amb_.prog;
  if (amb_.dialoghi.messaggio(
          QStringLiteral("Esegue tutti i controlli e le modifiche necessarie in automatico...") +
              prog.ACapo + QStringLiteral("OK per continuare"),
          Icona::Informazione, Pulsanti::OkAnnulla) != Risposta::Ok)
    return;
  prog.Interattivo = false;
  // Each step runs on the list the one before saved and read back; a failed one was told
  // as it happened, and the later ones still run.
  bool riuscito = true;
  const auto passo = [&](auto&& azione) {
    if (amb_.fine.richiesta()) return;
    riuscito = azione() && riuscito;
  };
  passo([this] { return controlloLatiniDiversi(); });
  ElaboraEventi(3);
  passo([this] { return controlloAlfaDiversi(); });
  passo([this] { return sistemaNomi(); });
  ElaboraEventi(3);
  passo([this] { return sistemaCodici(); });
  ElaboraEventi(3);
  passo([this] { return sistemaLatini(); });
  ElaboraEventi(3);
  passo([this] { return controlloLatiniUnici(); });
  prog.Interattivo = true;
  if (riuscito && !amb_.fine.richiesta())
    amb_.dialoghi.messaggio(QStringLiteral("Controllo eseguito..."), Icona::Informazione,
                            Pulsanti::Ok);
}

void ModDescr::Command15_Click() {
  MenuFaiTutto_Click();
  amb_.prog.Interattivo = true;
}

void ModDescr::MenuT_S_Click() {
  Sostituisci& dialogo = amb_.finestre.istanza<Sostituisci>();
  dialogo.mostraModale();
  // The agent record at hs1 as read back; the reference side is not looked up again.
  AbilitaForm(this, false);
  MostraVoce();
  AbilitaForm(this, true);
  // Only a replacement that ran and was saved is reported as done.
  if (dialogo.eseguita())
    amb_.dialoghi.messaggio(QStringLiteral("sostiuzione eseguita..."), Icona::Informazione,
                            Pulsanti::Ok);
}
