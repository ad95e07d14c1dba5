/*
 * Builds the widgets of a window and gives them pixel geometry directly; only the menu bar and the
 * area under it go through a Qt layout. Buttons are measured in their own font and style, then
 * spread over a span by inFila. Nothing is kept between calls: the Qt parents own the widgets, and
 * the actions are recorded in the caller's hash.
 */
#include "editor/disposizione.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/etichetta_destra.h"

namespace disposizione {
QPushButton* pulsante(QWidget* padre, const QString& nome, const QString& testo, QRect posto) {
  auto* p = new QPushButton(testo, padre);
  p->setObjectName(nome);
  p->setGeometry(posto);
  // In a QDialog push buttons start as auto-default, and Enter in a text box could press one.
  p->setAutoDefault(false);
  return p;
}

int perTesto(const QWidget* padre, QString testo) {
  testo.remove(u'&');  // the mnemonic marks are not drawn
  const QStyle* stile = padre->style();
  return padre->fontMetrics().horizontalAdvance(testo) +
         stile->pixelMetric(QStyle::PM_ButtonMargin, nullptr, padre) +
         2 * stile->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, padre);
}

int perTesto(const QWidget* padre, const QString& testo, int progetto) {
  return std::max(progetto, perTesto(padre, testo));
}

void inFila(const std::vector<QPushButton*>& pulsanti, int da, int a, int y) {
  const int n = static_cast<int>(pulsanti.size());
  const int libero = a - da - (n - 1) * kSpazio;
  // 0 marks a button whose width is not fixed yet.
  std::vector<int> larghezze(pulsanti.size(), 0);
  // Those that need more than an equal share take it; the others share what is left.
  int restanti = n, spazio = libero;
  // Each width fixed can shrink the share of the rest, so a button that fitted before may no
  // longer fit: passes repeat until one fixes nothing. With da 0, a 313 and three buttons, 305
  // pixels are free and a share is 101; if only the first needs more, say 150, the other two share
  // 155.
  for (bool cambiato = true; cambiato;) {
    cambiato = false;
    for (std::size_t k = 0; k < pulsanti.size(); ++k) {
      if (larghezze[k] != 0) continue;
      const int serve = perTesto(pulsanti[k], pulsanti[k]->text());
      if (restanti > 0 && serve > spazio / restanti) {
        larghezze[k] = serve;
        spazio -= serve;
        --restanti;
        cambiato = true;
      }
    }
  }
  int x = da;
  for (std::size_t k = 0; k < pulsanti.size(); ++k) {
    const bool ultimo = k + 1 == pulsanti.size();
    // The last button runs up to the edge and takes the pixel lost in the division: in that
    // example 77 for the second, 78 for the last.
    const int w = ultimo ? a - x : larghezze[k] != 0 ? larghezze[k] : spazio / restanti;
    pulsanti[k]->setGeometry(x, y, w, kAltezzaPulsante);
    x += w + kSpazio;
  }
}

QLabel* etichetta(QWidget* padre, const QString& nome, QRect posto, bool cambia) {
  auto* l = new QLabel(padre);
  l->setObjectName(nome);
  l->setGeometry(posto);
  if (cambia) l->setAccessibleDescription(nome);
  return l;
}
QLabel* rigaVicino(QWidget* padre, const QString& nome, QRect posto) {
  auto* l = new EtichettaDestra(padre);
  l->setObjectName(nome);
  l->setAccessibleDescription(nome);
  l->setGeometry(posto);
  return l;
}

int piuLargo(const QWidget* padre, const std::vector<QString>& testi) {
  int larghezza = 0;
  for (const QString& t : testi)
    larghezza = std::max(larghezza, padre->fontMetrics().horizontalAdvance(t));
  return larghezza;
}

QWidget* areaSottoMenu(QWidget* finestra, QMenuBar*& barra) {
  // The layout installs itself on the window, which must not have one yet.
  auto* colonna = new QVBoxLayout(finestra);
  colonna->setContentsMargins(0, 0, 0, 0);
  colonna->setSpacing(0);
  barra = new QMenuBar(finestra);
  barra->setObjectName(QStringLiteral("BarraMenu"));
  barra->setNativeMenuBar(false);
  colonna->setMenuBar(barra);
  auto* area = new QWidget(finestra);
  area->setObjectName(QStringLiteral("Area"));
  colonna->addWidget(area);
  return area;
}

QMenu* menu(QMenuBar* barra, const QString& nome, const QString& testo,
            QHash<QString, QAction*>& azioni) {
  QMenu* m = barra->addMenu(testo);
  m->setObjectName(nome);
  m->menuAction()->setObjectName(nome);
  // One action per name: a repeated name replaces the earlier entry.
  azioni.insert(nome, m->menuAction());
  return m;
}

QAction* voce(QMenu* menu, const QString& nome, const QString& testo,
              QHash<QString, QAction*>& azioni) {
  QAction* a = menu->addAction(testo);
  a->setObjectName(nome);
  azioni.insert(nome, a);
  return a;
}

void pulsantiVoce(QWidget* padre, int da, int a, int y) {
  const auto p = [padre](const char* nome, const char* testo) {
    return pulsante(padre, QString::fromLatin1(nome), QString::fromUtf8(testo), QRect());
  };
  // A braced list is evaluated left to right, so the buttons are created, and by default reached
  // with Tab, in this order. Their empty rectangles last until inFila sets the geometry.
  inFila({p("Command5", "&Elimina"), p("Command2", "Aggiugi &Nuovo"), p("Command3", "&Modifica"),
          p("Command4", "&Pulisci"), p("Command1", "&Chiudi")},
         da, a, y);
}
}  // namespace disposizione
