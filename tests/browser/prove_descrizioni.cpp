#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "platform/finestra_utili.h"
#include "prova_lista.h"
#include "store/lista_file.h"
#include "support/righe_vista.h"

namespace {
using Icona = Dialoghi::Icona;
using Pulsanti = Dialoghi::Pulsanti;
}  // namespace

TEST_F(ProvaLista, CaricamentoLeggeLaListaEAzzeraIndiceLista) {
  prepara();
  prog().IndiceLista = 5;
  // Any access loads the window, and its load shows it.
  Descrizioni& d = finestre.prendi<Descrizioni>();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Lista delle Specie"));
  EXPECT_EQ(prog().IndiceLista, 0);
  EXPECT_EQ(righeElenco(), (QStringList{"10 - SOL Sogliola nostrana", " - HKE Nasello",
                                        "4 - OCC Polpo", "10.5 - SAL Salmone", " - hom Astice"}));
  ASSERT_EQ(prog().ListaCommissionario.conta(), 5);
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(righeElenco()[r - 1], VoceLista(prog(), r));
  EXPECT_EQ(d.ListaDescr().indice(), -1);
  EXPECT_EQ(d.Text1()->text(), QString());
  EXPECT_EQ(d.Text2()->text(), QStringLiteral("10"));
  EXPECT_EQ(d.Text3()->text(), QStringLiteral("11"));
  EXPECT_FALSE(d.Command2()->isEnabled());
  const QRect schermo = d.screen()->geometry();
  EXPECT_EQ(d.frameGeometry().width(), daTwips(7268));  // outer sizes, frame included
  EXPECT_EQ(d.frameGeometry().height(), schermo.height() - daTwips(630));
  EXPECT_EQ(d.pos(), QPoint(schermo.x() + daTwips(120), schermo.y() + daTwips(30)));
  const QRect lista = d.ListaDescr().widget()->geometry();
  EXPECT_EQ(lista.x(), daTwips(30));
  EXPECT_EQ(lista.width(), d.width() - daTwips(60));
  EXPECT_EQ(lista.top(), d.Picture1()->geometry().bottom() + 1);
  EXPECT_EQ(lista.bottom() + 1, d.height() - daTwips(60));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(d.cursor().shape(), Qt::ArrowCursor);
  EXPECT_FALSE(finestre.seCaricata<ModDescr>());
  EXPECT_TRUE(dialoghi.visti.isEmpty());
}

// At the width it opens with, the tool strip shows every control whole, side by side, the
// first rate box in the label's gap.
TEST_F(ProvaLista, LaStrisciaStaTuttaNellaFinestra) {
  prepara();
  Descrizioni& d = finestre.prendi<Descrizioni>();
  auto* label1 = d.Picture1()->findChild<QWidget*>(QStringLiteral("Label1"));
  ASSERT_NE(label1, nullptr);
  const QWidget* fila[] = {d.Text1(), d.Command1(), label1, d.Text3(), d.Command2()};
  int fine = 0;
  for (const QWidget* w : fila) {
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_GE(w->x(), fine);
    EXPECT_LE(w->geometry().right(), d.Picture1()->width() - 1);
    EXPECT_LE(w->geometry().bottom(), d.Picture1()->height() - 1);
    fine = w->geometry().right() + 1;
  }
  EXPECT_LE(d.Picture1()->width(), d.width());
  EXPECT_GT(d.Text2()->x(), label1->x());
  EXPECT_LT(d.Text2()->geometry().right(), label1->geometry().right());
  for (const QPushButton* p : {d.Command1(), d.Command2()})
    EXPECT_GE(p->width(), p->fontMetrics().horizontalAdvance(QString(p->text()).remove(u'&')));
}

TEST_F(ProvaLista, SenzaNessunaListaIlProgrammaFinisce) {
  dialoghi.attendiMessaggio(QStringLiteral("NON trovo il file:\r\n") + prog().FileListaGruvo +
                                QStringLiteral("\r\nriavviare il programma..."),
                            Icona::Esclamazione, Pulsanti::Ok);
  finestre.prendi<Descrizioni>();
  EXPECT_TRUE(fine.richiesta());
  EXPECT_FALSE(elenco().isVisible());
  dialoghi.verificaFinito();
}

TEST_F(ProvaLista, LaFinestraNonDiventaPiuStrettaDelMinimo) {
  prepara();
  Descrizioni& d = finestre.prendi<Descrizioni>();
  d.resize(100, 400);
  EXPECT_EQ(d.frameGeometry().width(), daTwips(3945));
  EXPECT_EQ(d.ListaDescr().widget()->width(), d.width() - daTwips(60));
  d.resize(700, 500);
  EXPECT_EQ(d.ListaDescr().widget()->width(), 700 - daTwips(60));
  EXPECT_EQ(d.ListaDescr().widget()->geometry().bottom() + 1, 500 - daTwips(60));
}

// All lines share one size, taken from the longest wherever it stands: the list still scrolls
// sideways to the end of that line.
TEST_F(ProvaLista, LaListaScorreFinoAllaFineDellaRigaPiuLunga) {
  QStringList agente = kAgente;
  agente[2] = "4\t" + QString(150, u'W') + "\tOctopus vulgaris\tMolluschi\tA3\tPolpo\t203\tOCC";
  prepara(agente);
  apri();
  QListView* lista = elenco().ListaDescr().widget();
  QCoreApplication::processEvents();
  const int largo = QFontMetrics(lista->font()).horizontalAdvance(righeElenco()[2]);
  EXPECT_GT(largo, lista->viewport()->width());
  EXPECT_GE(lista->horizontalScrollBar()->maximum() + lista->viewport()->width(), largo);
}

// The text search, from the selection the case starts with (-1 none).
struct CasoCerca {
  const char* nome;
  int partenza;
  const char* testo;
  int attesa;  // -1: nothing selected
  bool conInvio;
};

TEST_F(ProvaLista, CercaTestoDallaSelezione) {
  const CasoCerca casi[] = {
      {"nessuna selezione: guarda anche la riga 0", -1, "sogliola", 0, false},
      {"dalla riga 0 solo la riga 0 contiene il testo", 0, "sogliola", 0, false},
      {"blanchi intorno tolti", 0, "  sal ", 3, true},
      {"nulla dopo la selezione: riga 0", 3, "sal", 0, false},
      {"dall'ultima riga: riga 0 senza guardare", 4, "astice", 0, false},
      {"testo assente: riga 0", 2, "zzz", 0, true},
      {"maiuscole come minuscole", 1, "10", 3, false},
      {"testo vuoto: nulla", 2, "   ", 2, false},
  };
  prepara();
  apri();
  Descrizioni& d = elenco();
  for (const CasoCerca& caso : casi) {
    SCOPED_TRACE(caso.nome);
    d.ListaDescr().impostaIndice(caso.partenza);
    d.Text1()->setText(QString::fromUtf8(caso.testo));
    if (caso.conInvio)
      QTest::keyClick(d.Text1(), Qt::Key_Return);
    else
      QTest::mouseClick(d.Command1(), Qt::LeftButton);
    EXPECT_EQ(d.ListaDescr().indice(), caso.attesa);
    if (caso.attesa >= 0) {
      EXPECT_EQ(hs1(), caso.attesa + 1);
    }
  }
  EXPECT_TRUE(d.isVisible());  // Enter searched and hid nothing
  EXPECT_TRUE(dialoghi.visti.isEmpty());
}

// The editor went elsewhere on its own; a search that ends on the line already selected
// still moves it back to that line's record.
TEST_F(ProvaLista, RicercaSullaRigaGiaSelezionataMuoveLEditor) {
  struct Caso {
    const char* nome;
    std::function<void(Descrizioni&)> cerca;
  };
  const Caso casi[] = {
      {"testo che solo la riga 0 contiene",
       [](Descrizioni& d) {
         d.Text1()->setText(QStringLiteral("nostrana"));
         d.Command1_Click();
       }},
      {"testo assente, con Invio",
       [](Descrizioni& d) {
         d.Text1()->setText(QStringLiteral("zzz"));
         QTest::keyClick(d.Text1(), Qt::Key_Return);
       }},
      {"tasto che nessuna riga ha",
       [](Descrizioni& d) { QTest::keyClick(d.ListaDescr().widget(), Qt::Key_Z); }},
      {"descrizione piu' lunga",
       [](Descrizioni& d) { d.findChild<QAction*>(QStringLiteral("menuDPL"))->trigger(); }},
  };
  prepara();
  apri();
  Descrizioni& d = elenco();
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.nome);
    d.ListaDescr().impostaIndice(0);
    editor().hs1().impostaValore(4);
    ASSERT_EQ(d.ListaDescr().indice(), 0);
    caso.cerca(d);
    EXPECT_EQ(d.ListaDescr().indice(), 0);
    EXPECT_EQ(hs1(), 1);
    EXPECT_EQ(editor().Text1(1)->text(), QStringLiteral("Sogliola nostrana"));
  }
  EXPECT_TRUE(dialoghi.visti.isEmpty());
}

TEST_F(ProvaLista, CercaRipetutoScorreLeCorrispondenzeERicomincia) {
  prepara();
  apri();
  Descrizioni& d = elenco();
  d.Text1()->setText(QStringLiteral("oL"));
  QList<int> passi;
  for (int i = 0; i < 4; ++i) {
    d.Command1_Click();
    passi << d.ListaDescr().indice();
    EXPECT_EQ(hs1(), passi.back() + 1);
  }
  // Line 0 counts only while nothing is selected; after "Polpo" nothing: back to line 0,
  // and from there line 0 itself is passed over.
  EXPECT_EQ(passi, (QList<int>{0, 2, 0, 2}));
  EXPECT_EQ(editor().Text1(1)->text(), QStringLiteral("Polpo"));
}

TEST_F(ProvaLista, RicercaPerTastoSulQuartoCarattere) {
  struct Passo {
    Qt::Key tasto;
    int attesa;
    Qt::KeyboardModifiers modificatori = {};
  };
  // Fourth characters of the lines: "-", "H", " ", "5", "h".
  const Passo passi[] = {
      {Qt::Key_H, 1},     // nothing selected: line 0 first, then from line 1
      {Qt::Key_H, 4},     // case aside
      {Qt::Key_H, 1},     // from the last line: from line 0 again
      {Qt::Key_5, 3},     // a digit of the main keyboard
      {Qt::Key_Z, 0},     // no line: line 0
      {Qt::Key_Down, 1},  // no match, line 0, then the list's own move down
      {Qt::Key_Escape, 0},
      {Qt::Key_8, 0},                      // no line has an "8"
      {Qt::Key_8, 1, Qt::KeypadModifier},  // the keypad's 8 is the code of "h"
  };
  prepara();
  apri();
  QListView* lista = elenco().ListaDescr().widget();
  for (const Passo& p : passi) {
    SCOPED_TRACE(QTest::toString(p.tasto));
    QTest::keyClick(lista, p.tasto, p.modificatori);
    EXPECT_EQ(elenco().ListaDescr().indice(), p.attesa);
    EXPECT_EQ(hs1(), p.attesa + 1);
  }
  EXPECT_TRUE(elenco().isVisible());  // Esc in the list hides nothing
}

TEST_F(ProvaLista, ClicSuUnaRigaMuoveLEditor) {
  prepara();
  apri();
  QListView* lista = elenco().ListaDescr().widget();
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, centroRiga(lista, 2));
  EXPECT_EQ(elenco().ListaDescr().indice(), 2);
  EXPECT_EQ(hs1(), 3);
  EXPECT_EQ(editor().Text1(1)->text(), QStringLiteral("Polpo"));
}

TEST_F(ProvaLista, DescrizionePiuLungaLaPrimaAParita) {
  prepara({"10\tAbc\tSolea solea\tPesci\tA1\tX\t1\tSOL",
           "10\tAbcdef\tSolea solea\tPesci\tA2\tX\t2\tSOL",
           "10\tUvwxyz\tSolea solea\tPesci\tA3\tX\t3\tSOL",
           "10\tAb\tSolea solea\tPesci\tA4\tX\t4\tSOL"});
  apri();
  elenco().findChild<QAction*>(QStringLiteral("menuDPL"))->trigger();
  EXPECT_EQ(elenco().ListaDescr().indice(), 1);
  EXPECT_EQ(hs1(), 2);
}

TEST_F(ProvaLista, DescrizionePiuLungaSenzaDescrizioniTogliLaSelezione) {
  prepara({"10\t\tSolea solea\tPesci\tA1\tX\t1\tSOL", "10\t\tSolea solea\tPesci\tA2\tX\t2\tHKE"});
  apri();
  elenco().ListaDescr().impostaIndice(1);
  ASSERT_EQ(hs1(), 2);
  elenco().menuDPL_Click();
  EXPECT_EQ(elenco().ListaDescr().indice(), -1);
  EXPECT_EQ(hs1(), 2);
}

TEST_F(ProvaLista, ListaVuotaNonSelezionaNulla) {
  prepara({});
  apri();
  Descrizioni& d = elenco();
  ASSERT_EQ(d.ListaDescr().conteggio(), 0);
  d.Text1()->setText(QStringLiteral("a"));
  d.Command1_Click();
  QTest::keyClick(d.ListaDescr().widget(), Qt::Key_A);
  d.menuDPL_Click();
  EXPECT_EQ(d.ListaDescr().indice(), -1);
  d.Text2()->setText(QStringLiteral("10"));
  dialoghi.attendiMessaggio(QStringLiteral("fatto..."), Icona::Informazione, Pulsanti::Ok);
  d.Command2_Click();
  dialoghi.verificaFinito();
  EXPECT_EQ(d.ListaDescr().indice(), -1);
  EXPECT_EQ(fileAgente(), QByteArray());
  EXPECT_EQ(editor().Text1(0)->text(), QString());
}

// F10 opens the menu, as its title says, from each control that can hold the focus; the key
// opens the menu and nothing else (no key search).
TEST_F(ProvaLista, F10ApreIlMenu) {
  prepara();
  apri();
  Descrizioni& d = elenco();
  QApplication::setActiveWindow(&d);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  auto* menu = d.findChild<QMenu*>(QStringLiteral("menupop"));
  ASSERT_NE(menu, nullptr);
  for (QWidget* w : {static_cast<QWidget*>(d.ListaDescr().widget()),
                     static_cast<QWidget*>(d.Text1()), d.Picture1()}) {
    SCOPED_TRACE(w->objectName().toStdString());
    w->setFocus();
    ASSERT_TRUE(w->hasFocus());
    QTest::keyClick(w, Qt::Key_F10);
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
  }
  EXPECT_EQ(d.ListaDescr().indice(), -1);
  EXPECT_TRUE(d.isVisible());
}
