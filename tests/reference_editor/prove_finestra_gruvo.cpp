// The reference editor's window: the load, the record display, the layout, hints and closing.
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <string>

#include "banco_gruvo.h"
#include "editor/disposizione.h"
#include "platform/etichetta_destra.h"
#include "platform/finestra_utili.h"
#include "reference_data/lista_base.h"

namespace {
using Icona = Dialoghi::Icona;
using Pulsanti = Dialoghi::Pulsanti;

TEST_F(BancoGruvo, OpensOnRecordOneOfTheBuiltInList) {
  avvia();  // no reference file: the start window writes the built-in list
  ModDescrGruvo& g = apri();
  const std::vector<Voce>& base = ListaBase();
  // Stops the test here if the size is wrong, because base[0] and base[1] are read further down.
  ASSERT_EQ(base.size(), 1011u);
  EXPECT_EQ(g.windowTitle(), "Aggiungi/Modifica Descrizioni Gruvo");
  EXPECT_EQ(g.hs1().valore(), 1);
  EXPECT_EQ(g.hs1().minimo(), 1);
  EXPECT_EQ(g.hs1().massimo(), 1011);
  EXPECT_EQ(etichetta("Label2"), "1/1011");
  EXPECT_EQ(etichetta("Label3"), "");
  // base counts from 0, so base[1] is record 2, the neighbour after the record shown.
  EXPECT_EQ(etichetta("Label4"), "Successivo:  " + base[1][DescrizionePersonalizzata]);
  // Boxes are numbered from 0 and the fields of a Voce from 1: box 0 shows field 1, the rate, and
  // box 7 shows field 8, the ALFA code.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(g.Text1(i)->text(), base[0][i + 1]) << i;
  EXPECT_EQ(g.hs1().widget()->singleStep(), 1);
  EXPECT_EQ(g.hs1().widget()->pageStep(), 10);
}

// The connection is made on the window before apri() shows it, so the texts that pass through the
// description box during the load are caught too. textChanged fires on a real change of text,
// which gives three entries: "Alalunga" of record 5, a dash, then "Sogliola" of record 1.
TEST_F(BancoGruvo, LoadShowsRecordFiveThenRecordOne) {
  prepara();
  QStringList mostrati;
  ModDescrGruvo& g = gruvo();
  QObject::connect(g.Text1(1), &QLineEdit::textChanged,
                   [&mostrati](const QString& t) { mostrati << t; });
  apri();
  EXPECT_EQ(mostrati, QStringList({campi(kRif[4])[1], "-", campi(kRif[0])[1]}));
}

// With fewer than five records the bar cannot reach 5: the load still ends on record 1.
class PocheVoci : public BancoGruvo, public ::testing::WithParamInterface<int> {};

TEST_P(PocheVoci, LoadEndsOnRecordOne) {
  const int n = GetParam();
  prepara(kRif.mid(0, n));
  apri();
  EXPECT_EQ(stato(), statoDi(1, n, kRif[0]));
  // A list of one record has no neighbour after it, so the line must be empty; from two records on
  // it names record 2.
  EXPECT_EQ(etichetta("Label4"), n > 1 ? "Successivo:  " + campi(kRif[1])[1] : QString());
  // Opened again on a list grown meanwhile, it still starts from record 1.
  gruvo().hs1().impostaValore(n);
  // The window is unloaded while the bar stands on the last record. With n = 4 the file then grows
  // to 7 records, so a position or a range kept from the first opening would show up in the state
  // below.
  gruvo().scarica();
  cartella.scrivi(kFileGruvo, righe(kRif));
  apri();
  EXPECT_EQ(stato(), statoDi(1, 7, kRif[0]));
}

// One record has no neighbour, two and four stay below position 5, and five is the smallest list
// in which the bar reaches it.
INSTANTIATE_TEST_SUITE_P(Voci, PocheVoci, ::testing::Values(1, 2, 4, 5));

TEST_F(BancoGruvo, EmptyListShowsNothingAndOnlyAddingChangesIt) {
  preparaByte(QByteArray());
  ModDescrGruvo& g = apri();
  EXPECT_EQ(etichetta("Label2"), "0/0");
  // QStringList(8) holds eight null strings; they compare equal to the empty texts of the boxes.
  EXPECT_EQ(boxes(), QStringList(8));
  EXPECT_FALSE(g.hs1().widget()->isEnabled());
  // Store, delete and the sorts do nothing; the searches find nothing.
  scriviBox(kRif[0]);
  // The boxes now hold a complete record, so it is the empty list that stops these commands, not
  // the check for missing fields.
  g.Command3_Click();
  g.Command5_Click();
  for (const char* menu : {"MenuOrdinaAlfa", "MenuTL", "MenuONF"}) g.azione(menu)->trigger();
  dialoghi.attendiInput("Immettere il codice ALFA", QString("SOL"), QString());
  g.Command8_Click();
  // Command8 has asked for the code and given no message. Command7 asks nothing and goes on with
  // the code entered there, so its message names SOL.
  dialoghi.attendiMessaggio("SOL\r\nnon trovato", Icona::Esclamazione, Pulsanti::OkAnnulla);
  g.Command7_Click();
  dialoghi.attendiInput("Immettere il nome Latino", QString("solea"), QString());
  dialoghi.attendiMessaggio("solea\r\nnon tovato", Icona::Esclamazione, Pulsanti::Ok);
  g.Command9_Click();
  dialoghi.verificaFinito();
  EXPECT_EQ(fileGruvo(), QByteArray());
  EXPECT_EQ(boxes(), campi(kRif[0]));
  EXPECT_EQ(etichetta("Label2"), "0/0");

  // The typed record is still in the boxes and becomes record 1. The counter follows at once, from
  // 0/0 to 1/1, whereas an append to a filled list leaves the old total standing until the bar
  // moves.
  g.Command2_Click();
  EXPECT_EQ(fileGruvo(), righe({kRif[0]}));
  EXPECT_EQ(stato(), statoDi(1, 1, kRif[0]));
  EXPECT_TRUE(g.hs1().widget()->isEnabled());
}

// One position of the bar, counted from 1, with the two neighbour lines expected there; an empty
// text means that there is no neighbour on that side.
struct CasoPosizione {
  int record;
  const char* precedente;
  const char* successivo;
};

TEST_F(BancoGruvo, MovingTheBarShowsTheRecordWithItsNeighboursDescriptions) {
  prepara();
  ModDescrGruvo& g = apri();
  // The order matters. The window opens on record 1, so starting with 4 makes every case a real
  // move, and ending on 1 gives the page step below its starting point.
  const CasoPosizione casi[] = {
      {4, "Precedente:  Tonno rosso", "Successivo:  Alalunga"},
      {7, "Precedente:  Sogliola bis", ""},
      {1, "", "Successivo:  Nasello"},
  };
  for (const CasoPosizione& c : casi) {
    g.hs1().impostaValore(c.record);
    EXPECT_EQ(stato(), statoDi(c.record, 7, kRif[c.record - 1]));
    EXPECT_EQ(etichetta("Label3"), c.precedente) << c.record;
    EXPECT_EQ(etichetta("Label4"), c.successivo) << c.record;
  }
  // The user's own moves reach the same handler.
  g.hs1().widget()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  // A page is 10 records: from 1 the step would reach 11, and the bar stops at its maximum, 7.
  EXPECT_EQ(stato(), statoDi(7, 7, kRif[6]));
  g.hs1().widget()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(stato(), statoDi(6, 7, kRif[5]));
  // What is typed is overwritten by a move and stored nowhere.
  g.Text1(1)->setText("scritto");
  // The bar already stands on 6, so it has to leave and come back for record 6 to be shown again
  // over the typed text.
  g.hs1().impostaValore(2);
  g.hs1().impostaValore(6);
  EXPECT_EQ(g.Text1(1)->text(), "Sogliola bis");
  EXPECT_EQ(fileGruvo(), righe(kRif));
}

TEST_F(BancoGruvo, WindowLooksAsDrawn) {
  prepara();
  ModDescrGruvo& g = apri();
  // The outer size, frame included.
  EXPECT_EQ(g.size().grownBy(Cornice(&g)), QSize(538, 388));
  // Equal minimum and maximum sizes keep the user from resizing the window, which the fixed layout
  // relies on.
  EXPECT_EQ(g.minimumSize(), g.maximumSize());
  EXPECT_FALSE(g.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(g.windowFlags() & Qt::WindowMaximizeButtonHint);
  const QColor grigio(0xC0, 0xC0, 0xC0);
  EXPECT_EQ(g.palette().color(QPalette::Window), grigio);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(g.Text1(i)->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xE0)) << i;
    EXPECT_EQ(g.Text1(i)->accessibleName(), QString("Text1(%1)").arg(i));
  }
  EXPECT_EQ(g.hs1().widget()->accessibleName(), "hs1");
  for (const char* nome : {"Label2", "Label3", "Label4", "Label5"}) {
    auto* l = controllo<QLabel>(nome);
    ASSERT_NE(l, nullptr) << nome;
    EXPECT_EQ(l->accessibleDescription(), nome);
    // The palette colour checked next is painted by the label itself only when it fills its own
    // background.
    EXPECT_TRUE(l->autoFillBackground()) << nome;
    EXPECT_EQ(l->palette().color(l->backgroundRole()), grigio) << nome;
  }
  // The neighbours' lines: right-aligned, but a line too long shows its beginning.
  for (const char* nome : {"Label3", "Label4"}) {
    // The search goes by type as well as by name: a plain QLabel with this name would give null
    // and fail the assertion below.
    auto* riga = controllo<EtichettaDestra>(nome);
    ASSERT_NE(riga, nullptr) << nome;
    riga->setText(QString(300, 'x'));
    EXPECT_TRUE(riga->troppoLarga()) << nome;
  }
  auto* contatore = controllo<QLabel>("Label2");
  EXPECT_EQ(contatore->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_TRUE(contatore->font().bold());
  EXPECT_EQ(contatore->font().pointSize(), 12);
  // The hint line fills its strip along the bottom edge.
  auto* striscia = controllo("Picture1");
  // A widget's geometry is in its parent's coordinates, so this equality fits a label that lies in
  // the strip, starts at its corner and covers it.
  EXPECT_EQ(controllo("Label5")->geometry(), striscia->rect());
  EXPECT_EQ(striscia->mapTo(&g, QPoint(0, striscia->height())).y(), g.height());
  EXPECT_EQ(striscia->width(), g.width());
  // The layout fits the outer height under a title bar as tall as 40 pixels: what a smaller
  // frame leaves over stands between the bar and the strip.
  const QMargins cornice = Cornice(&g);
  // With a frame of 30 pixels above and 4 below, 6 are left over: the inside is 388 - 34 = 354
  // pixels high, and the bar must end at least 6 pixels above the strip.
  const int avanzo = 40 - cornice.top() - cornice.bottom();
  const int fondoBarra = g.hs1().widget()->mapTo(&g, QPoint(0, g.hs1().widget()->height())).y();
  EXPECT_LE(fondoBarra + avanzo, striscia->mapTo(&g, QPoint(0, 0)).y());
}

TEST_F(BancoGruvo, RowsPutTheCodeUnderTheLatinName) {
  prepara();
  ModDescrGruvo& g = apri();
  const QStringList didascalie = {"Aliquota IVA",    "Descrizione Personalizzata",
                                  "Nome Latino",     "Famiglia",
                                  "Codice",          "Nome in fattura",
                                  "Codice numerico", "Codice ALFA"};
  // Box numbers in the order of the rows from the top. Box 7, the ALFA code, comes right after box
  // 2, so the index of a box is not its row.
  const int dallAlto[] = {0, 1, 2, 7, 3, 4, 5, 6};
  for (int k = 0; k < 8; ++k) {
    const int i = dallAlto[k];
    QLineEdit* box = g.Text1(i);
    auto* didascalia = controllo<QLabel>(QString("Label1_%1").arg(i));
    EXPECT_EQ(didascalia->text(), didascalie[i]);
    EXPECT_EQ(didascalia->y(), box->y()) << i;
    // The added 1 lets a caption end exactly where its box begins, but not run into it.
    EXPECT_LT(didascalia->x() + didascalia->width(), box->x() + 1) << i;
    EXPECT_TRUE(didascalia->alignment() & Qt::AlignRight) << i;
    if (k > 0) {
      // bottom() is the last pixel row inside the box above, so rows may touch but not overlap.
      EXPECT_GT(box->y(), g.Text1(dallAlto[k - 1])->geometry().bottom()) << i;
    }
  }
  // "Ricrea la lista base" at the left edge, level with the rows ALFA to Codice.
  QWidget* ricrea = controllo("Command6");
  EXPECT_LE(ricrea->x(), 4);
  EXPECT_EQ(ricrea->y(), g.Text1(7)->y());
  EXPECT_EQ(ricrea->geometry().bottom(), g.Text1(4)->geometry().bottom());
  EXPECT_LT(ricrea->geometry().right(), controllo("Label1_7")->x());
  // The searches at the right end of their rows.
  for (const auto& [trova, successivo, box] :
       {std::tuple{"Command9", "Command12", 2}, std::tuple{"Command8", "Command7", 7}}) {
    // Each entry names a search button, the button that continues that search, and the box whose
    // row they share: 2 for the Latin name, 7 for the ALFA code.
    EXPECT_EQ(controllo(trova)->y(), g.Text1(box)->y()) << trova;
    EXPECT_GT(controllo(trova)->x(), g.Text1(box)->geometry().right()) << trova;
    EXPECT_GT(controllo(successivo)->x(), controllo(trova)->geometry().right()) << successivo;
  }
  // The buttons in a row under the boxes, the bar under them.
  int x = 0;
  // The names are listed from left to right. x carries the left edge of the button before, so two
  // buttons that changed places would fail.
  for (const char* nome : {"Command5", "Command2", "Command3", "Command4", "Command1"}) {
    EXPECT_GT(controllo(nome)->x(), x) << nome;
    x = controllo(nome)->x();
    EXPECT_GT(controllo(nome)->y(), controllo("Label4")->y()) << nome;
    EXPECT_GT(g.hs1().widget()->y(), controllo(nome)->geometry().bottom()) << nome;
  }
  // The ampersand belongs to the text and makes Alt+N press the button.
  EXPECT_EQ(controllo<QPushButton>("Command2")->text(), "Aggiugi &Nuovo");
}

TEST_F(BancoGruvo, ControlsLieInsideTheWindowApartAndShowTheirTextsWhole) {
  prepara(
      {"10\tSalmone affumicato norvegese del nord\tOncorhynchus tshawytscha\tPesci\tA1\t"
       "Salmone\t201\tSAL",
       kRif[1]});
  ModDescrGruvo& g = apri();
  // On record 2 the long description of record 1 stands in the "Precedente:" line, so the width
  // check below meets a long text there.
  g.hs1().impostaValore(2);
  QList<QWidget*> controlli;
  // Only direct children of the area are taken: they share one coordinate system, so their
  // rectangles can be compared, and the inner parts of a control are not counted as lying over it.
  for (QWidget* w : controllo("Area")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->isVisible()) controlli << w;
  // Without this lower bound, 31 controls, the loops below would pass even if they had found
  // nothing to compare.
  ASSERT_GE(controlli.size(), 8 * 2 + 15);  // boxes and captions, the rest
  for (int a = 0; a < controlli.size(); ++a) {
    const QRect posto(controlli[a]->mapTo(&g, QPoint(0, 0)), controlli[a]->size());
    EXPECT_TRUE(g.rect().contains(posto)) << controlli[a]->objectName().toStdString();
    // Starting from a + 1 compares each pair once and no control with itself.
    for (int b = a + 1; b < controlli.size(); ++b)
      EXPECT_FALSE(controlli[a]->geometry().intersects(controlli[b]->geometry()))
          << controlli[a]->objectName().toStdString() << " over "
          << controlli[b]->objectName().toStdString();
    if (auto* l = qobject_cast<QLabel*>(controlli[a])) {
      EXPECT_GE(l->contentsRect().width(), l->fontMetrics().horizontalAdvance(l->text()))
          << l->objectName().toStdString();
    }
    if (auto* p = qobject_cast<QPushButton*>(controlli[a])) {
      EXPECT_GE(p->width(), disposizione::perTesto(p, p->text())) << p->objectName().toStdString();
    }
  }
}

TEST_F(BancoGruvo, MenusHoldTheSortsAndTheHelp) {
  prepara();
  ModDescrGruvo& g = apri();
  auto* barra = controllo<QMenuBar>("BarraMenu");
  QStringList menu;
  for (QAction* a : barra->actions()) {
    menu << a->objectName() + "=" + a->text();
    // Entries are indented by two blanks under their menu, so the single list below checks names,
    // texts, nesting and order together.
    for (QAction* v : a->menu()->actions()) menu << "  " + v->objectName() + "=" + v->text();
  }
  EXPECT_EQ(menu, QStringList({"MenuTrovaAlfa=Ordina", "  MenuOrdinaAlfa=ALFA", "  MenuTL=Latino",
                               "  MenuONF=Nome in fattura", "MenuHelp=?", "  MenuAiuto=Aiuto"}));
  // Looking an action up by name must give the very object in the menu, not another with the same
  // name; otherwise triggering it from a test would not be the user's menu choice.
  EXPECT_EQ(g.azione("MenuAiuto"), barra->actions()[1]->menu()->actions()[0]);
}

TEST_F(BancoGruvo, TabSkipsTheRateAndFamilyBoxes) {
  prepara();
  ModDescrGruvo& g = apri();
  // The chain the Tab key follows, from the description box once round.
  QStringList giro;
  QWidget* w = g.Text1(1);
  // The focus chain is a ring, so the walk ends when it is back at the description box.
  do {
    // The chain also holds widgets that Tab passes over, hence the filter. A box that takes focus
    // by click alone has no TabFocus bit and is left out.
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible()) giro << w->objectName();
    w = w->nextInFocusChain();
  } while (w != g.Text1(1));
  EXPECT_FALSE(giro.contains("Text1_0"));
  EXPECT_FALSE(giro.contains("Text1_3"));
  QStringList boxVisti;
  for (const QString& n : giro)
    if (n.startsWith("Text1_")) boxVisti << n;
  // The boxes row by row.
  EXPECT_EQ(boxVisti,
            QStringList({"Text1_1", "Text1_2", "Text1_7", "Text1_4", "Text1_5", "Text1_6"}));
  // A click still reaches them.
  EXPECT_TRUE(g.Text1(0)->focusPolicy() & Qt::ClickFocus);
  EXPECT_TRUE(g.Text1(3)->focusPolicy() & Qt::ClickFocus);
}

TEST_F(BancoGruvo, HintsFollowTheMouseOverTheBoxesOnly) {
  prepara();
  ModDescrGruvo& g = apri();
  const char* suggerimenti[] = {"doppio click per cambiare",
                                "Nome della  specie (anche dialettale)",
                                "Nome latino obbligatorio e deve essere giusto",
                                "Famiglia",
                                "Il vecchio codice di mercato oppure un codice di fantasia",
                                "Nome della specie (va in fattura)",
                                "non strettamente necessario -> un numro di fantasia",
                                "Deve essere quello corrispondente al nome latino"};
  EXPECT_EQ(etichetta("Label5"), "");
  for (int i = 0; i < 8; ++i) {
    muoviSopra(g.Text1(i));
    EXPECT_EQ(etichetta("Label5"), suggerimenti[i]) << i;
  }
  // Buttons, labels, the strip and the bar leave the line as it is.
  for (const char* nome :
       {"Command3", "Command6", "Command8", "Label2", "Label1_2", "Label5", "Picture1", "hs1"}) {
    // Box 7 was the last one crossed, so its hint must still be standing after each of these.
    muoviSopra(controllo(nome));
    EXPECT_EQ(etichetta("Label5"), suggerimenti[7]) << nome;
  }
  // The window's own surface empties it: right of the counter, above the first box.
  QWidget* area = controllo("Area");
  const QPoint vuoto(g.Text1(0)->x() - 2, g.Text1(0)->y() - 2);
  // The point must hit bare surface; over a control the check below would prove nothing.
  ASSERT_EQ(area->childAt(vuoto), nullptr);
  QMouseEvent mossa(QEvent::MouseMove, vuoto, area->mapToGlobal(vuoto), Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier);
  // Sent straight to the area, with no button held; the part below goes through the window
  // instead, where Qt itself chooses the receiver.
  QApplication::sendEvent(area, &mossa);
  EXPECT_EQ(etichetta("Label5"), "");

  // Dragged from that surface with the button held, the moves keep coming to the window, over
  // the controls too: there they still leave the line, back over the surface they empty it.
  QWindow* schermo = g.windowHandle();
  ASSERT_NE(schermo, nullptr);
  const QPoint partenza = area->mapTo(&g, vuoto);
  QTest::mousePress(schermo, Qt::LeftButton, {}, partenza);
  // The line was empty a moment ago. A hint is put back first, so that a move which wrongly
  // emptied the line could be told from one that leaves it alone.
  muoviSopra(g.Text1(7));
  for (const char* nome :
       {"Command3", "Command6", "Command8", "Label2", "Label1_2", "Label5", "Picture1", "hs1"}) {
    QWidget* w = controllo(nome);
    QTest::mouseMove(schermo, w->mapTo(&g, w->rect().center()));
    EXPECT_EQ(etichetta("Label5"), suggerimenti[7]) << nome;
  }
  QTest::mouseMove(schermo, partenza);
  EXPECT_EQ(etichetta("Label5"), "");
  // Ends the drag, so that the held button does not carry over into the tests that follow in the
  // same process.
  QTest::mouseRelease(schermo, Qt::LeftButton, {}, partenza);
}

struct CasoChiusura {
  const char* nome;
  std::function<void(ModDescrGruvo&)> chiudi;
};
// GoogleTest calls this to show the parameter in its messages; without it the bytes of the struct
// would be printed.
void PrintTo(const CasoChiusura& c, std::ostream* os) { *os << c.nome; }

class Chiusura : public BancoGruvo, public ::testing::WithParamInterface<CasoChiusura> {};

TEST_P(Chiusura, ClosesWithoutStoringAndShowsTheStartWindow) {
  prepara();
  // Hidden beforehand, so that finding the start window visible at the end is the work of the
  // closing.
  finestre.prendi<Inizio>().hide();
  ModDescrGruvo& g = apri();
  g.hs1().impostaValore(3);
  g.Text1(1)->setText("Tonno rosso del Mediterraneo");
  GetParam().chiudi(g);
  EXPECT_FALSE(g.isVisible());
  EXPECT_FALSE(g.caricata());
  EXPECT_TRUE(finestre.istanza<Inizio>().isVisible());
  EXPECT_EQ(fileGruvo(), righe(kRif));
  // Besides the file, the list in memory must keep the old text; record 3 counted from 1 is
  // kRif[2].
  EXPECT_EQ(prog().ListaGruvo.campo(DescrizionePersonalizzata, 3), "Tonno rosso");
}

// The ways to close differ in who receives them: the button, Esc in a plain box, Esc in the rate
// box with its key filter, Esc on a button that has its own key handling, and the window's own
// close.
INSTANTIATE_TEST_SUITE_P(
    Modi, Chiusura,
    ::testing::Values(
        CasoChiusura{"Chiudi",
                     [](ModDescrGruvo& g) { g.findChild<QPushButton*>("Command1")->click(); }},
        CasoChiusura{"EscInTheDescription",
                     [](ModDescrGruvo& g) { QTest::keyClick(g.Text1(1), Qt::Key_Escape); }},
        CasoChiusura{"EscInTheRate",
                     [](ModDescrGruvo& g) { QTest::keyClick(g.Text1(0), Qt::Key_Escape); }},
        CasoChiusura{"EscOnAButton",
                     [](ModDescrGruvo& g) {
                       QTest::keyClick(g.findChild<QPushButton*>("Command3"), Qt::Key_Escape);
                     }},
        CasoChiusura{"CloseButton", [](ModDescrGruvo& g) { g.close(); }}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(BancoGruvo, OpenedAgainItReadsTheFileAndKeepsWhatWasSought) {
  prepara();
  ModDescrGruvo& g = apri();
  // The code is entered with blanks and in lower case. It is kept trimmed as "sol", and it still
  // finds the records with SOL.
  dialoghi.attendiInput("Immettere il codice ALFA", QString(" sol "), QString());
  g.Command8_Click();
  g.scarica();
  // Changed meanwhile by another program: the list is read again.
  QStringList cambiato = kRif;
  // The Latin name is part of the pattern so that only the description changes: the same word in
  // the invoice name is followed by 101 and stays.
  cambiato[0].replace("Sogliola\tSolea", "Sogliola nostrana\tSolea");
  cartella.scrivi(kFileGruvo, righe(cambiato));
  apri();
  EXPECT_EQ(stato(), statoDi(1, 7, cambiato[0]));
  EXPECT_EQ(g.UltimoAlfaCercato, "sol");
  // The code kept from before the unload is enough: no input is expected here, and from record 1
  // the next SOL is record 6.
  g.Command7_Click();
  EXPECT_EQ(stato(), statoDi(6, 7, kRif[5]));
  dialoghi.verificaFinito();
}

}  // namespace
