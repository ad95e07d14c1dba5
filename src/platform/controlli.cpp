#include "platform/controlli.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

BarraScorrimento::BarraScorrimento(QScrollBar* barra, QObject* parent)
    : QObject(parent), barra_(barra) {
  aggiornaWidget();
  barra_->setFocusPolicy(Qt::StrongFocus);
  barra_->installEventFilter(this);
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

// Qt's horizontal bar moves back on the right arrow: the keys are ours.
bool BarraScorrimento::eventFilter(QObject* oggetto, QEvent* evento) {
  if (oggetto != barra_ || evento->type() != QEvent::KeyPress)
    return QObject::eventFilter(oggetto, evento);
  const auto* tasto = static_cast<QKeyEvent*>(evento);
  if (tasto->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const long long piccolo = barra_->singleStep(), grande = barra_->pageStep();
  long long v = valore_;
  switch (tasto->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      v -= piccolo;
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      v += piccolo;
      break;
    case Qt::Key_PageUp:
      v -= grande;
      break;
    case Qt::Key_PageDown:
      v += grande;
      break;
    case Qt::Key_Home:
      v = minimo_;
      break;
    case Qt::Key_End:
      v = massimo_;
      break;
    default:
      return false;
  }
  impostaValore(static_cast<int>(std::clamp<long long>(v, minimo_, massimo_)));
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
  elenco_->viewport()->installEventFilter(this);
  // The selection, not the current row: taking the focus moves Qt's current row to the first
  // line without selecting it, and that is no click.
  connect(elenco_, &QListWidget::itemSelectionChanged, this, [this] { selezioneUtente(); });
  connect(elenco_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const bool giaCambiato = cambiatoPremendo_;
    premuto_ = cambiatoPremendo_ = false;
    if (giaCambiato) return;  // the press moved the line and ran the handler
    const int r = elenco_->row(item);
    if (r != indice_)
      impostaIndice(r);
    else if (alClic)
      alClic();  // a click on the selected line still counts
  });
  connect(elenco_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
    if (alDoppioClic) alDoppioClic();
  });
}

bool ElencoVoci::eventFilter(QObject* oggetto, QEvent* evento) {
  if (oggetto == elenco_->viewport()) {
    // Qt reports a click again when the button comes up after a double click; the first
    // click of the pair already ran the handler.
    if (evento->type() == QEvent::MouseButtonPress) {
      premuto_ = true;
      cambiatoPremendo_ = false;
    } else if (evento->type() == QEvent::MouseButtonDblClick) {
      premuto_ = cambiatoPremendo_ = true;
    }
  }
  return QObject::eventFilter(oggetto, evento);
}

void ElencoVoci::selezioneUtente() {
  const QList<QListWidgetItem*> scelte = elenco_->selectedItems();
  const int r = scelte.isEmpty() ? -1 : elenco_->row(scelte.first());
  if (r < 0 || r == indice_) {
    // The user cannot take the selection away (Ctrl+click): it stays where the program has it.
    if (r != indice_) selezionaWidget();
    return;
  }
  // Qt selects the pressed line again as the button comes up, even when the click handler
  // has moved the selection meanwhile: that is the same click, not a new one.
  if (premuto_ && cambiatoPremendo_ && r == rigaPremuta_) {
    selezionaWidget();
    return;
  }
  if (premuto_) {
    cambiatoPremendo_ = true;
    rigaPremuta_ = r;
  }
  if (!impostaIndice(r)) selezionaWidget();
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
