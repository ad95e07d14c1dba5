// The stand-ins for the system: opening files, the single copy, the end of the program, and
// the boxes both real and scripted.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QDialog>
#include <QFile>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <cstdio>

#include "platform/apertura_file.h"
#include "platform/copia_unica.h"
#include "platform/dialoghi_qt.h"
#include "platform/fine_programma.h"
#include "platform/finestra_utili.h"
#include "platform/traduzioni.h"
#include "store/percorsi.h"
#include "support/dialoghi_finti.h"

namespace {
// A folder of small programs that stand for xdg-mime and xdg-open, put first on PATH.
class SistemaFinto : public ::testing::Test {
 protected:
  void SetUp() override {
    // Kept before the overwrite because the environment belongs to the whole process: without the
    // restore in TearDown, later tests would run with the fixture's PATH.
    percorsoPrima_ = qgetenv("PATH");
    // PATH becomes this folder alone, so a program that the test did not write there is not found
    // by name, even if the machine has it. For the same reason the scripts call /bin/sleep by its
    // full path.
    qputenv("PATH", cartella.path().toLocal8Bit());
  }
  void TearDown() override { qputenv("PATH", percorsoPrima_); }
  void programma(const QString& nome, const QByteArray& corpo) const {
    QFile f(cartella.filePath(nome));
    // ASSERT_TRUE returns from this helper only, which is why it must be void; the calling test
    // records the failure and goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + corpo);
    // Closed before anything can start it: this flushes the script, and Linux refuses to execute a
    // file still open for writing.
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  // What a started program wrote, once it has written it.
  QByteArray attendi(const QString& nome) const {
    // The file can exist while it is still being written, so its presence is not enough: only a
    // content ending in the line "fine" counts as complete. Each round opens the file again and
    // reads it from the start, for at most five seconds.
    QElapsedTimer t;
    t.start();
    QFile f(cartella.filePath(nome));
    while (t.elapsed() < 5000) {
      if (f.exists() && f.open(QIODevice::ReadOnly)) {
        const QByteArray b = f.readAll();
        if (b.endsWith("fine\n")) return b;
        f.close();
      }
      QTest::qWait(20);
    }
    // Equal to none of the expected contents, so a timeout shows up as a failed comparison in the
    // calling test.
    return "<nothing>";
  }
  // A program that writes how many arguments it got and the first one (PATH holds no tools).
  QByteArray registraArgomenti(const QString& nome) const {
    // The single quotes keep the path one word for the shell that runs the script.
    const QByteArray out = "'" + cartella.filePath(nome).toLocal8Bit() + "'";
    // printf repeats its format for each argument, so the three values give three lines: started
    // with the one argument "/d/a b.txt", the script writes "1", "/d/a b.txt" and "fine". Split at
    // the blank, the same path would give "2" and "/d/a".
    return "printf '%s\\n' \"$#\" \"$1\" fine > " + out + "\n";
  }
  QString file(const QString& nome) const {
    QFile f(dati.filePath(nome));
    if (f.open(QIODevice::WriteOnly)) f.write("x");
    return dati.filePath(nome);
  }
  // Programs and data files live in separate folders, so a file made by file() never lies on PATH.
  // Each test gets its own pair, removed with the fixture.
  QTemporaryDir cartella, dati;
  ApertureFileSistema sistema;

 private:
  QByteArray percorsoPrima_;
};

// Answers by the second argument: a type for "filetype", a program for "default". Tests that need
// the query to succeed write this as their xdg-mime.
const QByteArray kMimeConProgramma =
    "case \"$2\" in filetype) echo text/plain;; default) echo editor.desktop;; esac\n";

TEST_F(SistemaFinto, FileMancante) {
  // Both programs are in place and would succeed, so the result can come only from the file that
  // is not there.
  programma("xdg-mime", kMimeConProgramma);
  programma("xdg-open", "exit 0\n");
  EXPECT_EQ(sistema.apri(dati.filePath("manca.txt")), ApertureFile::Esito::Mancante);
}

TEST_F(SistemaFinto, SenzaXdgOpenNessunProgramma) {
  EXPECT_EQ(sistema.apri(file("a.txt")), ApertureFile::Esito::NessunProgramma);
}

TEST_F(SistemaFinto, TipoSenzaProgrammaAssociato) {
  // The type is known but the "default" query prints nothing, and the script ends with code 4
  // whatever it was asked.
  programma("xdg-mime", "case \"$2\" in filetype) echo application/x-ignoto;; esac\nexit 4\n");
  programma("xdg-open", "echo aperto > '" + cartella.filePath("aperto").toLocal8Bit() + "'\n");
  EXPECT_EQ(sistema.apri(file("a.ignoto")), ApertureFile::Esito::NessunProgramma);
  // The fake xdg-open leaves this file when it runs; its absence shows that the lack of an
  // associated program was settled before the opener was started.
  EXPECT_FALSE(QFile::exists(cartella.filePath("aperto")));
}

TEST_F(SistemaFinto, ApertoConXdgOpenIlFileComeUnSoloArgomento) {
  programma("xdg-mime", kMimeConProgramma);
  programma("xdg-open", registraArgomenti("aperto"));
  // A shell would cut this name at the semicolon and the blanks and expand $spazi; the expected
  // count of 1 and the unchanged path show that none of this happens.
  const QString f = file("Lista; con $spazi.txt");
  EXPECT_EQ(sistema.apri(f), ApertureFile::Esito::Aperto);
  EXPECT_EQ(attendi("aperto"), "1\n" + f.toLocal8Bit() + "\nfine\n");
}

TEST_F(SistemaFinto, AvviaIlProgrammaSceltoSenzaShell) {
  programma("scelto", registraArgomenti("avviato"));
  const QString f = file("a `b` 'c'.txt");
  EXPECT_TRUE(sistema.avvia(cartella.filePath("scelto"), f));
  // avvia reports only that the program started, so what it wrote has to be waited for.
  EXPECT_EQ(attendi("avviato"), "1\n" + f.toLocal8Bit() + "\nfine\n");
  EXPECT_FALSE(sistema.avvia(cartella.filePath("non-esiste"), f));
  EXPECT_FALSE(sistema.avvia(QString(), f));
}

// An xdg-open that cannot open the file says so with its exit code: the user is told.
TEST_F(SistemaFinto, XdgOpenCheFallisceDaIlMessaggio) {
  programma("xdg-mime", kMimeConProgramma);
  programma("xdg-open", "exit 4\n");
  const QString f = file("a.txt");
  EXPECT_EQ(sistema.apri(f), ApertureFile::Esito::Errore);
  DialoghiFinti d;
  d.attendiMessaggio(QStringLiteral("Impossibile trovare o lanciare il programma associato .... "),
                     Dialoghi::Icona::Esclamazione, Dialoghi::Pulsanti::Ok);
  // Hides the fixture's folder of the same name from here to the end of the test.
  QString cartella;
  EXPECT_EQ(ApriConProgramma(sistema, d, f, cartella), 1);
  d.verificaFinito();
}

// Without a desktop of its own xdg-open waits for the program it started: still running after
// the wait, it has opened the file.
TEST_F(SistemaFinto, XdgOpenAncoraInCorsoHaAperto) {
  programma("xdg-mime", kMimeConProgramma);
  programma("xdg-open", "echo fine > '" + cartella.filePath("partito").toLocal8Bit() +
                            "'\n/bin/sleep 3\nexit 1\n");
  // The 200 ms wait must stay well below the script's three seconds of sleep; if the script ended
  // first, its exit code 1 would be seen and the result would no longer be Aperto.
  ApertureFileSistema breve(200);
  EXPECT_EQ(breve.apri(file("a.txt")), ApertureFile::Esito::Aperto);
  EXPECT_EQ(attendi("partito"), "fine\n");
}

// While the queries and the opener run, the event loop goes on: the windows repaint.
TEST_F(SistemaFinto, LeAttesePassanoPerIlCicloDegliEventi) {
  programma("xdg-mime", "/bin/sleep 0.3\n" + kMimeConProgramma);
  programma("xdg-open", "/bin/sleep 0.3\nexit 0\n");
  int giri = 0;
  bool inCorso = false;
  QTimer orologio;
  // A timer fires only when an event loop turns, so a tick counted while inCorso is set proves
  // that apri itself kept one turning.
  QObject::connect(&orologio, &QTimer::timeout, [&] { giri += inCorso ? 1 : 0; });
  orologio.start(10);
  inCorso = true;
  EXPECT_EQ(sistema.apri(file("a.txt")), ApertureFile::Esito::Aperto);
  inCorso = false;
  EXPECT_GT(giri, 0);
}

TEST(CopiaUnica, UnaSolaCopiaPerFileDiProgramma) {
  // Declared before the three copies so that it is destroyed after them, while their locks may
  // still be held in it.
  QTemporaryDir blocchi;
  CopiaUnica prima("/opt/a/descrizioni", blocchi.path());
  CopiaUnica seconda("/opt/a/descrizioni", blocchi.path());
  CopiaUnica altrove("/opt/b/descrizioni", blocchi.path());
  EXPECT_TRUE(prima.acquisisci());
  EXPECT_TRUE(prima.acquisisci());  // asking again keeps it
  EXPECT_FALSE(seconda.acquisisci());
  EXPECT_TRUE(altrove.acquisisci());
  prima.rilascia();
  EXPECT_TRUE(seconda.acquisisci());
}

// Production leaves the process at once: the last word runs first, no destructor after it.
TEST(FineProgrammaDeathTest, EsceSubitoDopoLUltimaParola) {
  // This style runs the test binary again for the child instead of going on from a plain fork,
  // which is unreliable once the process has other threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Distruttore {
    ~Distruttore() { std::fputs("distrutto\n", stderr); }
  };
  // The "$" carries the check: the last word must be the end of stderr. Had the destructor of d
  // run, "distrutto" would follow it and the match would fail.
  EXPECT_EXIT(
      {
        Distruttore d;
        FineProgrammaReale fine([] { std::fputs("ultima parola\n", stderr); });
        fine.termina();
      },
      ::testing::ExitedWithCode(0), "ultima parola\n$");
  FineProgrammaRegistrata registrata;
  EXPECT_FALSE(registrata.richiesta());
  registrata.termina();
  EXPECT_TRUE(registrata.richiesta());
  EXPECT_EQ(registrata.volte, 1);
}

using I = Dialoghi::Icona;
using P = Dialoghi::Pulsanti;
using R = Dialoghi::Risposta;

TEST(DialoghiFinti, RispondeNellOrdineERegistra) {
  DialoghiFinti d;
  d.attendiMessaggio("a\r\nb", I::Domanda, P::OkAnnulla, R::Annulla)
      .attendiInput("Cerca:", QString("zeo"), QString("x"))
      .attendiInput("Ancora:", std::nullopt)
      .attendiSceltaProgramma("/f.txt", QString("/usr/bin/ed"));
  EXPECT_EQ(d.messaggio("a\r\nb", I::Domanda, P::OkAnnulla, {}), R::Annulla);
  EXPECT_EQ(d.inputBox("Cerca:", {}, "x"), QString("zeo"));
  EXPECT_EQ(d.inputBox("Ancora:", {}, "y"), std::nullopt);
  EXPECT_EQ(d.scegliProgramma("/f.txt"), QString("/usr/bin/ed"));
  EXPECT_TRUE(d.vuoto());
  // The record keeps what the program asked, with the default text "x", and not the scripted
  // answer "zeo".
  EXPECT_EQ(d.visti, QStringList({"messaggio|domanda|ok-annulla|a\r\nb", "input|Cerca:|x",
                                  "input|Ancora:|y", "programma|/f.txt"}));
}

TEST(DialoghiFinti, UnaFinestraAttesaCheNonVieneFallisce) {
  // The macro wants exactly one non-fatal failure containing the given text. Here nothing is
  // shown, so the failure comes from the destructor at the end of the inner block.
  EXPECT_NONFATAL_FAILURE(
      {
        DialoghiFinti d;
        d.attendiMessaggio("Tutto OK", I::Informazione, P::Ok);
      },
      "box expected but not shown: Tutto OK");
}

TEST(DialoghiFinti, UnaFinestraInattesaOSbagliataFallisce) {
  EXPECT_NONFATAL_FAILURE(
      {
        DialoghiFinti d;
        d.messaggio("sorpresa", I::Nessuna, P::Ok, {});
      },
      "unexpected message box: sorpresa");
  // Line ends are compared as passed, so "\r\n" and "\n" differ. A mismatched box still uses up
  // its expectation: otherwise the destructor would add a second failure and the macro would
  // reject the pair.
  EXPECT_NONFATAL_FAILURE(
      {
        DialoghiFinti d;
        d.attendiMessaggio("a\r\nb", I::Esclamazione, P::Ok);
        d.messaggio("a\nb", I::Esclamazione, P::Ok, {});
      },
      "mostra(testo)");
  EXPECT_NONFATAL_FAILURE(
      {
        DialoghiFinti d;
        d.attendiMessaggio("x", I::Esclamazione, P::Ok);
        d.messaggio("x", I::Informazione, P::Ok, {});
      },
      "esclamazione");
  // A box of another kind leaves the awaited input in the queue; the inputBox call then consumes
  // it, which keeps the count at one failure.
  EXPECT_NONFATAL_FAILURE(
      {
        DialoghiFinti d;
        d.attendiInput("Cerca:", QString("a"));
        d.messaggio("Cerca:", I::Nessuna, P::Ok, {});
        d.inputBox("Cerca:", {}, {});
      },
      "unexpected message box");
}

// The real boxes, answered the way a user would, once they are up.
template <class T>
void quandoAperta(std::function<void(T*)> azione) {
  // Must be called before the box is opened, since opening it blocks: the timer then fires inside
  // the box's own event loop. The action is copied because this function has returned by then;
  // what it captures by reference must live until the box is answered.
  QTimer::singleShot(0, [azione] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<T*>(w); box && box->isVisible()) return azione(box);
    ADD_FAILURE() << "no box open";
  });
}

TEST(DialoghiQt, MessaggioTestoIconaERisposte) {
  struct Caso {
    P pulsanti;
    QMessageBox::StandardButton premuto;  // NoButton: Esc
    R risposta;
  };
  const Caso casi[] = {
      {P::Ok, QMessageBox::Ok, R::Ok},
      {P::Ok, QMessageBox::NoButton, R::Ok},
      {P::OkAnnulla, QMessageBox::Cancel, R::Annulla},
      {P::OkAnnulla, QMessageBox::NoButton, R::Annulla},
      {P::SiNo, QMessageBox::Yes, R::Si},
      {P::SiNo, QMessageBox::No, R::No},
      {P::SiNoAnnulla, QMessageBox::NoButton, R::Annulla},
  };
  DialoghiQt d;
  for (const Caso& c : casi) {
    QString testo;
    QMessageBox::Icon icona{};
    quandoAperta<QMessageBox>([&](QMessageBox* box) {
      testo = box->text();
      icona = box->icon();
      if (c.premuto == QMessageBox::NoButton)
        QTest::keyClick(box, Qt::Key_Escape);
      else
        box->button(c.premuto)->click();
    });
    EXPECT_EQ(d.messaggio("Impossibile scrivere il file:\r\n/x", I::Esclamazione, c.pulsanti, {}),
              c.risposta);
    // The program's texts use "\r\n"; the box receives a plain "\n".
    EXPECT_EQ(testo, "Impossibile scrivere il file:\n/x");
    EXPECT_EQ(icona, QMessageBox::Warning);
  }
}

TEST(DialoghiQt, InputBoxTestoOAnnulla) {
  DialoghiQt d;
  QString predefinito;
  quandoAperta<QInputDialog>([&](QInputDialog* box) {
    // Read before it is overwritten, to show that the default text reached the box.
    predefinito = box->textValue();
    box->setTextValue("scritto");
    box->accept();
  });
  EXPECT_EQ(d.inputBox("Cerca:", "Titolo", "prima"), QString("scritto"));
  EXPECT_EQ(predefinito, "prima");
  quandoAperta<QInputDialog>([](QInputDialog* box) { box->reject(); });
  // Cancelling gives no value at all, not the default text "prima".
  EXPECT_EQ(d.inputBox("Cerca:", "Titolo", "prima"), std::nullopt);
}

// A box that comes up in the middle of a busy command waits with the arrow, over the box and
// over the busy window; once answered, the busy state's hourglass is back.
TEST(DialoghiQt, LeFinestreAttendonoColPuntatoreNormale) {
  struct Caso {
    const char* nome;
    std::function<void(DialoghiQt&)> apri;
  };
  const Caso casi[] = {
      {"messaggio",
       [](DialoghiQt& d) {
         d.messaggio("Impossibile scrivere il file:", I::Esclamazione, P::Ok, {});
       }},
      {"inputBox", [](DialoghiQt& d) { d.inputBox("Cerca:", {}, {}); }},
      {"scegliProgramma", [](DialoghiQt& d) { d.scegliProgramma("/tmp/rapporto.txt"); }},
  };
  DialoghiQt d;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    QWidget occupata;
    occupata.show();
    AbilitaForm(&occupata, false);
    bool aperta = false;
    // The three boxes are of different classes, so the active modal widget is taken as a plain
    // QDialog instead of going through quandoAperta.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!box) return ADD_FAILURE() << "no box open";
      aperta = true;
      const QCursor* applicazione = QGuiApplication::overrideCursor();
      ASSERT_NE(applicazione, nullptr);  // over the busy window too
      EXPECT_EQ(applicazione->shape(), Qt::ArrowCursor);
      EXPECT_EQ(box->cursor().shape(), Qt::ArrowCursor);
      box->reject();
    });
    c.apri(d);
    // Without this a box that never came up could pass unnoticed, because the pointer checks
    // inside the timer would not have run.
    EXPECT_TRUE(aperta);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_EQ(occupata.cursor().shape(), Qt::WaitCursor);
    EXPECT_FALSE(occupata.isEnabled());
    // Ends the busy state before the next case: the override pointer belongs to the application
    // and would outlive this window.
    AbilitaForm(&occupata, true);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
  // Outside a busy command the box leaves no pointer of its own behind.
  QTimer::singleShot(0, [] {
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->reject();
  });
  d.inputBox("Cerca:", {}, {});
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Qt's own buttons read in Italian once its translation is loaded, whatever the system says.
TEST(TraduzioneQt, PulsantiDelleFinestreInItaliano) {
  if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_it.qm"))
    GTEST_SKIP() << "Qt's Italian translation is not installed";
  // The source text must still be untranslated here, so that the "Annulla" found below is due to
  // the loading.
  ASSERT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
  QTranslator* traduzione = CaricaTraduzioneQt();
  ASSERT_NE(traduzione, nullptr);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annulla");
  DialoghiQt d;
  QString annulla;
  quandoAperta<QMessageBox>([&](QMessageBox* box) {
    annulla = box->button(QMessageBox::Cancel)->text();
    box->button(QMessageBox::Cancel)->click();
  });
  EXPECT_EQ(d.messaggio("Continuare?", I::Domanda, P::OkAnnulla, {}), R::Annulla);
  // Button texts may carry an "&" that marks the shortcut letter: "&Annulla" becomes "Annulla".
  EXPECT_EQ(annulla.remove(u'&'), "Annulla");
  quandoAperta<QInputDialog>([&](QInputDialog* box) {
    if (auto* pulsanti = box->findChild<QDialogButtonBox*>())
      annulla = pulsanti->button(QDialogButtonBox::Cancel)->text();
    box->reject();
  });
  // Emptied so that the text left from the message box cannot pass for the input box's. The action
  // queued above has not run yet; it waits for the event loop of inputBox.
  annulla.clear();
  EXPECT_EQ(d.inputBox("Cerca:", "Titolo", {}), std::nullopt);
  EXPECT_EQ(annulla.remove(u'&'), "Annulla");
  // The translator acts on the whole application: left installed, it would change button texts for
  // later tests and break the "Cancel" check above on a repeated run.
  QCoreApplication::removeTranslator(traduzione);
  delete traduzione;
}
}  // namespace
