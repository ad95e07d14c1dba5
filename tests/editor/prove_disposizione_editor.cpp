// The editor window's layout as drawn: whole texts, controls inside the window and apart,
// the hint line at the bottom, the counter's colours.
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>

#include "banco_editor.h"
#include "platform/finestra_utili.h"

namespace {

// How many pixels the control's text lacks to show whole (0 when it fits): a label within its
// contents, a button within its contents with the style's margin around the text, as the
// style's own size for that text asks.
int mancaPerIlTesto(const QWidget* w) {
  QString testo;
  QRect posto;
  int margine = 0;
  if (const auto* l = qobject_cast<const QLabel*>(w)) {
    testo = l->text();
    posto = l->contentsRect();
  } else if (const auto* b = qobject_cast<const QPushButton*>(w)) {
    testo = b->text().remove(u'&');
    QStyleOptionButton opzione;
    opzione.initFrom(b);
    opzione.text = b->text();
    opzione.rect = b->rect();
    if (b->autoDefault()) opzione.features |= QStyleOptionButton::AutoDefaultButton;
    posto = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opzione, b);
    margine = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &opzione, b);
  } else {
    return 0;
  }
  if (testo.isEmpty()) return 0;
  const QFontMetrics metrica = w->fontMetrics();
  return std::max({0, metrica.horizontalAdvance(testo) + margine - posto.width(),
                   metrica.height() - posto.height()});
}

// The controls the user sees; the report buffer lies below the window on purpose.
QList<QWidget*> visibili(ModDescr& e) {
  QList<QWidget*> tutti;
  auto* area = e.findChild<QWidget*>("Area");
  for (QWidget* w : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->isVisible() && w->objectName() != "List2") tutti << w;
  return tutti;
}

std::string nome(const QWidget* w) { return w->objectName().toStdString(); }

struct Caso {
  const char* descrizione;
  QStringList agente;
  int riga;  // selected line of the list window, -1 for none
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.descrizione; }

class DisposizioneEditor : public BancoEditor, public ::testing::WithParamInterface<Caso> {};

TEST_P(DisposizioneEditor, EveryCaptionAndButtonTextShowsWhole) {
  prepara(GetParam().agente);
  ModDescr& e = apri(GetParam().riga);
  int controllati = 0;
  for (QWidget* w : e.findChildren<QWidget*>()) {
    if (!qobject_cast<QLabel*>(w) && !qobject_cast<QPushButton*>(w)) continue;
    ++controllati;
    EXPECT_EQ(mancaPerIlTesto(w), 0) << nome(w);
  }
  EXPECT_GE(controllati, 8 + 8 + 6 + 15);  // captions, copy buttons, other labels, buttons
  // The hint line holds every hint whole, the longest included.
  auto* suggerimento = e.findChild<QLabel*>("Label5");
  for (QWidget* w : visibili(e)) {
    muoviSopra(w);
    EXPECT_EQ(mancaPerIlTesto(suggerimento), 0)
        << nome(w) << ": " << suggerimento->text().toStdString();
  }
}

TEST_P(DisposizioneEditor, ControlsLieInsideTheWindowAndApart) {
  prepara(GetParam().agente);
  ModDescr& e = apri(GetParam().riga);
  const QList<QWidget*> controlli = visibili(e);
  ASSERT_GE(controlli.size(), 8 * 4);
  for (int a = 0; a < controlli.size(); ++a) {
    const QRect posto(controlli[a]->mapTo(&e, QPoint(0, 0)), controlli[a]->size());
    EXPECT_TRUE(e.rect().contains(posto)) << nome(controlli[a]);
    for (int b = a + 1; b < controlli.size(); ++b)
      EXPECT_FALSE(controlli[a]->geometry().intersects(controlli[b]->geometry()))
          << nome(controlli[a]) << " over " << nome(controlli[b]);
  }
}

TEST_P(DisposizioneEditor, HintLineClosesTheWindowUnderTheScrollBars) {
  prepara(GetParam().agente);
  ModDescr& e = apri(GetParam().riga);
  auto fondo = [&e](const char* n) {
    auto* w = e.findChild<QWidget*>(n);
    return w->mapTo(&e, QPoint(0, w->height())).y();
  };
  auto* suggerimento = e.findChild<QLabel*>("Label5");
  const int cimaSuggerimento = suggerimento->mapTo(&e, QPoint(0, 0)).y();
  EXPECT_LE(e.height() - fondo("Label5"), 4);
  // The outer height holds the layout under a title bar as tall as 40 pixels: what a smaller
  // frame leaves over stands between the bars and the hint line.
  const QMargins cornice = Cornice(&e);
  const int avanzo = 40 - cornice.top() - cornice.bottom();
  for (const char* barra : {"hs1", "HsGruvo"}) {
    EXPECT_LE(fondo(barra) + avanzo, cimaSuggerimento) << barra;
    EXPECT_LE(cimaSuggerimento - fondo(barra), avanzo + 12) << barra;
  }
}

TEST_P(DisposizioneEditor, CounterIsWhiteOnTheWindowBackground) {
  prepara(GetParam().agente);
  ModDescr& e = apri(GetParam().riga);
  auto* contatore = e.findChild<QLabel*>("Label2");
  EXPECT_EQ(contatore->palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_TRUE(contatore->autoFillBackground());
  EXPECT_EQ(contatore->palette().color(contatore->backgroundRole()),
            e.palette().color(QPalette::Window));
}

// Long texts in the boxes and the lines above and below them, and an empty list.
const QStringList kAgenteLungo = {
    "10\tSalmone affumicato norvegese\tOncorhynchus tshawytscha\tPesci\tA1\tSalmone\t201\tSAL",
    "10\tSogliola\tSolea solea\tPesci\tA2\tSogliola\t202\tSOL",
};

INSTANTIATE_TEST_SUITE_P(Liste, DisposizioneEditor,
                         ::testing::Values(Caso{"usual", kAgente, -1},
                                           Caso{"long_names", kAgenteLungo, 1},
                                           Caso{"empty", QStringList{}, -1}),
                         [](const ::testing::TestParamInfo<Caso>& i) {
                           return std::string(i.param.descrizione);
                         });

}  // namespace
