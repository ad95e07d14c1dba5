// The road from the start window: "Modifica Lista UfficialeGruvo" opens the editor modally,
// and once it closes the start window says to restart.
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "banco_gruvo.h"
#include "support/eventi_sistema.h"

namespace {
using Icona = Dialoghi::Icona;
using Pulsanti = Dialoghi::Pulsanti;

TEST_F(BancoGruvo, StartWindowOpensTheEditorModallyAndTellsOnceItCloses) {
  prepara();
  Inizio& inizio = finestre.prendi<Inizio>();
  CollegaEditoreGruvo(inizio, finestre);
  inizio.mostra();
  auto* command3 = inizio.findChild<QPushButton*>("Command3");
  ASSERT_TRUE(command3->isEnabled());
  for (int volta = 1; volta <= 2; ++volta) {
    bool visto = false;
    // Runs inside the editor's own event loop, while the start window waits for it.
    QTimer::singleShot(0, [&] {
      ModDescrGruvo& g = gruvo();
      visto = g.isVisible() && g.isModal() && g.caricata();
      EXPECT_EQ(stato(), statoDi(1, 7, kRif[0]));
      EXPECT_TRUE(dialoghi.visti.isEmpty() || volta > 1);
      g.Text1(1)->setText("scritto");
      QTest::keyClick(g.Text1(1), Qt::Key_Escape);
    });
    dialoghi.attendiMessaggio(
        "Se sono state fatte modifiche...\r\nChiudere e riavviare il programma",
        Icona::Informazione, Pulsanti::Ok);
    command3->click();
    dialoghi.verificaFinito();
    EXPECT_TRUE(visto) << volta;
    EXPECT_FALSE(gruvo().isVisible());
    EXPECT_FALSE(gruvo().isModal());
    EXPECT_TRUE(inizio.isVisible());
    EXPECT_EQ(fileGruvo(), righe(kRif));
  }
  EXPECT_FALSE(fine.richiesta());
}

// The window manager minimises the editor and the user restores it: the start window goes on
// waiting and says nothing until the editor is closed, then takes the user's clicks again.
TEST_F(BancoGruvo, MinimisedAndRestoredTheEditorKeepsTheStartWindowWaitingUntilItCloses) {
  prepara();
  Inizio& inizio = finestre.prendi<Inizio>();
  CollegaEditoreGruvo(inizio, finestre);
  inizio.mostra();
  // One step per turn of the editor's loop; the steps left go with `passi` if it ends early.
  QObject passi;
  const auto poi = [&](std::function<void()> passo) { QTimer::singleShot(0, &passi, passo); };
  int fatti = 0;
  poi([&] {
    gruvo().windowHandle()->setWindowState(Qt::WindowMinimized);
    ++fatti;
    poi([&] {
      EXPECT_TRUE(gruvo().isMinimized());
      gruvo().windowHandle()->setWindowState(Qt::WindowNoState);
      ++fatti;
      poi([&] {
        EXPECT_TRUE(dialoghi.visti.isEmpty());
        EXPECT_EQ(QApplication::activeModalWidget(), &gruvo());
        ++fatti;
        QTest::keyClick(gruvo().Text1(1), Qt::Key_Escape);
      });
    });
  });
  dialoghi.attendiMessaggio(
      "Se sono state fatte modifiche...\r\nChiudere e riavviare il programma",
      Icona::Informazione, Pulsanti::Ok);
  inizio.findChild<QPushButton*>("Command3")->click();
  dialoghi.verificaFinito();
  EXPECT_EQ(fatti, 3) << "the start window went on while the editor was open";
  if (gruvo().caricata()) gruvo().scarica();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  clicDalSistema(inizio.findChild<QPushButton*>("Command2"));
  EXPECT_FALSE(inizio.caricata()) << "\"Chiudi\" took no click";
}

}  // namespace
