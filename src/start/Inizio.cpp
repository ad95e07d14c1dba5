/*
 * Runs the start window: claims the single-copy lock, fills the shared Programma settings, makes
 * sure the reference list file exists and reads it, then leads on to the other windows. Form_Load
 * does this preparation and must come before the button handlers, which take paths and line breaks
 * from amb_.prog. Command1 hands over to the two list windows, Command3 opens the reference editor
 * through the apriEditoreGruvo hook, and Command4 rebuilds the reference file. Where the program
 * may be ending, the code returns after amb_.fine.termina() or tests amb_.fine.richiesta() before
 * going on.
 */
#include "start/Inizio.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

#include "browser/Descrizioni.h"
#include "editor/ModDescr.h"
#include "platform/controlli.h"
#include "platform/copia_unica.h"
#include "platform/dialoghi.h"
#include "platform/fine_programma.h"
#include "platform/finestra_utili.h"
#include "reference_data/generatore.h"
#include "store/ambiente.h"
#include "store/lista_file.h"
#include "store/operazioni_file.h"
#include "store/percorsi.h"
#include "store/programma.h"

namespace {
using Icona = Dialoghi::Icona;
using Pulsanti = Dialoghi::Pulsanti;
using Risposta = Dialoghi::Risposta;

QPushButton* pulsante(QWidget* padre, const char* nome, const QString& testo,
                      const QString& suggerimento = {}) {
  auto* p = new QPushButton(testo, padre);
  p->setObjectName(QString::fromLatin1(nome));
  if (!suggerimento.isEmpty()) p->setToolTip(suggerimento);
  return p;
}
}  // namespace

Inizio::Inizio(Ambiente& amb) : amb_(amb) {
  setObjectName(QStringLiteral("Inizio"));
  // Fixed single border, no minimize or maximize button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  DimensioneEsterna(this, QSize(daTwips(9975), daTwips(3735)), true);

  label1_ = new QLabel(this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setAccessibleDescription(QStringLiteral("Label1"));
  label1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label1_->setTextFormat(Qt::PlainText);
  QFont carattere;
  carattere.setStyleHint(QFont::SansSerif);
  carattere.setFamilies({QStringLiteral("Sans Serif")});
  carattere.setPointSizeF(9.75);
  carattere.setBold(true);
  label1_->setFont(carattere);

  command4_ = pulsante(this, "Command4", QStringLiteral("Rigenera Lista UfficialeGruvo"),
                       QStringLiteral("Se necessario (per esempio se questa è una nuova versione "
                                      "del programma)"));
  command3_ = pulsante(this, "Command3", QStringLiteral("Modifica Lista UfficialeGruvo"),
                       QStringLiteral("Se sono state aggiunte o modificate specie..."));
  command1_ = pulsante(this, "Command1", QStringLiteral("Inizio"));
  command2_ = pulsante(this, "Command2", QStringLiteral("Chiudi"));

  label2_ = new QLabel(this);
  label2_->setObjectName(QStringLiteral("Label2"));
  label2_->setAccessibleDescription(QStringLiteral("Label2"));
  // Plain text, because the label shows a folder path: with automatic detection, a name that looks
  // like markup could be rendered as such.
  label2_->setTextFormat(Qt::PlainText);

  auto* elenco = new QListView(this);
  elenco->setObjectName(QStringLiteral("File1"));
  elenco->setAccessibleName(QStringLiteral("File1"));
  file1_ = new ElencoVoci(elenco, this);

  auto* riga = new QHBoxLayout;
  for (QPushButton* p : {command4_, command3_, command1_, command2_}) riga->addWidget(p);
  auto* colonna = new QVBoxLayout(this);
  colonna->addWidget(label1_);
  colonna->addLayout(riga);
  colonna->addWidget(label2_);
  // The stretch of 1 gives the report list the spare height; the labels and the button row keep
  // their own.
  colonna->addWidget(elenco, 1);

  connect(command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(command3_, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(command4_, &QPushButton::clicked, this, [this] { Command4_Click(); });
  file1_->alDoppioClic = [this] { File1_DblClick(); };
  // CollegaEditoreGruvo needs a built Inizio, so it can set the hook only after this constructor.
  // The button's state is therefore worked out again at load and at each show.
  aggiornaCommand3();
}

Inizio::~Inizio() = default;

QString Inizio::Versione() {
  return QStringLiteral(
      "Versione 1.32 del 7 Settembre 2023 - per Win da XP a 10 (contiene i codici da 031 a 034)");
}

// Before the first Form_Load there is no lock object and this does nothing. The object itself
// stays after a release, so a later load acquires through the same one.
void Inizio::RilasciaCopiaUnica() {
  if (copia_) copia_->rilascia();
}

ElencoVoci& Inizio::File1() { return *file1_; }

void Inizio::Form_Load() {
  Programma& p = amb_.prog;

  // One copy per program file: a copy in another folder is another program.
  // Kept across loads: this copy loading its start window again is no second copy.
  if (!copia_)
    copia_ = std::make_unique<CopiaUnica>(
        QFileInfo(UnisciPercorso(p.CartellaProgramma, p.NomeProgramma)).absoluteFilePath());
  // A refused lock ends the load here, before any folder is made or list file touched. The return
  // is needed so that the rest of the load does not run after termina().
  if (!copia_->acquisisci()) {
    amb_.dialoghi.messaggio(QFileInfo(p.NomeProgramma).completeBaseName() +
                                QStringLiteral(".exe  gia' attivo...! (aprire un altro "
                                               "programma da una cartella diversa)"),
                            Icona::Esclamazione, Pulsanti::Ok);
    amb_.fine.termina();
    return;
  }

  // The busy pointer stays on until the matching call with false near the end; a return added in
  // between would have to turn it off too.
  PuntatoreOccupato(true);
  p.IndiceLista = 0;
  p.SincroLista = false;
  p.Interattivo = true;
  p.CartellaWin = CartellaWindows();
  setWindowTitle(Versione());
  // Set before the first text that uses it, the label just below. The second-copy message above
  // runs earlier and so is built without it.
  p.ACapo = QStringLiteral("\r\n");
  label1_->setText(
      QStringLiteral("Programma per la verifica e la modifica delle liste delle descrizioni delle "
                     "specie.") +
      p.ACapo + QStringLiteral("Modifica la lista del commissionario.") + p.ACapo +
      QStringLiteral("Modifica la lista di riferimento Gruvo (rev.11 e successive).") + p.ACapo +
      QStringLiteral("Questa versione contiene i codici da 031 a 034 e Liocorno") + p.ACapo);
  QDir::setCurrent(p.CartellaProgramma);

  p.CartellaErrori = UnisciPercorso(p.CartellaProgramma, QStringLiteral("Liste_errori"));
  // mkdir returns false when the folder is already there, the usual case after a first run, so its
  // result is not looked at.
  QDir().mkdir(p.CartellaErrori);
  // Filled once: reports written later in the run show up at the next start.
  cartellaFile1_ = p.CartellaErrori;
  // The list holds bare file names, sorted without regard to case; File1_DblClick joins them to
  // cartellaFile1_ again.
  file1_->sostituisci(
      QDir(cartellaFile1_)
          .entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
  label2_->setText(p.CartellaErrori);

  p.SepCampi = QStringLiteral("\t");
  p.Spazio = QStringLiteral(" ");
  p.SepDecimale = SeparatoreDecimale();
  p.FileListaCommissionario =
      UnisciPercorso(p.CartellaProgramma, QStringLiteral("_2020_Descri32.txt"));
  p.FileListaGruvo =
      UnisciPercorso(p.CartellaProgramma, QStringLiteral("_2020_Descri32_Gruvo.txt"));

  // What a save killed before its rename left beside the lists.
  TogliAvanziDiSalvataggio(p.FileListaCommissionario);
  TogliAvanziDiSalvataggio(p.FileListaGruvo);

  // An existing file is kept as it is, even when empty.
  const bool nonScritta = !EsisteFile(p.FileListaGruvo) && !ScriviListaBase(p.FileListaGruvo);
  // Read whether the file was found, just written or could not be written; a failed write is only
  // reported further down.
  LeggiListaGruvo(p);

  aggiornaCommand3();
  PuntatoreOccupato(false);
  // Told with the arrow back, over a window that takes no wait.
  if (nonScritta) AvvisaScritturaFallita(amb_.dialoghi, p.FileListaGruvo);
  repaint();
}

// The hook may have been set since the load, so the button is brought up to date before the window
// appears.
void Inizio::showEvent(QShowEvent* evento) {
  aggiornaCommand3();
  Finestra::showEvent(evento);
}

void Inizio::aggiornaCommand3() { command3_->setEnabled(static_cast<bool>(apriEditoreGruvo)); }

void Inizio::Command1_Click() {
  // The start window hides last, once both list windows have been shown without an end of the
  // program being asked for; otherwise it is left as it is.
  amb_.finestre.prendi<Descrizioni>().mostra();
  // Loading the list window ends the program when no list file is there.
  if (amb_.fine.richiesta()) return;
  ElaboraEventi();
  ElaboraEventi();
  amb_.finestre.prendi<ModDescr>().mostra();
  if (amb_.fine.richiesta()) return;
  hide();
}

void Inizio::Command2_Click() { scarica(); }

void Inizio::Command3_Click() {
  if (!apriEditoreGruvo) return;
  // The editor is modal, so the restart message comes after it closes, whether or not a record was
  // changed.
  apriEditoreGruvo();
  const Programma& p = amb_.prog;
  amb_.dialoghi.messaggio(QStringLiteral("Se sono state fatte modifiche...") + p.ACapo +
                              QStringLiteral("Chiudere e riavviare il programma"),
                          Icona::Informazione, Pulsanti::Ok);
}

// Cancelling the first question leaves everything as it was. Past it, each path reaches termina():
// this handler does not read the new file into ListaGruvo, so the list in memory would no longer
// match the disk.
void Inizio::Command4_Click() {
  Programma& p = amb_.prog;
  Dialoghi& d = amb_.dialoghi;
  const QString& file = p.FileListaGruvo;
  const QString domanda =
      QStringLiteral(
          "OK per cancellare e rigenerare il file delle descrizioni Ufficiali di "
          "Gruvo.") +
      p.ACapo +
      QStringLiteral("Se la lista è stata modificata manulamente le modifiche saranno perse") +
      p.ACapo;
  if (d.messaggio(domanda, Icona::Informazione, Pulsanti::OkAnnulla) != Risposta::Ok) return;
  ElaboraEventi();

  bool fallito = false;
  // With no file on disk there is nothing to lose: the second question is skipped and the list is
  // written straight away.
  if (EsisteFile(file)) {
    const QString conferma =
        domanda +
        QStringLiteral(
            "Se si deve modificare solo qualche voce conviene usare la procedura di "
            "modifica") +
        p.ACapo + QStringLiteral("(attendere il segnale di fine procedura)") + p.ACapo;
    if (d.messaggio(conferma, Icona::Esclamazione, Pulsanti::OkAnnulla) == Risposta::Ok)
      fallito = !CancellaFile(file);
  }
  ElaboraEventi(4);

  // Tests the disk, not the answer: a file that was kept or could not be deleted is still there
  // and is not rewritten, and in the second case fallito stays true for the warning below. If the
  // write fails after a deletion, the next Form_Load finds no file and tries again.
  if (!EsisteFile(file)) {
    // The captions follow the batches as they are made; the file is put in place whole at the end.
    fallito = !ScriviListaBase(file, [this](int lotto) {
      setWindowTitle(QStringLiteral("generazione %1 di 4").arg(lotto));
      // repaint() paints at once, while update() would wait for the event loop that this handler
      // is holding. The title from Form_Load is not put back, as the program ends afterwards.
      repaint();
    });
    if (!fallito)
      d.messaggio(QStringLiteral("fatto") + p.ACapo + QStringLiteral("il file") + p.ACapo + file +
                      p.ACapo + QStringLiteral("è stato rigenerato"),
                  Icona::Informazione, Pulsanti::Ok);
  }
  if (fallito) AvvisaScritturaFallita(d, file);

  d.messaggio(QStringLiteral("Riavviare il programma..."), Icona::Informazione, Pulsanti::Ok);
  repaint();
  amb_.fine.termina();
}

void Inizio::File1_DblClick() {
  const int i = file1_->indice();
  // A negative index means no row to open.
  if (i < 0) return;
  QString cartella;
  ApriConProgramma(amb_.aperture, amb_.dialoghi, UnisciPercorso(cartellaFile1_, file1_->riga(i)),
                   cartella);
}
