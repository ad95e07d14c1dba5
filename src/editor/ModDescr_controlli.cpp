// The menu "Controlli" and the help of "?": the window's part of the three comparison reports
// (introduction boxes, busy state, caption, closing texts, opening the third report). The
// comparisons and the report files are the work of src/checks/.
#include <QAction>
#include <QListWidget>

#include "checks/confronti.h"
#include "checks/lista_errori.h"
#include "editor/ModDescr.h"
#include "editor/avanzamento_finestra.h"
#include "platform/dialoghi.h"
#include "platform/finestra_utili.h"
#include "store/ambiente.h"
#include "store/percorsi.h"
#include "store/programma.h"

namespace {
using Icona = Dialoghi::Icona;
using Pulsanti = Dialoghi::Pulsanti;

using Controllo = QStringList (*)(const ListaSpecie&, const ListaSpecie&, const Avanzamento&);

// Runs a check with its record numbers in the caption (repainted at most every 50 ms, and
// always with the last number); the buffer takes its lines.
QStringList conDidascalia(QWidget* finestra, bool ridisegna, QListWidget* buffer,
                          const Programma& prog, Controllo controllo) {
  AvanzamentoFinestra avanzamento(finestra, {}, ridisegna);
  const QStringList righe = controllo(prog.ListaCommissionario, prog.ListaGruvo,
                                      [&](int r) { avanzamento.titolo(QString::number(r)); });
  avanzamento.fine();
  buffer->clear();
  buffer->addItems(righe);
  return righe;
}

// The first two checks alike, once past their introduction: busy, the buffer hidden and
// filled, the report and its copy written when something was found (and, for the second,
// pending window messages let run). False when a file could not be written (told there).
bool rapportoAffiancato(ModDescr& finestra, Ambiente& amb, Controllo controllo, Rapporto rapporto) {
  AbilitaForm(&finestra, false);
  finestra.List2()->hide();
  const QStringList trovate = conDidascalia(&finestra, true, finestra.List2(), amb.prog, controllo);
  bool scritto = true;
  if (!trovate.isEmpty()) {
    scritto = ScriviRapporto(amb.prog.CartellaErrori, rapporto, trovate, amb.dialoghi);
    if (rapporto == Rapporto::AlfaDiversi)
      ElaboraEventi(3);
  }
  AbilitaForm(&finestra, true);
  return scritto;
}

QString righe(std::initializer_list<const char*> testi, const QString& aCapo) {
  QStringList l;
  for (const char* t : testi) l.append(QString::fromUtf8(t));
  return l.join(aCapo);
}
}  // namespace

void ModDescr::collegaControlli() {
  const std::pair<const char*, void (ModDescr::*)()> voci[] = {
      {"MenuLatiniDiversi", &ModDescr::MenuLatiniDiversi_Click},
      {"MenuALFADiversi", &ModDescr::MenuALFADiversi_Click},
      {"MenuLatiniUnici", &ModDescr::MenuLatiniUnici_Click},
      {"MenuAiuto", &ModDescr::MenuAiuto_Click},
  };
  for (const auto& [nome, gestore] : voci)
    connect(azione(QString::fromLatin1(nome)), &QAction::triggered, this,
            [this, g = gestore] { (this->*g)(); });
}

bool ModDescr::introduzioneControllo(const QString& testo) {
  if (!amb_.prog.Interattivo) return true;
  return amb_.dialoghi.messaggio(testo, Icona::Informazione, Pulsanti::OkAnnulla) ==
         Dialoghi::Risposta::Ok;
}

void ModDescr::MenuLatiniDiversi_Click() { controlloLatiniDiversi(); }
void ModDescr::MenuALFADiversi_Click() { controlloAlfaDiversi(); }
void ModDescr::MenuLatiniUnici_Click() { controlloLatiniUnici(); }

bool ModDescr::controlloLatiniDiversi() {
  Programma& prog = amb_.prog;
  if (!introduzioneControllo(
          righe({"Confronta la lista del commissionario con la lista Gruvo "
                 "(rev.11)",
                 "Trova le voci con lo stesso codice ALFA ma nomi latini diversi",
                 "a sinistra la lista dei commissionari", "a destra la lista di Gruvo rev.11",
                 "Non apporta modifiche (non fa danni)"},
                prog.ACapo)))
    return true;
  return rapportoAffiancato(*this, amb_, StessoAlfaLatiniDiversi, Rapporto::LatiniDiversi);
}

bool ModDescr::controlloAlfaDiversi() {
  Programma& prog = amb_.prog;
  if (!introduzioneControllo(
          righe({"Confronta la lista del commissionario con la lista Gruvo "
                 "(rev.11)",
                 "a sinistra la lista del commissionario", "a destra la lista di Gruvo rev.11",
                 "Non apporta modifiche (non fa danni)"},
                prog.ACapo)))
    return true;
  const bool scritto =
      rapportoAffiancato(*this, amb_, StessoLatinoAlfaDiversi, Rapporto::AlfaDiversi);
  // A report that could not be written was told instead.
  if (prog.Interattivo && scritto)
    amb_.dialoghi.messaggio(QStringLiteral("controllo fatto..."), Icona::Informazione,
                            Pulsanti::Ok);
  return scritto;
}

bool ModDescr::controlloLatiniUnici() {
  Programma& prog = amb_.prog;
  if (!introduzioneControllo(righe(
          {"Trova i nomi latini presenti nella lista del commissionario",
           "ma non più presenti nella lista Gruvo (rev.11)", "Non apporta modifiche (non fa danni)",
           "", "Queste specie non possono essere fatturate."},
          prog.ACapo)))
    return true;
  AbilitaForm(this, false);
  setWindowTitle(QStringLiteral("ordina per ALFA"));
  repaint();
  // Exactly the user's sort: it saves, reads back and ends by enabling the window. A save
  // that fails is told there, and the check ends with it.
  if (!ordinaCommissionario(CodiceALFA)) return false;
  bool riuscito = true;
  const QStringList trovate = conDidascalia(this, false, list2_, prog, LatiniMancanti);
  if (trovate.isEmpty()) {
    amb_.dialoghi.messaggio(QStringLiteral("Tutto OK"), Icona::Informazione, Pulsanti::Ok);
  } else if (ScriviRapporto(prog.CartellaErrori, Rapporto::LatiniUnici, trovate, amb_.dialoghi)) {
    QString cartella;
    ApriConProgramma(amb_.aperture, amb_.dialoghi,
                     PercorsoRapporto(prog.CartellaErrori, Rapporto::LatiniUnici), cartella);
  } else {
    riuscito = false;
  }
  AbilitaForm(this, true);
  return riuscito;
}

void ModDescr::MenuAiuto_Click() {
  const QString& a = amb_.prog.ACapo;
  const QString testo =
      QStringLiteral(
          "Lo scopo è adattare la lista delle descrizioni delle specie alla nuova "
          "versione.") +
      a + a +
      QStringLiteral(
          "Il modo più semplice per procedere è premere il bottone Correggi Tutto "
          "e quindi interveniremanulamente per correggere le specie non definiite.") +
      a + QStringLiteral("o si trova un codice o conviene cancellarele.") + a + a +
      righe({"Altrimenti Procedere come segue:",
             "Attivare i comandi del menu Controlli (tutti a partire dal primo) ",
             "I tre comandi producono dei report con un certo numero di errori.",
             "Attivare i comandi del menu Strumenti ",
             "Sistema_nomi_in_Fattura e spp è automatico e obbligatorio. ",
             "Sisteam Codici ALFA è automatico. ", "Sistema_Latini è automatico. ",
             "Attivare nuovamente i comandi del menu Controlli e controllare gli errori rimasti.",
             "Se ci sono ancora errori si deve intervenire manualmente."},
            a) +
      a + a +
      QStringLiteral("I codici ALFA non presenti nella lista Gruvo non possono essere fatturati.");
  amb_.dialoghi.messaggio(testo, Icona::Informazione, Pulsanti::Ok);
}
