/*
 * Gathers changes to a window's caption and contents and shows them at least 50 ms apart; what
 * comes sooner waits for a later call or for fine().
 */
#include "editor/avanzamento.h"

#include <QWidget>

namespace {
constexpr qint64 kIntervalloMs = 50;
}

void Avanzamento::titolo(const QString& testo) {
  titolo_ = testo;
  titoloInAttesa_ = true;
  seDovuto();
}

void Avanzamento::cambiato() { seDovuto(); }

void Avanzamento::seDovuto() {
  inAttesa_ = true;
  if (!ultimo_.isValid() || ultimo_.elapsed() >= kIntervalloMs) mostra();
}

void Avanzamento::fine() {
  if (inAttesa_) mostra();
}

void Avanzamento::mostra() {
  inAttesa_ = false;
  if (titoloInAttesa_) finestra_->setWindowTitle(titolo_);
  titoloInAttesa_ = false;
  if (disegna_) disegna_();
  finestra_->repaint();
  // Restarted after painting, so the painting time does not count towards the interval.
  ultimo_.start();
}
