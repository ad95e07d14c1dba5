/*
 * Presses "Inizio" on the start window and checks which windows follow. With a list on disk, the
 * list window and the editor open and the start window hides but stays loaded. With no readable
 * list, the program's end is requested once and the editor is never loaded.
 */
#include <QPushButton>
#include <QTest>

#include "browser/Descrizioni.h"
#include "editor/ModDescr.h"
#include "editor/ModDescrLista.h"
#include "platform/controlli.h"
#include "prova_inizio.h"

namespace {
using Icona = Dialoghi::Icona;
using Pulsanti = Dialoghi::Pulsanti;

void premiInizio(Inizio& f) {
  QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
}
}  // namespace

TEST_F(ProvaInizio, InizioApreListaEdEditoreENascondeLaFinestra) {
  c.scrivi(QStringLiteral("_2020_Descri32.txt"),
           "10\tOrata\tSparus aurata\tPesce\t12\tOrata\t123\tSBG\r\n"
           "4\tCozza\tMytilus galloprovincialis\tMollusco\t\tCozza\t\tMSM\r\n");
  inizio().mostra();
  // A value other than 0, so that the later check proves the reset.
  prog().IndiceLista = 5;

  premiInizio(inizio());

  Descrizioni* lista = registro.seCaricata<Descrizioni>();
  ModDescr* editore = registro.seCaricata<ModDescr>();
  ASSERT_NE(lista, nullptr);
  ASSERT_NE(editore, nullptr);
  EXPECT_TRUE(lista->isVisible());
  EXPECT_TRUE(editore->isVisible());
  EXPECT_NE(registro.seCaricata<ModDescrLista>(), nullptr);
  EXPECT_EQ(lista->ListaDescr().conteggio(), 2);
  EXPECT_EQ(prog().ListaCommissionario.conta(), 2);
  EXPECT_EQ(prog().IndiceLista, 0);

  // Hidden, not unloaded: the other windows show it again when they close.
  EXPECT_FALSE(inizio().isVisible());
  EXPECT_TRUE(inizio().caricata());
  EXPECT_FALSE(fine.richiesta());
}

// No list file at all: the list window ends the program as it loads, and nothing follows.
TEST_F(ProvaInizio, InizioSenzaNessunaListaFinisceSenzaAprireLEditore) {
  // A folder at the file's path can be neither written nor read as a list. Start-up reports the
  // first failure and goes on; the second message comes only after "Inizio", so it is queued after
  // mostra().
  QDir().mkpath(fileGruvo());
  dialoghi.attendiMessaggio("Impossibile scrivere il file:\r\n" + fileGruvo(), Icona::Esclamazione,
                            Pulsanti::Ok);
  inizio().mostra();
  dialoghi.attendiMessaggio(
      "NON trovo il file:\r\n" + fileGruvo() + "\r\nriavviare il programma...", Icona::Esclamazione,
      Pulsanti::Ok);

  premiInizio(inizio());

  EXPECT_EQ(fine.volte, 1);
  EXPECT_EQ(registro.seCaricata<ModDescr>(), nullptr);
  EXPECT_TRUE(inizio().isVisible());
}
