/*
 * Limits how often a long command updates its window: titolo() and cambiato() mark a change as
 * pending, and mostra() writes it when due.
 */
#include "editor/avanzamento_finestra.h"

#include <QWidget>

namespace {
constexpr qint64 kIntervalloMs = 50;
}

void AvanzamentoFinestra::titolo(const QString& testo) {
  titolo_ = testo;
  titoloInAttesa_ = true;
  seDovuto();
}

void AvanzamentoFinestra::cambiato() { seDovuto(); }

void AvanzamentoFinestra::seDovuto() {
  inAttesa_ = true;
  // The timer is invalid until the first showing, so the first change passes at once; one 30 ms
  // later waits.
  if (!ultimo_.isValid() || ultimo_.elapsed() >= kIntervalloMs) mostra();
}

void AvanzamentoFinestra::fine() {
  if (inAttesa_) mostra();
}

void AvanzamentoFinestra::mostra() {
  inAttesa_ = false;
  if (titoloInAttesa_) finestra_->setWindowTitle(titolo_);
  titoloInAttesa_ = false;
  if (disegna_) disegna_();
  if (ridisegna_) finestra_->repaint();
  ultimo_.start();
}
