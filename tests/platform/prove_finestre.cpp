// Windows loaded once and unloaded by hiding, the registry, and the window helpers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>

#include "platform/apertura_file.h"
#include "platform/fine_programma.h"
#include "platform/finestra.h"
#include "platform/finestra_utili.h"
#include "store/ambiente.h"
#include "store/programma.h"
#include "support/dialoghi_finti.h"
#include "support/eventi_sistema.h"

namespace {
// Refuses every file and every program, so a window under test cannot start anything outside the
// process.
struct AperturaNulla : ApertureFile {
  Esito apri(const QString&) override { return Esito::Errore; }
  bool avvia(const QString&, const QString&) override { return false; }
};

// What a window of the program needs; the registry and the environment refer to each other.
struct Banco {
  Programma prog;
  DialoghiFinti dialoghi;
  FineProgrammaRegistrata fine;
  AperturaNulla aperture;
  // Members are built in the order they are declared, so amb takes a reference to registro before
  // registro exists. That holds only while Ambiente does no more than bind it during construction.
  // On the way out the order turns round: registro is destroyed first, while amb, the boxes and
  // prog are still there for its windows.
  Ambiente amb{prog, dialoghi, fine, aperture, registro};
  RegistroFinestre registro{amb};
};

// Counts its loads and unloads so that a test can tell a handler that ran twice from one that
// never ran, and can refuse to unload on request.
class Prova : public Finestra {
 public:
  explicit Prova(Ambiente& amb) : amb_(amb) {}
  int caricamenti = 0, scarichi = 0;
  bool rifiuta = false;
  // Starts true so that the check for false also proves that Form_Load ran and wrote it.
  bool visibileAlCaricamento = true;
  Ambiente& amb_;

 protected:
  void Form_Load() override {
    ++caricamenti;
    visibileAlCaricamento = isVisible();
  }
  void Form_Unload(bool& annulla) override {
    ++scarichi;
    // True keeps the window loaded and on screen; the handler has still run, so scarichi grows on
    // a refusal too.
    annulla = rifiuta;
  }
};
// The same behaviour under a second type: the registry finds windows by type, so two windows at
// once need two classes.
class Altra : public Prova {
 public:
  using Prova::Prova;
};

TEST(Finestra, PrendiCaricaNascostaUnaVoltaSola) {
  Banco b;
  EXPECT_EQ(b.registro.seCaricata<Prova>(), nullptr);
  // istanza makes the object without loading it, which is why seCaricata still finds nothing. The
  // first prendi loads it and the second returns the same object, leaving caricamenti at 1.
  Prova& p = b.registro.istanza<Prova>();
  EXPECT_FALSE(p.caricata());
  EXPECT_EQ(b.registro.seCaricata<Prova>(), nullptr);
  EXPECT_EQ(&b.registro.prendi<Prova>(), &p);
  EXPECT_EQ(&b.registro.prendi<Prova>(), &p);
  EXPECT_EQ(p.caricamenti, 1);
  EXPECT_FALSE(p.isVisible());
  EXPECT_FALSE(p.visibileAlCaricamento);
  EXPECT_EQ(b.registro.seCaricata<Prova>(), &p);
  EXPECT_EQ(b.registro.seCaricata<Altra>(), nullptr);
  EXPECT_EQ(&p.amb_, &b.amb);
}

TEST(Finestra, ScaricaENuovoCaricamento) {
  Banco b;
  Prova& p = b.registro.prendi<Prova>();
  p.mostra();
  EXPECT_TRUE(p.isVisible());
  EXPECT_TRUE(p.scarica());
  EXPECT_EQ(p.scarichi, 1);
  EXPECT_FALSE(p.isVisible());
  EXPECT_FALSE(p.caricata());
  EXPECT_EQ(b.registro.seCaricata<Prova>(), nullptr);
  EXPECT_TRUE(p.scarica());  // not loaded: nothing runs
  EXPECT_EQ(p.scarichi, 1);
  // Unloading keeps the object: p is still valid here and its counter goes from 1 to 2, where a
  // new object would start again at 1.
  b.registro.prendi<Prova>();
  EXPECT_EQ(p.caricamenti, 2);
}

TEST(Finestra, LaCroceDiChiusuraScarica) {
  Banco b;
  Prova& p = b.registro.prendi<Prova>();
  p.mostra();
  p.rifiuta = true;
  // Closing by the window's button and unloading from code pass through the same Form_Unload. The
  // two refusals bring scarichi to 2 and the accepted close to 3.
  EXPECT_FALSE(p.close());
  EXPECT_FALSE(p.scarica());
  EXPECT_TRUE(p.isVisible());
  EXPECT_TRUE(p.caricata());
  EXPECT_EQ(p.scarichi, 2);
  p.rifiuta = false;
  p.close();
  EXPECT_FALSE(p.isVisible());
  EXPECT_FALSE(p.caricata());
  EXPECT_EQ(p.scarichi, 3);
}

TEST(Finestra, ModaleFinoAlloScarico) {
  Banco b;
  Prova& p = b.registro.istanza<Prova>();
  bool eraModale = false;
  // mostraModale returns only once the window is unloaded, so whatever ends it must be queued
  // beforehand. The timer fires inside the modal loop, sees the window modal and unloads it;
  // without that the test would hang.
  QTimer::singleShot(0, [&] {
    eraModale = p.isVisible() && p.isModal();
    p.scarica();
  });
  p.mostraModale();
  EXPECT_TRUE(eraModale);
  EXPECT_FALSE(p.caricata());
  EXPECT_FALSE(p.isModal());
}

int clicDalSistemaContati(QPushButton* pulsante) {
  int clic = 0;
  const auto c = QObject::connect(pulsante, &QPushButton::clicked, [&] { ++clic; });
  clicDalSistema(pulsante);
  QObject::disconnect(c);
  return clic;
}

// Minimised, by the program or by the window manager, and restored, the modal window keeps
// the others waiting; once unloaded it leaves no modal state behind.
TEST(Finestra, RidottaAIconaERipristinataRestaModaleFinoAlloScarico) {
  struct Caso {
    const char* nome;
    std::function<void(QWidget&)> riduci, ripristina;
  };
  const Caso casi[] = {
      {"dal programma", [](QWidget& w) { w.showMinimized(); }, [](QWidget& w) { w.showNormal(); }},
      {"dal sistema", [](QWidget& w) { w.windowHandle()->setWindowState(Qt::WindowMinimized); },
       [](QWidget& w) { w.windowHandle()->setWindowState(Qt::WindowNoState); }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Banco b;
    QWidget altra;
    auto* pulsante = new QPushButton(QStringLiteral("Prova"), &altra);
    altra.show();
    Prova& p = b.registro.istanza<Prova>();
    // One step per turn of the modal loop, so that the loop sees what each step did; the
    // steps left go with `passi` when the wait ended too soon.
    QObject passi;
    const auto poi = [&](std::function<void()> passo) { QTimer::singleShot(0, &passi, passo); };
    int fatti = 0, clicDurante = -1;
    poi([&] {
      c.riduci(p);
      ++fatti;
      poi([&] {
        EXPECT_TRUE(p.isMinimized());
        c.ripristina(p);
        ++fatti;
        poi([&] {
          EXPECT_EQ(QApplication::activeModalWidget(), &p);
          clicDurante = clicDalSistemaContati(pulsante);
          ++fatti;
          p.scarica();
        });
      });
    });
    p.mostraModale();
    EXPECT_EQ(fatti, 3) << "the wait ended before the unload";
    EXPECT_EQ(clicDurante, 0);
    if (p.caricata()) p.scarica();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
    EXPECT_EQ(clicDalSistemaContati(pulsante), 1) << "the other window takes no click";
  }
}

// Enter that comes up to the window presses the focused button once, also held down, as
// Space does; Enter left alone by a box presses nothing.
TEST(Finestra, InvioPremeIlPulsanteColFuoco) {
  struct Caso {
    const char* nome;
    bool sullaCasella;
    Qt::Key tasto;
    bool tenuto;  // the repeats of a key held down
    int clic;
  };
  const Caso casi[] = {
      {"Invio", false, Qt::Key_Return, false, 1},
      {"InvioDelTastierino", false, Qt::Key_Enter, false, 1},
      {"InvioTenuto", false, Qt::Key_Return, true, 0},
      {"SullaCasella", true, Qt::Key_Return, false, 0},
      {"UnAltroTasto", false, Qt::Key_A, false, 0},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Banco b;
    Prova& p = b.registro.prendi<Prova>();
    auto* pulsante = new QPushButton(QStringLiteral("Prova"), &p);
    auto* casella = new QLineEdit(&p);
    p.mostra();
    int clic = 0;
    QObject::connect(pulsante, &QPushButton::clicked, [&] { ++clic; });
    QWidget* fuoco = c.sullaCasella ? static_cast<QWidget*>(casella) : pulsante;
    fuoco->setFocus();
    QKeyEvent tasto(QEvent::KeyPress, c.tasto,
                    c.tasto == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier, QString(),
                    c.tenuto);
    QApplication::sendEvent(fuoco, &tasto);
    EXPECT_EQ(clic, c.clic);
  }
}

TEST(RegistroFinestre, AllaChiusuraDellUltimaVisibile) {
  Banco b;
  int chiusure = 0;
  b.registro.allaChiusuraUltima = [&] { ++chiusure; };
  Prova& p = b.registro.prendi<Prova>();
  Altra& a = b.registro.prendi<Altra>();
  p.mostra();
  a.mostra();
  p.scarica();
  // The check for the last window is put off to the event loop. Events must run before the count
  // is read, or the 0 would prove nothing about the window still open.
  QCoreApplication::processEvents();
  EXPECT_EQ(chiusure, 0);
  EXPECT_TRUE(b.registro.qualcunaVisibile());
  a.close();
  QCoreApplication::processEvents();
  EXPECT_EQ(chiusure, 1);
}

// The check after an unload waits for the event loop; by then the registry may be gone.
TEST(RegistroFinestre, ControlloDifferitoDopoLaFine) {
  // Declared outside the block because the handler holds a reference to it and the count is read
  // after the registry has gone.
  int chiusure = 0;
  {
    Banco b;
    b.registro.allaChiusuraUltima = [&] { ++chiusure; };
    b.registro.prendi<Prova>().mostra();
    b.registro.prendi<Prova>().scarica();
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(chiusure, 0);
}

TEST(FinestraUtili, AbilitaFormOccupatoELiberato) {
  QWidget w;
  w.show();
  AbilitaForm(&w, false);
  EXPECT_FALSE(w.isEnabled());
  EXPECT_EQ(w.cursor().shape(), Qt::WaitCursor);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  AbilitaForm(&w, false);  // twice busy, one end restores all
  // Qt keeps override cursors on a stack, so two busy calls that each pushed one would leave a
  // wait cursor behind after a single release.
  AbilitaForm(&w, true);
  EXPECT_TRUE(w.isEnabled());
  EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(FinestraUtili, CentraForm) {
  const QRect schermo = QGuiApplication::primaryScreen()->geometry();
  struct Caso {
    QSize dimensione;
    QPoint atteso;
  };
  // A window larger than the screen is not held at its corner: 100 by 60 too large, it starts 50
  // to the left and 30 above, half the excess on each side.
  const Caso casi[] = {
      {schermo.size(), schermo.topLeft()},
      {QSize(200, 100),
       schermo.topLeft() + QPoint((schermo.width() - 200) / 2, (schermo.height() - 100) / 2)},
      {schermo.size() + QSize(100, 60), schermo.topLeft() + QPoint(-50, -30)},
  };
  for (const Caso& c : casi) {
    QWidget w;
    w.resize(c.dimensione);
    CentraForm(&w);
    EXPECT_EQ(w.pos(), c.atteso);
  }
}

// The size given is the outer one: the inside is smaller by the frame, whether the window's
// own frame was known when it was sized (another window on screen stands for it) or only
// once it shows; the user's resizing afterwards is left alone.
TEST(FinestraUtili, DimensioneEsternaConLaCornice) {
  const QSize esterna(300, 200);
  for (const bool altraAperta : {false, true}) {
    for (const bool fissa : {false, true}) {
      SCOPED_TRACE(std::to_string(altraAperta) + " " + std::to_string(fissa));
      QWidget altra;
      if (altraAperta) altra.show();
      QWidget w;
      DimensioneEsterna(&w, esterna, fissa);
      if (altraAperta) {
        EXPECT_EQ(w.size().grownBy(Cornice(&altra)), esterna);
      }
      w.show();
      const QMargins cornice = Cornice(&w);
      ASSERT_FALSE(cornice.isNull()) << "this desktop draws no frame";
      EXPECT_EQ(w.frameGeometry().size(), esterna);
      EXPECT_EQ(w.size().grownBy(cornice), esterna);
      EXPECT_EQ(w.minimumSize() == w.maximumSize(), fissa);
      if (fissa) continue;
      // Only a window that is not fixed can get here. Hiding and showing it again must not apply
      // the first 300 by 200 a second time.
      w.resize(500, 400);
      w.move(w.pos() + QPoint(5, 5));
      w.hide();
      w.show();
      EXPECT_EQ(w.size(), QSize(500, 400));
    }
  }
}

// Centring places the outer corner, also for a window whose frame is not known yet.
TEST(FinestraUtili, CentraFormConLaCornice) {
  QWidget altra;
  altra.show();
  const QMargins cornice = Cornice(&altra);
  ASSERT_FALSE(cornice.isNull()) << "this desktop draws no frame";
  const QRect schermo = QGuiApplication::primaryScreen()->geometry();
  QWidget w;
  DimensioneEsterna(&w, QSize(300, 200));
  CentraForm(&w);
  // The position was set before the frame existed, so it has to come from the outer 300 by 200.
  // Centring on w.size(), which is smaller by the frame, would miss the expected corner.
  w.show();
  EXPECT_EQ(w.frameGeometry().topLeft(),
            schermo.topLeft() + QPoint((schermo.width() - 300) / 2, (schermo.height() - 200) / 2));
}

TEST(FinestraUtili, Twips) {
  // Fifteen twips make one pixel, so 1500 / 15 gives 100.
  EXPECT_EQ(daTwips(15), 1);
  EXPECT_EQ(daTwips(1500), 100);
  EXPECT_EQ(daTwips(0), 0);
}

TEST(FinestraUtili, ElaboraEventiFaGirareQuelloInAttesa) {
  bool girato = false;
  QTimer::singleShot(0, [&] { girato = true; });
  ElaboraEventi();
  EXPECT_TRUE(girato);
}
}  // namespace
