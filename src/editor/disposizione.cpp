#include "editor/disposizione.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

namespace disposizione {
QPushButton* pulsante(QWidget* padre, const QString& nome, const QString& testo, QRect posto) {
  auto* p = new QPushButton(testo, padre);
  p->setObjectName(nome);
  p->setGeometry(posto);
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
  std::vector<int> larghezze(pulsanti.size(), 0);
  // Those that need more than an equal share take it; the others share what is left.
  int restanti = n, spazio = libero;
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
}  // namespace disposizione
