// The scroll bar and list box adapters, driven from code and by the user on the real widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QString>
#include <QTest>
#include <QVBoxLayout>

#include "platform/controlli.h"
#include "support/righe_vista.h"

namespace {
struct BancoBarra : ::testing::Test {
  BancoBarra() : widget(Qt::Horizontal), barra(&widget) {
    widget.resize(300, 20);
    barra.impostaIntervallo(1, 10);
    barra.alCambio = [this] { visti.push_back(barra.valore()); };
    widget.show();
  }
  QScrollBar widget;
  BarraScorrimento barra;
  std::vector<int> visti;  // the value seen by each run of the handler
};

TEST_F(BancoBarra, DaCodiceSoloQuandoCambiaEDentroIlSetter) {
  EXPECT_EQ(barra.valore(), 1);
  EXPECT_TRUE(barra.impostaValore(5));
  EXPECT_EQ(visti, std::vector<int>({5}));
  EXPECT_EQ(widget.value(), 5);
  EXPECT_TRUE(barra.impostaValore(5));
  EXPECT_EQ(visti.size(), 1u);
  // The sorts set 2 and then 1 so that the handler runs at least once.
  EXPECT_TRUE(barra.impostaValore(2));
  EXPECT_TRUE(barra.impostaValore(1));
  EXPECT_EQ(visti, std::vector<int>({5, 2, 1}));
}

TEST_F(BancoBarra, FuoriIntervalloRifiutato) {
  barra.impostaValore(4);
  for (int v : {0, 11, -1}) {
    EXPECT_FALSE(barra.impostaValore(v)) << v;
    EXPECT_EQ(barra.valore(), 4);
    EXPECT_EQ(widget.value(), 4);
  }
  EXPECT_EQ(visti, std::vector<int>({4}));
}

TEST_F(BancoBarra, IntervalloRistrettoPortaIlValoreAlBordo) {
  barra.impostaValore(9);
  barra.impostaIntervallo(1, 5);
  EXPECT_EQ(barra.valore(), 5);
  EXPECT_EQ(widget.maximum(), 5);
  barra.impostaIntervallo(1, 8);
  EXPECT_EQ(visti, std::vector<int>({9, 5}));
}

TEST_F(BancoBarra, LUtenteArrivaAlloStessoSetter) {
  barra.impostaPassi(1, 3);
  const QPoint frecciaDestra(widget.width() - 5, 10), frecciaSinistra(5, 10);
  QTest::mouseClick(&widget, Qt::LeftButton, {}, frecciaDestra);
  EXPECT_EQ(barra.valore(), 2);
  QTest::keyClick(&widget, Qt::Key_PageDown);
  EXPECT_EQ(barra.valore(), 5);
  QTest::keyClick(&widget, Qt::Key_End);
  EXPECT_EQ(barra.valore(), 10);
  QTest::mouseClick(&widget, Qt::LeftButton, {}, frecciaDestra);  // at the end: no change, no run
  QTest::mouseClick(&widget, Qt::LeftButton, {}, frecciaSinistra);
  EXPECT_EQ(barra.valore(), 9);
  EXPECT_EQ(visti, std::vector<int>({2, 5, 10, 9}));
  EXPECT_EQ(widget.value(), 9);
}

// Forward is right and down, back is left and up, whatever Qt's own horizontal bar does.
TEST_F(BancoBarra, ITastiMuovonoNelVersoNaturale) {
  struct Caso {
    Qt::Key tasto;
    int da, a;
  };
  const Caso casi[] = {
      {Qt::Key_Right, 5, 6},  {Qt::Key_Down, 5, 6},      {Qt::Key_Left, 5, 4},
      {Qt::Key_Up, 5, 4},     {Qt::Key_PageDown, 5, 8},  {Qt::Key_PageUp, 5, 2},
      {Qt::Key_PageUp, 2, 1}, {Qt::Key_PageDown, 9, 10}, {Qt::Key_Home, 5, 1},
      {Qt::Key_End, 5, 10},   {Qt::Key_Left, 1, 1},      {Qt::Key_Right, 10, 10},
  };
  barra.impostaPassi(1, 3);
  for (const Caso& c : casi) {
    SCOPED_TRACE(QTest::toString(c.tasto));
    barra.impostaValore(c.da);
    visti.clear();
    QTest::keyClick(&widget, c.tasto);
    EXPECT_EQ(barra.valore(), c.a);
    EXPECT_EQ(widget.value(), c.a);
    EXPECT_EQ(visti, c.a == c.da ? std::vector<int>{} : std::vector<int>{c.a});
  }
}

// Tab reaches the bar, and its keys then work without a click first.
TEST(BarraScorrimento, PrendeIlFuocoDallaTastiera) {
  QWidget finestra;
  auto* prima = new QLineEdit(&finestra);
  auto* widget = new QScrollBar(Qt::Horizontal, &finestra);
  auto* colonna = new QVBoxLayout(&finestra);
  colonna->addWidget(prima);
  colonna->addWidget(widget);
  BarraScorrimento barra(widget);
  barra.impostaIntervallo(1, 10);
  finestra.show();
  QApplication::setActiveWindow(&finestra);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
  prima->setFocus();
  QTest::keyClick(prima, Qt::Key_Tab);
  EXPECT_TRUE(widget->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(barra.valore(), 2);
}

TEST_F(BancoBarra, IlFuocoNonMuoveNulla) {
  QFocusEvent fuoco(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(&widget, &fuoco);
  EXPECT_TRUE(visti.empty());
}

struct BancoElenco : ::testing::Test {
  BancoElenco() : elenco(&widget) {
    widget.resize(200, 200);
    elenco.aggiungi(QStringList{"zero", "uno", "due"});
    elenco.alClic = [this] { clic.push_back(elenco.indice()); };
    elenco.alDoppioClic = [this] { ++doppi; };
    widget.show();
  }
  void clicSu(int riga, Qt::KeyboardModifiers tasti = {}) {
    QTest::mouseClick(widget.viewport(), Qt::LeftButton, tasti, centroRiga(&widget, riga));
  }
  bool selezionata(int riga) const {
    return widget.selectionModel()->isRowSelected(riga, QModelIndex());
  }
  QListView widget;
  ElencoVoci elenco;
  std::vector<int> clic;  // the line selected at each run of the click handler
  int doppi = 0;
};

// Every setting from code is a click, also to the line already selected; a refused one is not.
TEST_F(BancoElenco, DaCodiceOgniVoltaAncheSullaStessaRiga) {
  EXPECT_EQ(elenco.indice(), -1);
  EXPECT_TRUE(elenco.impostaIndice(1));
  EXPECT_EQ(widget.currentIndex().row(), 1);
  EXPECT_TRUE(selezionata(1));
  EXPECT_TRUE(elenco.impostaIndice(1));
  EXPECT_FALSE(elenco.impostaIndice(3));
  EXPECT_FALSE(elenco.impostaIndice(-2));
  EXPECT_EQ(elenco.indice(), 1);
  EXPECT_TRUE(elenco.impostaIndice(-1));
  EXPECT_FALSE(widget.selectionModel()->hasSelection());
  EXPECT_TRUE(elenco.impostaIndice(-1));
  EXPECT_EQ(clic, std::vector<int>({1, 1, -1, -1}));
}

TEST_F(BancoElenco, SvuotareERiempireNonFannoClic) {
  elenco.impostaIndice(2);
  elenco.svuota();
  EXPECT_EQ(elenco.indice(), -1);
  EXPECT_EQ(widget.model()->rowCount(), 0);
  elenco.aggiungi("a");
  elenco.aggiungi(QStringList{"b", "c"});
  elenco.impostaIndice(0);
  elenco.sostituisci({"x", "y"});
  EXPECT_EQ(elenco.indice(), -1);
  EXPECT_EQ(elenco.righe(), QStringList({"x", "y"}));
  EXPECT_EQ(elenco.riga(1), "y");
  EXPECT_EQ(elenco.riga(2), "");
  EXPECT_EQ(widget.model()->rowCount(), 2);
  EXPECT_EQ(widget.model()->index(1, 0).data().toString(), "y");
  EXPECT_FALSE(widget.selectionModel()->hasSelection());
  EXPECT_EQ(clic, std::vector<int>({2, 0}));
}

// The lines share one size, as wide as the longest wherever it stands, so the view scrolls
// sideways to the end of it; a longer line added later widens them all, and a line break in a
// field does not make them all taller, nor empty lines lower.
TEST_F(BancoElenco, LeRigheLargheQuantoLaPiuLunga) {
  auto copreTutto = [this](const QString& testo) {
    QCoreApplication::processEvents();  // the view lays out when the events run
    const int largo = widget.fontMetrics().horizontalAdvance(testo);
    for (int r = 0; r < elenco.conteggio(); ++r)
      EXPECT_GE(rettangoloRiga(&widget, r).width(), largo);
    EXPECT_GE(widget.horizontalScrollBar()->maximum() + widget.viewport()->width(), largo);
  };
  const int alta = rettangoloRiga(&widget, 0).height();
  const QString lunga = QString(120, u'W') + QStringLiteral(" èéàòù");
  elenco.sostituisci({"a", lunga, "b"});
  copreTutto(lunga);
  const QString aCapo = lunga + QStringLiteral("\nX");
  elenco.sostituisci({"a", aCapo});
  copreTutto(lunga);
  EXPECT_EQ(rettangoloRiga(&widget, 0).height(), alta);
  const QString piuLunga = lunga + lunga;
  elenco.aggiungi(QStringList{piuLunga, "c"});
  copreTutto(piuLunga);
  EXPECT_EQ(elenco.righe(), QStringList({"a", aCapo, piuLunga, "c"}));
  EXPECT_EQ(widget.model()->index(2, 0).data().toString(), piuLunga);
  elenco.sostituisci({"", ""});
  QCoreApplication::processEvents();
  EXPECT_EQ(rettangoloRiga(&widget, 1).height(), alta);
}

// Taking the focus moves Qt's current row to the first line; the program sees no click.
TEST_F(BancoElenco, IlFuocoNonFaClic) {
  QFocusEvent fuoco(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(&widget, &fuoco);
  EXPECT_EQ(widget.currentIndex().row(), 0);
  EXPECT_TRUE(clic.empty());
  EXPECT_EQ(elenco.indice(), -1);
}

TEST_F(BancoElenco, TastiEMouseDellUtente) {
  widget.setFocus();
  elenco.impostaIndice(0);
  QTest::keyClick(&widget, Qt::Key_Down);
  EXPECT_EQ(elenco.indice(), 1);
  clicSu(2);  // a new line: one run, not one for the press and one for the click
  EXPECT_EQ(elenco.indice(), 2);
  clicSu(2);  // the selected line: a click still counts
  clicSu(1, Qt::ControlModifier);
  EXPECT_EQ(elenco.indice(), 1);
  clicSu(1, Qt::ControlModifier);  // Ctrl+click cannot take the selection away
  EXPECT_EQ(elenco.indice(), 1);
  EXPECT_TRUE(selezionata(1));
  EXPECT_EQ(clic, std::vector<int>({0, 1, 2, 2, 1, 1}));
}

// A click handler that moves the selection elsewhere: the button coming up is the same click.
TEST_F(BancoElenco, IlGestoreSpostaLaSelezioneDuranteIlClic) {
  elenco.alClic = [this] {
    clic.push_back(elenco.indice());
    if (elenco.indice() == 2) elenco.impostaIndice(0);
  };
  clicSu(2);
  EXPECT_EQ(elenco.indice(), 0);
  EXPECT_TRUE(selezionata(0));
  EXPECT_FALSE(selezionata(2));
  EXPECT_EQ(clic, std::vector<int>({2, 0}));
}

// As the desktop sends it: press, release, double click, release.
TEST_F(BancoElenco, DoppioClicUnClicEUnDoppio) {
  const QPointF p = centroRiga(&widget, 1);
  auto manda = [&](QEvent::Type tipo, Qt::MouseButtons premuti) {
    QMouseEvent e(tipo, p, widget.viewport()->mapToGlobal(p), Qt::LeftButton, premuti, {});
    QApplication::sendEvent(widget.viewport(), &e);
  };
  manda(QEvent::MouseButtonPress, Qt::LeftButton);
  manda(QEvent::MouseButtonRelease, Qt::NoButton);
  manda(QEvent::MouseButtonDblClick, Qt::LeftButton);
  manda(QEvent::MouseButtonRelease, Qt::NoButton);
  EXPECT_EQ(clic, std::vector<int>({1}));
  EXPECT_EQ(doppi, 1);
  clicSu(1);  // the next click on the same line counts again
  EXPECT_EQ(clic, std::vector<int>({1, 1}));
}
}  // namespace
