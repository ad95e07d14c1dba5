/*
 * Presses the window's buttons and double-clicks its report list with simulated mouse events, then
 * checks the dialogs, the files on disk, the title and whether the program asked to end. A test
 * first prepares files and fakes, shows the window, queues the dialogs it expects with their
 * answers, and only then clicks. The regeneration, report and closing tests run from tables of
 * cases, while the two editor tests stand alone. The fixture's fakes for dialogs, file opening and
 * program end record what the window asked of them, and the checks read those records.
 */
#include <QFileInfo>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <utility>
#include <vector>

#include "platform/controlli.h"
#include "prova_inizio.h"
#include "reference_data/generatore.h"
#include "reference_data/lista_base.h"
#include "store/lista_file.h"
#include "support/guasti_file.h"
#include "support/righe_vista.h"

namespace {
using Icona = Dialoghi::Icona;
using Pulsanti = Dialoghi::Pulsanti;
using Risposta = Dialoghi::Risposta;

// Two records of eight tab-separated fields, each ended by CR LF. The number two matters: the
// regeneration test compares it with the list in memory before and after the command.
const QByteArray kListaAMano(
    "10\tOrata\tSparus aurata\tPesce\t12\tOrata\t123\tSBG\r\n"
    "4\tCozza\tMytilus\tMollusco\t\tCozza\t\tMUS\r\n");

const QString kPrimaDomanda = QStringLiteral(
    "OK per cancellare e rigenerare il file delle descrizioni Ufficiali di Gruvo.\r\n"
    "Se la lista è stata modificata manulamente le modifiche saranno perse\r\n");
// The second question repeats the whole first text and adds to it, so it is built from it. The
// same string also serves as the trigger for the folder swap below.
const QString kSecondaDomanda =
    kPrimaDomanda + QStringLiteral(
                        "Se si deve modificare solo qualche voce conviene usare la procedura di "
                        "modifica\r\n(attendere il segnale di fine procedura)\r\n");

void clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
}  // namespace

// What stands at the reference file's path when "Rigenera" is pressed.
enum class Prima { AMano, Mancante, Cartella };
// How the command ends.
enum class Esito { NullaCambiato, FileTenuto, Rigenerato, ScritturaFallita, CancellazioneFallita };
// What goes wrong on the way.
enum class Guasto {
  Nessuno,
  CartellaAlPosto,         // the file is swapped for a folder while the second question is up
  CancellazioneRifiutata,  // the system refuses to remove the file, which stays
  ScritturaAMeta,          // half of the new list is written, then the disk is full
};

// One way through the command: what is on disk, how the questions are answered, what goes wrong
// and how it must end. The messages, captions and file checks are all derived from these values,
// so a new case needs only a new row.
struct CasoRigenera {
  const char* nome;
  Prima prima;
  Risposta primaRisposta;
  std::optional<Risposta> secondaRisposta;  // nothing: the second question must not come
  Guasto guasto;
  Esito esito;
};

// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const CasoRigenera& caso, std::ostream* os) { *os << caso.nome; }

// WithParamInterface adds only the parameter to the existing fixture; TestWithParam would bring in
// a second ::testing::Test base.
class Rigenera : public ProvaInizio, public ::testing::WithParamInterface<CasoRigenera> {};

TEST_P(Rigenera, DomandeMessaggiDidascalieEFine) {
  const CasoRigenera& caso = GetParam();
  // Written before the window is shown, so that the list in memory holds the two records whatever
  // happens to the file later.
  c.scrivi(QStringLiteral("_2020_Descri32_Gruvo.txt"), kListaAMano);
  inizio().mostra();
  ASSERT_EQ(prog().ListaGruvo.conta(), 2);
  // The starting state is made only after the list has been loaded. For the folder case the file
  // must go first, since mkpath cannot create a folder where a file stands.
  if (caso.prima != Prima::AMano) QFile::remove(fileGruvo());
  if (caso.prima == Prima::Cartella) QDir().mkpath(fileGruvo());

  // Each caption with the number of lines the file held when it came: the new file is put in
  // place only when complete, so none while the batches are made.
  std::vector<std::pair<QString, int>> didascalie;
  // Connected after the window is shown, so only the titles set from here on are recorded.
  QObject::connect(&inizio(), &QWidget::windowTitleChanged,
                   [&](const QString& t) { didascalie.emplace_back(t, ContaRighe(fileGruvo())); });

  dialoghi.attendiMessaggio(kPrimaDomanda, Icona::Informazione, Pulsanti::OkAnnulla,
                            caso.primaRisposta);
  // In the table the second question comes only when a real file is there and the first answer was
  // OK. With the file missing, or a folder in its place, the command goes straight on.
  if (caso.secondaRisposta)
    dialoghi.attendiMessaggio(kSecondaDomanda, Icona::Esclamazione, Pulsanti::OkAnnulla,
                              *caso.secondaRisposta);
  GuastiFile guasti;
  // The replacement reports failure without touching the disk, so the file must still hold its old
  // bytes at the end.
  if (caso.guasto == Guasto::CancellazioneRifiutata)
    guasti.op.cancella = [](const QString&) { return false; };
  if (caso.guasto == Guasto::ScritturaAMeta) ScritturaAMeta(guasti.op);
  // The file is removed and another is written beneath its path, which leaves a folder that is not
  // empty where the list should go. The table expects this to end as a failed write, not as a
  // failed removal, so the four captions still appear.
  if (caso.guasto == Guasto::CartellaAlPosto) {
    dialoghi.dopo = kSecondaDomanda;
    dialoghi.azione = [this] {
      QFile::remove(fileGruvo());
      c.scrivi(QStringLiteral("_2020_Descri32_Gruvo.txt/dentro.txt"), "x");
    };
  }
  if (caso.esito == Esito::Rigenerato)
    dialoghi.attendiMessaggio("fatto\r\nil file\r\n" + fileGruvo() + "\r\nè stato rigenerato",
                              Icona::Informazione, Pulsanti::Ok);
  // A refused removal and a failed write give the user the same message; only the captions and the
  // state of the disk tell them apart.
  if (caso.esito == Esito::ScritturaFallita || caso.esito == Esito::CancellazioneFallita)
    dialoghi.attendiMessaggio("Impossibile scrivere il file:\r\n" + fileGruvo(),
                              Icona::Esclamazione, Pulsanti::Ok);
  // Past the first question every outcome ends with this notice, even FileTenuto, where the second
  // question was cancelled and the file was not touched.
  if (caso.esito != Esito::NullaCambiato)
    dialoghi.attendiMessaggio(QStringLiteral("Riavviare il programma..."), Icona::Informazione,
                              Pulsanti::Ok);

  // Read after the starting state is in place and just before the click, so the comparison also
  // works when there is no file to begin with.
  const QByteArray primaDelComando = LeggiByte(fileGruvo());
  // The checks start as soon as the click returns, with no event loop in between, so the command
  // has to finish all its work inside it.
  clic(inizio().findChild<QPushButton*>(QStringLiteral("Command4")));
  dialoghi.verificaFinito();

  // Only a cancel at the first question lets the program go on; in all other cases the end is
  // requested exactly once.
  EXPECT_EQ(fine.volte, caso.esito == Esito::NullaCambiato ? 0 : 1);
  // The list in memory is not read again before the end.
  EXPECT_EQ(prog().ListaGruvo.conta(), 2);

  // A failed write still counts here, because the captions come while the batches are made. Both
  // outcomes expect "generazione 1 di 4" up to "generazione 4 di 4", each with 0 lines on disk,
  // and a folder at the path also counts as 0.
  const bool scritto = caso.esito == Esito::Rigenerato || caso.esito == Esito::ScritturaFallita;
  std::vector<std::pair<QString, int>> attese;
  if (scritto)
    for (int k = 1; k <= 4; ++k)
      attese.emplace_back(QStringLiteral("generazione %1 di 4").arg(k), 0);
  EXPECT_EQ(didascalie, attese);
  // Without a generation the title must still be the version text. After one, the last caption may
  // remain, so nothing is asked of it.
  if (!scritto) {
    EXPECT_EQ(inizio().windowTitle(), Inizio::Versione());
  }

  switch (caso.esito) {
    case Esito::NullaCambiato:
    case Esito::FileTenuto:
    case Esito::CancellazioneFallita:
      EXPECT_EQ(LeggiByte(fileGruvo()), primaDelComando);
      break;
    case Esito::Rigenerato:
      EXPECT_EQ(LeggiByte(fileGruvo()), fileBase());
      break;
    // Where the fault struck decides what is left at the path: nothing after a half-done write,
    // the folder when one stood in the way.
    case Esito::ScritturaFallita:
      // No part of the new list is left anywhere.
      if (caso.guasto == Guasto::ScritturaAMeta)
        EXPECT_FALSE(QFileInfo::exists(fileGruvo()));
      else
        EXPECT_TRUE(QFileInfo(fileGruvo()).isDir());
      // Only files directly in the test folder are listed, so a leftover partial file would show
      // up, while dentro.txt inside the swapped folder does not count.
      EXPECT_TRUE(QDir(c.dir.path()).entryList(QDir::Files).isEmpty());
      break;
  }
}

// No name generator is given, so GoogleTest numbers the cases and the name appears beside the
// number through PrintTo.
INSTANTIATE_TEST_SUITE_P(
    Inizio, Rigenera,
    ::testing::Values(CasoRigenera{"AnnullaAllaPrima", Prima::AMano, Risposta::Annulla,
                                   std::nullopt, Guasto::Nessuno, Esito::NullaCambiato},
                      CasoRigenera{"OkPoiAnnulla", Prima::AMano, Risposta::Ok, Risposta::Annulla,
                                   Guasto::Nessuno, Esito::FileTenuto},
                      CasoRigenera{"OkOk", Prima::AMano, Risposta::Ok, Risposta::Ok,
                                   Guasto::Nessuno, Esito::Rigenerato},
                      CasoRigenera{"FileMancante", Prima::Mancante, Risposta::Ok, std::nullopt,
                                   Guasto::Nessuno, Esito::Rigenerato},
                      CasoRigenera{"AnnullaAllaPrimaFileMancante", Prima::Mancante,
                                   Risposta::Annulla, std::nullopt, Guasto::Nessuno,
                                   Esito::NullaCambiato},
                      // A folder where the file should be: the list cannot be written.
                      CasoRigenera{"CartellaAlPosto", Prima::Cartella, Risposta::Ok, std::nullopt,
                                   Guasto::Nessuno, Esito::ScritturaFallita},
                      CasoRigenera{"CancellazioneFallita", Prima::AMano, Risposta::Ok, Risposta::Ok,
                                   Guasto::CartellaAlPosto, Esito::ScritturaFallita},
                      CasoRigenera{"CancellazioneRifiutata", Prima::AMano, Risposta::Ok,
                                   Risposta::Ok, Guasto::CancellazioneRifiutata,
                                   Esito::CancellazioneFallita},
                      CasoRigenera{"ScritturaAMeta", Prima::AMano, Risposta::Ok, Risposta::Ok,
                                   Guasto::ScritturaAMeta, Esito::ScritturaFallita},
                      CasoRigenera{"ScritturaAMetaFileMancante", Prima::Mancante, Risposta::Ok,
                                   std::nullopt, Guasto::ScritturaAMeta, Esito::ScritturaFallita}));

// A double-click opens the report with its program; whatever that gives, nothing else follows.
struct CasoApertura {
  const char* nome;
  // What the fake opener answers; it decides which dialog, if any, the test queues.
  ApertureFile::Esito esito;
  // Read only when no program is associated; nothing here means that the choice of a program was
  // cancelled.
  std::optional<QString> programmaScelto;
  // When true, programmaScelto must be set, because the check dereferences it.
  bool avviato;
};

void PrintTo(const CasoApertura& caso, std::ostream* os) { *os << caso.nome; }

class ApreReport : public ProvaInizio, public ::testing::WithParamInterface<CasoApertura> {};

TEST_P(ApreReport, DoppioClicPassaIlPercorso) {
  const CasoApertura& caso = GetParam();
  // Two reports are needed so that the clicked row is not the only one: opening the wrong row
  // would give alfa.txt and fail the test.
  c.scrivi(QStringLiteral("Liste_errori/alfa.txt"), "a");
  c.scrivi(QStringLiteral("Liste_errori/beta.txt"), "b");
  inizio().mostra();
  aperture.esito = caso.esito;
  const QString percorso = cartellaErrori() + "/beta.txt";
  if (caso.esito == ApertureFile::Esito::NessunProgramma)
    dialoghi.attendiSceltaProgramma(percorso, caso.programmaScelto);
  if (caso.esito == ApertureFile::Esito::Mancante)
    dialoghi.attendiMessaggio(
        QStringLiteral("Impossibile trovare o lanciare il programma associato .... "),
        Icona::Esclamazione, Pulsanti::Ok);

  auto* elenco = inizio().findChild<QListView*>(QStringLiteral("File1"));
  // Rows count from 0, so row 1 is beta.txt. The clicks go to the viewport, since that is the
  // widget on which an item view receives its mouse events.
  const QRect riga = rettangoloRiga(elenco, 1);
  // A real double-click: the first click selects, the second comes as a double-click.
  QTest::mouseClick(elenco->viewport(), Qt::LeftButton, {}, riga.center());
  QTest::mouseDClick(elenco->viewport(), Qt::LeftButton, {}, riga.center());

  // The list must hold exactly one path: the first, single click opens nothing and the
  // double-click opens once.
  EXPECT_EQ(aperture.aperti, QStringList{percorso});
  if (caso.avviato) {
    // The start is recorded as program, bar and path, for example "/usr/bin/leggi|" followed by
    // the full path of beta.txt.
    EXPECT_EQ(aperture.avviati, QStringList{*caso.programmaScelto + '|' + percorso});
  } else {
    EXPECT_TRUE(aperture.avviati.isEmpty());
  }
  EXPECT_TRUE(inizio().isVisible());
  EXPECT_FALSE(fine.richiesta());
}

INSTANTIATE_TEST_SUITE_P(
    Inizio, ApreReport,
    ::testing::Values(
        CasoApertura{"Aperto", ApertureFile::Esito::Aperto, std::nullopt, false},
        CasoApertura{"SceltoUnProgramma", ApertureFile::Esito::NessunProgramma,
                     QStringLiteral("/usr/bin/leggi"), true},
        CasoApertura{"SceltaAnnullata", ApertureFile::Esito::NessunProgramma, std::nullopt, false},
        CasoApertura{"Mancante", ApertureFile::Esito::Mancante, std::nullopt, false}));

TEST_F(ProvaInizio, ModificaListaGruvoApreLEditorEPoiAvvisaOgniVolta) {
  int volteEditore = 0;
  // Set before the window is shown, because the button's enabled state is settled at that moment.
  inizio().apriEditoreGruvo = [&] {
    // Counted before the check, so at the first opening the counter is 1 and no message may have
    // been seen, and at the second it is 2 and one message has.
    ++volteEditore;
    // The message comes once the editor has closed.
    EXPECT_EQ(dialoghi.visti.size(), volteEditore - 1);
  };
  inizio().mostra();
  auto* command3 = inizio().findChild<QPushButton*>(QStringLiteral("Command3"));
  ASSERT_TRUE(command3->isEnabled());
  // The second round shows that the notice is repeated at each use and not given only once.
  for (int volta = 1; volta <= 2; ++volta) {
    dialoghi.attendiMessaggio(
        QStringLiteral("Se sono state fatte modifiche...\r\nChiudere e riavviare il programma"),
        Icona::Informazione, Pulsanti::Ok);
    clic(command3);
    dialoghi.verificaFinito();
    EXPECT_EQ(volteEditore, volta);
  }
  EXPECT_TRUE(inizio().isVisible());
  EXPECT_FALSE(fine.richiesta());
}

TEST_F(ProvaInizio, ModificaListaGruvoSenzaEditoreDisabilitata) {
  inizio().mostra();
  auto* command3 = inizio().findChild<QPushButton*>(QStringLiteral("Command3"));
  EXPECT_FALSE(command3->isEnabled());
  clic(command3);
  // The disabled button already swallows the click, so the handler is also called directly: it
  // must do nothing by itself when no editor is set.
  inizio().Command3_Click();
  EXPECT_TRUE(dialoghi.visti.isEmpty());

  // Given later, the editor is offered the next time the window shows.
  bool aperto = false;
  inizio().apriEditoreGruvo = [&] { aperto = true; };
  inizio().hide();
  inizio().mostra();
  EXPECT_TRUE(command3->isEnabled());
  dialoghi.attendiMessaggio(
      QStringLiteral("Se sono state fatte modifiche...\r\nChiudere e riavviare il programma"),
      Icona::Informazione, Pulsanti::Ok);
  clic(command3);
  EXPECT_TRUE(aperto);
}

// "Chiudi" and the close box unload the window; with no other window that ends the run.
struct CasoChiudi {
  const char* nome;
  bool pulsante;  // "Chiudi"; else the close box
};

void PrintTo(const CasoChiudi& caso, std::ostream* os) { *os << caso.nome; }

class ChiudeLaFinestra : public ProvaInizio, public ::testing::WithParamInterface<CasoChiudi> {};

TEST_P(ChiudeLaFinestra, ScaricaEFinisceConLUltima) {
  bool ultima = false;
  // Stands in for what happens when the last window closes, so the test can observe it without
  // ending its own process.
  registro.allaChiusuraUltima = [&] { ultima = true; };
  inizio().mostra();
  if (GetParam().pulsante)
    clic(inizio().findChild<QPushButton*>(QStringLiteral("Command2")));
  else
    inizio().close();
  // Being hidden is not enough: the window must also count as unloaded, which hide() alone would
  // not prove.
  EXPECT_FALSE(inizio().caricata());
  EXPECT_FALSE(inizio().isVisible());
  // The notice may arrive through the event queue, so events are processed until it comes, at most
  // ten times so that a missing notice fails the test instead of hanging it.
  for (int i = 0; i < 10 && !ultima; ++i) QCoreApplication::processEvents();
  EXPECT_TRUE(ultima);
  // The run ends because no window is left, not through an explicit request to end the program.
  EXPECT_FALSE(fine.richiesta());
  EXPECT_TRUE(dialoghi.visti.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Inizio, ChiudeLaFinestra,
                         ::testing::Values(CasoChiudi{"Chiudi", true},
                                           CasoChiudi{"CasellaDiChiusura", false}));
