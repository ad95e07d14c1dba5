// The road from the start window: "Modifica Lista UfficialeGruvo" opens the editor modally,
// and once it closes the start window says to restart.
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "banco_gruvo.h"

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

}  // namespace
