#include "editor/avanzamento.h"

#include <QWidget>

namespace {
constexpr qint64 kIntervalloMs = 50;
}

void Avanzamento::titolo(const QString& testo) {
  pendente_ = testo;
  inAttesa_ = true;
  if (!ultimo_.isValid() || ultimo_.elapsed() >= kIntervalloMs) mostra();
}

void Avanzamento::fine() {
  if (inAttesa_) mostra();
}

void Avanzamento::mostra() {
  inAttesa_ = false;
  finestra_->setWindowTitle(pendente_);
  finestra_->repaint();
  ultimo_.start();
}
