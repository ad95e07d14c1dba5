/*
 * Sends texts to boxes and labels at once or, while a hold is open, into a table keyed by control,
 * where a later text replaces an earlier one. When the outermost hold ends, the table is written
 * out to the controls.
 */
#include "platform/visore.h"

#include <QLabel>
#include <QLineEdit>

namespace {
void metti(QLineEdit* box, const QString& testo) {
  if (box->text() != testo) box->setText(testo);
  // The text shows from its start, as a fresh box does.
  box->setCursorPosition(0);
}

void metti(QLabel* etichetta, const QString& testo) {
  if (etichetta->text() != testo) etichetta->setText(testo);
}
}  // namespace

void Visore::scrivi(QLineEdit* box, const QString& testo) {
  if (trattenuto())
    ombra_.insert(box, testo);
  else
    metti(box, testo);
}

void Visore::scrivi(QLabel* etichetta, const QString& testo) {
  if (trattenuto())
    ombra_.insert(etichetta, testo);
  else
    metti(etichetta, testo);
}

QString Visore::testo(const QLineEdit* box) const {
  const auto it = ombra_.constFind(const_cast<QLineEdit*>(box));
  return it != ombra_.cend() ? it.value() : box->text();
}

void Visore::inizia() {
  if (livello_++ == 0 && alCambio) alCambio(true);
}

void Visore::rilascia() {
  if (--livello_ > 0) return;
  // The table is moved out and the count is already down, so a write set off by a control's change
  // signal goes straight through without disturbing this loop.
  const auto ombra = std::move(ombra_);
  ombra_.clear();
  for (auto it = ombra.cbegin(); it != ombra.cend(); ++it) {
    if (auto* box = qobject_cast<QLineEdit*>(it.key())) metti(box, it.value());
    if (auto* l = qobject_cast<QLabel*>(it.key())) metti(l, it.value());
  }
  if (alCambio) alCambio(false);
}

Visore::Trattieni::Trattieni(Visore& visore) : visore_(visore) { visore_.inizia(); }
Visore::Trattieni::~Trattieni() { visore_.rilascia(); }
