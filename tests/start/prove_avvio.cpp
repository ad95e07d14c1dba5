/*
 * Drives the start window over a temporary program folder and checks what start-up leaves on disk,
 * in the shared Programma, on screen and in the scripted boxes. The fixture hands over the window
 * unloaded, so each test first prepares its files, locks, faults and expected messages, and only
 * then calls carica() or mostra(). Showing an unloaded window loads it, while showing one that was
 * merely hidden does not load it again. The lock on a second copy is checked from both sides, by
 * holding it before start-up and by trying to take it afterwards.
 */
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QPushButton>

#include "platform/controlli.h"
#include "platform/copia_unica.h"
#include "prova_inizio.h"
#include "reference_data/generatore.h"
#include "reference_data/lista_base.h"
#include "store/operazioni_file.h"
#include "store/percorsi.h"
#include "support/guasti_file.h"

namespace {
using Icona = Dialoghi::Icona;
using Pulsanti = Dialoghi::Pulsanti;

// Resolves symbolic links, so that two spellings of one folder compare equal. It gives an empty
// string for a path that does not exist.
QString canonico(const QString& cartella) { return QFileInfo(cartella).canonicalFilePath(); }
}  // namespace

TEST_F(ProvaInizio, PrimoAvvioCreaLaCartellaScriveLaListaBaseELaLegge) {
  // Start values that differ from what start-up must set.
  prog().IndiceLista = 7;
  prog().SincroLista = true;
  prog().Interattivo = false;
  prog().ACapo = prog().SepCampi = prog().Spazio = prog().SepDecimale = QStringLiteral("x");
  // Start-up must move the current folder itself, so the test begins somewhere else. The fixture's
  // destructor puts the first folder back before the temporary one is removed.
  QDir::setCurrent(QDir::tempPath());

  inizio().carica();

  EXPECT_TRUE(QFileInfo(cartellaErrori()).isDir());
  // The report folder has only just been made, so its list has nothing to show.
  EXPECT_EQ(inizio().File1().conteggio(), 0);
  EXPECT_EQ(prog().CartellaErrori, cartellaErrori());
  EXPECT_EQ(prog().FileListaGruvo, fileGruvo());
  EXPECT_EQ(prog().FileListaCommissionario, c.percorso(QStringLiteral("_2020_Descri32.txt")));
  EXPECT_EQ(canonico(QDir::currentPath()), canonico(c.dir.path()));

  // Compared byte for byte with a file generated in a separate folder, so separators and line ends
  // count too.
  EXPECT_EQ(LeggiByte(fileGruvo()), fileBase());
  // Stops the test on a wrong count, because the next checks read the first and last records.
  // Records count from 1 here, while the built-in list counts from 0: record 1 is front() and
  // record conta() is back().
  ASSERT_EQ(prog().ListaGruvo.conta(), static_cast<int>(ListaBase().size()));
  EXPECT_EQ(prog().ListaGruvo.campo(CodiceALFA, 1), ListaBase().front()[CodiceALFA]);
  EXPECT_EQ(prog().ListaGruvo.campo(CodiceALFA, prog().ListaGruvo.conta()),
            ListaBase().back()[CodiceALFA]);
  // The index answers with a record number from 1, and 0 means not found.
  EXPECT_GT(prog().IndiceGruvo.primo(prog().ListaGruvo, ListaBase().back()[CodiceALFA]), 0);
  // The agent's list waits for "Inizio".
  EXPECT_FALSE(c.esiste(QStringLiteral("_2020_Descri32.txt")));
  EXPECT_EQ(prog().ListaCommissionario.conta(), 0);

  EXPECT_EQ(prog().IndiceLista, 0);
  EXPECT_FALSE(prog().SincroLista);
  EXPECT_TRUE(prog().Interattivo);
  EXPECT_EQ(prog().ACapo, QStringLiteral("\r\n"));
  EXPECT_EQ(prog().SepCampi, QStringLiteral("\t"));
  EXPECT_EQ(prog().Spazio, QStringLiteral(" "));
  EXPECT_EQ(prog().SepDecimale, SeparatoreDecimale());
  EXPECT_EQ(prog().CartellaWin, CartellaWindows());

  EXPECT_FALSE(fine.richiesta());
  // No override cursor left means that each wait cursor set during start-up was also taken off.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(dialoghi.visti.isEmpty());
}

TEST_F(ProvaInizio, FinestraTestiEPulsanti) {
  // Showing the window loads it, and the title and label texts checked below are there only after
  // that.
  inizio().mostra();
  Inizio& f = inizio();
  EXPECT_EQ(f.windowTitle(),
            QStringLiteral("Versione 1.32 del 7 Settembre 2023 - per Win da XP a 10 (contiene i "
                           "codici da 031 a 034)"));
  EXPECT_EQ(f.frameGeometry().size(), QSize(665, 249));  // the outer size, frame included
  // Equal minimum and maximum sizes keep the user from resizing the window.
  EXPECT_EQ(f.minimumSize(), f.maximumSize());
  EXPECT_FALSE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);

  auto* label1 = f.findChild<QLabel*>(QStringLiteral("Label1"));
  ASSERT_NE(label1, nullptr);
  EXPECT_EQ(label1->text(),
            QStringLiteral("Programma per la verifica e la modifica delle liste delle descrizioni "
                           "delle specie.\r\nModifica la lista del commissionario.\r\nModifica la "
                           "lista di riferimento Gruvo (rev.11 e successive).\r\nQuesta versione "
                           "contiene i codici da 031 a 034 e Liocorno\r\n"));
  EXPECT_TRUE(label1->font().bold());
  EXPECT_DOUBLE_EQ(label1->font().pointSizeF(), 9.75);
  EXPECT_TRUE(label1->alignment() & Qt::AlignHCenter);

  auto* label2 = f.findChild<QLabel*>(QStringLiteral("Label2"));
  ASSERT_NE(label2, nullptr);
  EXPECT_EQ(label2->text(), cartellaErrori());
  EXPECT_EQ(label2->accessibleDescription(), QStringLiteral("Label2"));
  auto* file1 = f.findChild<QListView*>(QStringLiteral("File1"));
  ASSERT_NE(file1, nullptr);
  EXPECT_EQ(file1->accessibleName(), QStringLiteral("File1"));

  struct Atteso {
    const char* nome;
    QString testo;
    QString suggerimento;
  };
  const Atteso pulsanti[] = {
      {"Command4", "Rigenera Lista UfficialeGruvo",
       "Se necessario (per esempio se questa è una nuova versione del programma)"},
      {"Command3", "Modifica Lista UfficialeGruvo",
       "Se sono state aggiunte o modificate specie..."},
      {"Command1", "Inizio", ""},
      {"Command2", "Chiudi", ""},
  };
  // One row, left to right in this order.
  int xPrecedente = -1, y = -1;
  // Each button is compared with the one before it. With xPrecedente at -1 the first passes at any
  // x from 0 up, and with y at -1 it only records its row, which the other three must then share.
  for (const Atteso& a : pulsanti) {
    auto* p = f.findChild<QPushButton*>(QString::fromLatin1(a.nome));
    ASSERT_NE(p, nullptr) << a.nome;
    EXPECT_EQ(p->text(), a.testo) << a.nome;
    EXPECT_EQ(p->toolTip(), a.suggerimento) << a.nome;
    EXPECT_GT(p->x(), xPrecedente) << a.nome;
    if (y >= 0) {
      EXPECT_EQ(p->y(), y) << a.nome;
    }
    xPrecedente = p->x();
    y = p->y();
    EXPECT_GT(p->y(), label1->y()) << a.nome;
    EXPECT_LT(p->y(), label2->y()) << a.nome;
  }
  EXPECT_LT(label2->y(), file1->y());
}

// Of the six entries made here only two may be listed: the others have another extension, a
// further suffix, a leading dot, or are a folder in spite of the .txt name.
TEST_F(ProvaInizio, ElencoReportSoloTxtOrdinariComeAllAvvio) {
  c.scrivi(QStringLiteral("Liste_errori/Zeta.txt"), "z");
  c.scrivi(QStringLiteral("Liste_errori/alfa.txt"), "a");
  c.scrivi(QStringLiteral("Liste_errori/alfa.xls"), "a");
  c.scrivi(QStringLiteral("Liste_errori/note.txt.bak"), "n");
  c.scrivi(QStringLiteral("Liste_errori/.nascosto.txt"), "h");
  QDir().mkpath(c.percorso(QStringLiteral("Liste_errori/cartella.txt")));

  inizio().mostra();
  // The order ignores case: by plain character codes "Zeta.txt" would come first, since Z is 90
  // and a is 97.
  const QStringList attese{QStringLiteral("alfa.txt"), QStringLiteral("Zeta.txt")};
  EXPECT_EQ(inizio().File1().righe(), attese);
  auto* file1 = inizio().findChild<QListView*>(QStringLiteral("File1"));
  ASSERT_EQ(file1->model()->rowCount(), 2);
  // Model rows count from 0, so row 1 is the second name.
  EXPECT_EQ(file1->model()->index(1, 0).data().toString(), QStringLiteral("Zeta.txt"));

  // A report written during the run waits for the next start.
  c.scrivi(QStringLiteral("Liste_errori/nuovo.txt"), "n");
  // Hiding does not unload, so this second showing keeps the list read at the first one.
  inizio().hide();
  inizio().mostra();
  EXPECT_EQ(inizio().File1().righe(), attese);
}

// A reference file that is there is read as it is and never rewritten at start-up.
struct GruvoPresente {
  const char* nome;
  QByteArray dati;
};

// Lets GoogleTest print the case by its name instead of dumping the bytes of the structure.
void PrintTo(const GruvoPresente& caso, std::ostream* os) { *os << caso.nome; }

class ListaGruvoPresente : public ProvaInizio,
                           public ::testing::WithParamInterface<GruvoPresente> {};

TEST_P(ListaGruvoPresente, LettaSenzaRiscriverla) {
  const QByteArray dati = GetParam().dati;
  c.scrivi(QStringLiteral("_2020_Descri32_Gruvo.txt"), dati);
  inizio().carica();
  EXPECT_EQ(LeggiByte(fileGruvo()), dati);
  // The last record has no line end, so the records are one more than the separators: the
  // hand-edited file has one "\r\n" and gives 2. The empty file is the exception and gives 0, not
  // 1.
  EXPECT_EQ(prog().ListaGruvo.conta(), dati.isEmpty() ? 0 : dati.count("\r\n") + 1);
  // Holds only for the hand-edited case. Its second line has empty fields between tabs, and
  // reading MUS as the ALFA code shows that they keep their places.
  if (prog().ListaGruvo.conta() == 2) {
    EXPECT_EQ(prog().ListaGruvo.campo(DescrizionePersonalizzata, 2),
              QStringLiteral("Mitilo a mano"));
    EXPECT_EQ(prog().ListaGruvo.campo(CodiceALFA, 2), QStringLiteral("MUS"));
  }
  EXPECT_FALSE(fine.richiesta());
}

// The empty file matters because it exists: start-up must take it as a list with no records, not
// as a missing file to be generated.
INSTANTIATE_TEST_SUITE_P(
    Inizio, ListaGruvoPresente,
    ::testing::Values(GruvoPresente{"Vuoto", QByteArray()},
                      GruvoPresente{
                          "ModificatoAMano",
                          QByteArray("10\tOrata\tSparus aurata\tPesce\t12\tOrata\t123\tSBG\r\n"
                                     "4\tMitilo a mano\tMytilus\tMollusco\t\tCozza\t\tMUS")}));

// A reference file that cannot be written: start-up goes on, with an empty list and no box.
TEST_F(ProvaInizio, ListaGruvoNonScrivibileAllAvvioSiProsegue) {
  // A folder standing at the file's path makes the writing fail for any user, root included, which
  // permissions alone would not do.
  QDir().mkpath(fileGruvo());
  // The failure is told, and start-up goes on.
  dialoghi.attendiMessaggio("Impossibile scrivere il file:\r\n" + fileGruvo(), Icona::Esclamazione,
                            Pulsanti::Ok);
  inizio().mostra();
  dialoghi.verificaFinito();
  EXPECT_EQ(prog().ListaGruvo.conta(), 0);
  // The obstacle is still there: start-up did not clear it away to make room for the file.
  EXPECT_TRUE(QFileInfo(fileGruvo()).isDir());
  EXPECT_TRUE(inizio().isVisible());
  EXPECT_FALSE(fine.richiesta());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

struct SecondaCopia {
  const char* nome;
  const char* messaggio;
};

void PrintTo(const SecondaCopia& caso, std::ostream* os) { *os << caso.nome; }

class CopiaGiaAttiva : public ProvaInizio, public ::testing::WithParamInterface<SecondaCopia> {};

TEST_P(CopiaGiaAttiva, RifiutataENullaAltroFatto) {
  prog().NomeProgramma = QString::fromLatin1(GetParam().nome);
  // Takes the lock on the same folder and name that start-up will use, and holds it until the test
  // ends.
  CopiaUnica prima(c.percorso(prog().NomeProgramma));
  ASSERT_TRUE(prima.acquisisci());
  QDir::setCurrent(QDir::tempPath());
  // Read back instead of reusing tempPath(), since the system may spell the same folder
  // differently.
  const QString corrente = QDir::currentPath();

  dialoghi.attendiMessaggio(QString::fromLatin1(GetParam().messaggio), Icona::Esclamazione,
                            Pulsanti::Ok);
  inizio().carica();

  EXPECT_EQ(fine.volte, 1);
  EXPECT_FALSE(c.esiste(QStringLiteral("Liste_errori")));
  EXPECT_FALSE(c.esiste(QStringLiteral("_2020_Descri32_Gruvo.txt")));
  // The paths, the list, the title and the current folder are all untouched, so the refusal comes
  // before any of them is set.
  EXPECT_TRUE(prog().FileListaGruvo.isEmpty());
  EXPECT_EQ(prog().ListaGruvo.conta(), 0);
  EXPECT_TRUE(inizio().windowTitle().isEmpty());
  EXPECT_EQ(QDir::currentPath(), corrente);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The two names show how the message is built: "descrizioni" gains ".exe", while "Descri32.exe"
// already ends with it and does not get a second one.
INSTANTIATE_TEST_SUITE_P(
    Inizio, CopiaGiaAttiva,
    ::testing::Values(SecondaCopia{"descrizioni",
                                   "descrizioni.exe  gia' attivo...! (aprire un altro programma "
                                   "da una cartella diversa)"},
                      SecondaCopia{"Descri32.exe",
                                   "Descri32.exe  gia' attivo...! (aprire un altro programma "
                                   "da una cartella diversa)"}));

TEST_F(ProvaInizio, CopiaUnicaTenutaFinoAlRilascio) {
  // A copy of the program in another folder is another program: it runs.
  CartellaProva altrove;
  // Same program name but another folder, so this lock must not stand in the way of the one
  // start-up takes.
  CopiaUnica altra(altrove.percorso(QStringLiteral("descrizioni")));
  ASSERT_TRUE(altra.acquisisci());

  inizio().carica();
  EXPECT_FALSE(fine.richiesta());
  // The same object tries twice: refused while the window holds the lock, accepted once it is
  // released.
  CopiaUnica seconda(c.percorso(QStringLiteral("descrizioni")));
  EXPECT_FALSE(seconda.acquisisci());
  // What the program does right before it leaves.
  inizio().RilasciaCopiaUnica();
  EXPECT_TRUE(seconda.acquisisci());
}

TEST_F(ProvaInizio, RicaricataNonECopiaSeconda) {
  inizio().carica();
  // A real unload, so the next showing runs start-up again in the same process and must not take
  // its own earlier lock for another copy's.
  ASSERT_TRUE(inizio().scarica());
  inizio().mostra();
  EXPECT_TRUE(inizio().isVisible());
  EXPECT_FALSE(fine.richiesta());
  EXPECT_TRUE(dialoghi.visti.isEmpty());
}

// A first start whose writing of the built-in list fails half way: the failure is told, no part
// of the list is left at its path, and start-up goes on.
TEST_F(ProvaInizio, PrimoAvvioConScritturaFallitaAMetaNonLasciaUnaListaParziale) {
  GuastiFile guasti;
  ScritturaAMeta(guasti.op);
  dialoghi.attendiMessaggio("Impossibile scrivere il file:\r\n" + fileGruvo(), Icona::Esclamazione,
                            Pulsanti::Ok);
  // The message comes with the arrow back.
  dialoghi.dopo = "Impossibile scrivere il file:\r\n" + fileGruvo();
  // Starts false, so the test also fails if the action never runs.
  bool frecciaAlMessaggio = false;
  // Runs right after the box with the text in dopo has answered, so it sees the cursor as it was
  // while the message was up.
  dialoghi.azione = [&] { frecciaAlMessaggio = QGuiApplication::overrideCursor() == nullptr; };
  inizio().mostra();
  dialoghi.verificaFinito();
  EXPECT_TRUE(frecciaAlMessaggio);
  EXPECT_FALSE(QFileInfo::exists(fileGruvo()));
  EXPECT_TRUE(QDir(c.dir.path()).entryList(QDir::Files).isEmpty());
  EXPECT_EQ(prog().ListaGruvo.conta(), 0);
  EXPECT_TRUE(inizio().isVisible());
  EXPECT_FALSE(fine.richiesta());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // The next start finds no file and writes it whole.
  OperazioniInUso() = OperazioniDiSistema();
  // The unload is needed for the second start: showing a window that is still loaded would not try
  // the writing again.
  ASSERT_TRUE(inizio().scarica());
  inizio().mostra();
  EXPECT_EQ(LeggiByte(fileGruvo()), fileBase());
}

// What saves killed before their rename left beside the two lists goes at start; the user's own
// copies beside them stay, byte for byte.
TEST_F(ProvaInizio, AllAvvioVannoViaGliAvanziDeiSalvataggi) {
  // One leftover for each list: a dot, the list's file name, ".salvataggio-" and six characters.
  const QStringList avanzi = {QStringLiteral("._2020_Descri32.txt.salvataggio-xKqW9A"),
                              QStringLiteral("._2020_Descri32_Gruvo.txt.salvataggio-PoiUyT")};
  // The last two are near misses: one has the right form but belongs to another file name, the
  // other has a matching name but lies in the report folder, not beside the list.
  const QStringList restano = {QStringLiteral("_2020_Descri32.txt"),
                               QStringLiteral("_2020_Descri32.txt.giugno"),
                               QStringLiteral("_2020_Descri32.txt.backup"),
                               QStringLiteral("_2020_Descri32.txt.BACKUP"),
                               QStringLiteral("_2020_Descri32.txt.bak"),
                               QStringLiteral("_2020_Descri32_Gruvo.txt"),
                               QStringLiteral("_2020_Descri32_Gruvo.txt.maggio"),
                               QStringLiteral("._descri32.txt.salvataggio-xKqWzA"),
                               QStringLiteral("Liste_errori/._2020_Descri32.txt.salvataggio-xKqWzA")};
  // Each file holds its own name, so a file overwritten with another's content would show up
  // below.
  for (const QString& nome : avanzi + restano) c.scrivi(nome, "10\t" + nome.toUtf8() + "\r\n");
  inizio().carica();
  for (const QString& nome : avanzi) EXPECT_FALSE(c.esiste(nome)) << nome.toStdString();
  for (const QString& nome : restano)
    EXPECT_EQ(c.leggi(nome), "10\t" + nome.toUtf8() + "\r\n") << nome.toStdString();
}

// A copy killed while it wrote its lock left it empty: the next start runs, and holds the lock.
TEST_F(ProvaInizio, BloccoVuotoDiUnaCopiaUccisaNonFermaLAvvio) {
  const QString programma = c.percorso(prog().NomeProgramma);
  {
    // Used only to learn where the lock file is. Opening that file for writing leaves it at zero
    // bytes, and the block ends before start-up so that nothing here keeps it open.
    CopiaUnica morta(programma);
    QFile f(morta.file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  inizio().carica();
  EXPECT_FALSE(fine.richiesta());
  EXPECT_TRUE(dialoghi.visti.isEmpty());
  EXPECT_EQ(prog().ListaGruvo.conta(), static_cast<int>(ListaBase().size()));
  CopiaUnica seconda(programma);
  // Start-up must really have taken the lock, not just passed over the empty file, so another copy
  // is refused until the release.
  EXPECT_FALSE(seconda.acquisisci());
  inizio().RilasciaCopiaUnica();
  EXPECT_TRUE(seconda.acquisisci());
}
