/*
 * Chooses how to paint by text width: a text that fits, even exactly, goes to QLabel's own
 * painting, a wider one is drawn here from the left.
 */
#include "platform/etichetta_destra.h"

#include <QPainter>
#include <QStyle>

EtichettaDestra::EtichettaDestra(QWidget* padre) : QLabel(padre) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setTextFormat(Qt::PlainText);
}

QRect EtichettaDestra::spazioTesto() const {
  const int m = margin();
  return contentsRect().adjusted(m, m, -m, -m);
}

bool EtichettaDestra::troppoLarga() const {
  return fontMetrics().horizontalAdvance(text()) > spazioTesto().width();
}

void EtichettaDestra::paintEvent(QPaintEvent* evento) {
  if (!troppoLarga()) return QLabel::paintEvent(evento);
  QPainter pittore(this);
  drawFrame(&pittore);
  // Only the horizontal part is replaced; the label's vertical alignment is kept.
  const int allineamento = (alignment() & Qt::AlignVertical_Mask) | Qt::AlignLeft;
  style()->drawItemText(&pittore, spazioTesto(), allineamento, palette(), isEnabled(), text(),
                        foregroundRole());
}
