#include "platform/controlli.h"

#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

BarraScorrimento::BarraScorrimento(QScrollBar* barra, QObject* parent)
    : QObject(parent), barra_(barra) {
  aggiornaWidget();
  // Signals are blocked whenever code moves the widget, so whatever arrives here is the user's.
  connect(barra_, &QScrollBar::valueChanged, this, [this](int v) {
    if (!impostaValore(v)) aggiornaWidget();
  });
}

bool BarraScorrimento::impostaValore(int v) {
  if (v < minimo_ || v > massimo_) return false;
  if (v == valore_) {
    aggiornaWidget();
    return true;
  }
  valore_ = v;
  aggiornaWidget();
  if (alCambio) alCambio();
  return true;
}

void BarraScorrimento::impostaIntervallo(int minimo, int massimo) {
  if (massimo < minimo) massimo = minimo;
  minimo_ = minimo;
  massimo_ = massimo;
  const int vecchio = valore_;
  valore_ = std::clamp(valore_, minimo_, massimo_);
  aggiornaWidget();
  if (valore_ != vecchio && alCambio) alCambio();
}

void BarraScorrimento::impostaPassi(int piccolo, int grande) {
  const QSignalBlocker blocco(barra_);
  barra_->setSingleStep(piccolo);
  barra_->setPageStep(grande);
}

void BarraScorrimento::aggiornaWidget() {
  const QSignalBlocker blocco(barra_);
  barra_->setRange(minimo_, massimo_);
  barra_->setValue(valore_);
}

ElencoVoci::ElencoVoci(QListWidget* elenco, QObject* parent) : QObject(parent), elenco_(elenco) {
  elenco_->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(elenco_, &QListWidget::currentRowChanged, this, [this](int r) {
    if (r != indice_ && !impostaIndice(r)) selezionaWidget();
  });
  connect(elenco_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int r = elenco_->row(item);
    if (r == indice_) {
      if (alClic) alClic();  // a click on the selected line still counts
    } else {
      impostaIndice(r);
    }
  });
  connect(elenco_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
    if (alDoppioClic) alDoppioClic();
  });
}

QString ElencoVoci::riga(int i) const {
  return (i >= 0 && i < righe_.size()) ? righe_[i] : QString();
}

bool ElencoVoci::impostaIndice(int i) {
  if (i < -1 || i >= righe_.size()) return false;
  if (i == indice_) return true;
  indice_ = i;
  selezionaWidget();
  if (alClic) alClic();
  return true;
}

void ElencoVoci::svuota() {
  righe_.clear();
  indice_ = -1;
  const QSignalBlocker blocco(elenco_);
  elenco_->clear();
}

void ElencoVoci::aggiungi(const QString& riga) {
  righe_.append(riga);
  const QSignalBlocker blocco(elenco_);
  elenco_->addItem(riga);
}

void ElencoVoci::aggiungi(const QStringList& righe) {
  righe_.append(righe);
  const QSignalBlocker blocco(elenco_);
  elenco_->addItems(righe);
}

void ElencoVoci::sostituisci(const QStringList& righe) {
  const QSignalBlocker blocco(elenco_);
  elenco_->setUpdatesEnabled(false);
  righe_ = righe;
  indice_ = -1;
  elenco_->clear();
  elenco_->addItems(righe);
  elenco_->setUpdatesEnabled(true);
}

void ElencoVoci::selezionaWidget() {
  const QSignalBlocker blocco(elenco_);
  elenco_->setCurrentRow(indice_);
  if (indice_ < 0) elenco_->clearSelection();
}
