#include "platform/controlli.h"

#include <QAbstractListModel>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <array>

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

// The lines of a list box for its view. Every line reports one size, as high as a line and as
// wide as the longest one, so the view (with uniform item sizes) lays out a refill of 32,767
// lines without measuring each, and still scrolls sideways to the end of the longest.
class ModelloRighe : public QAbstractListModel {
 public:
  explicit ModelloRighe(QListView* vista) : QAbstractListModel(vista), vista_(vista) {}

  const QStringList& righe() const { return righe_; }
  int rowCount(const QModelIndex& padre = {}) const override {
    return padre.isValid() ? 0 : static_cast<int>(righe_.size());
  }
  QVariant data(const QModelIndex& i, int ruolo) const override {
    if (!i.isValid() || i.row() >= righe_.size()) return {};
    if (ruolo == Qt::DisplayRole) return righe_[i.row()];
    if (ruolo == Qt::SizeHintRole) return dimensione();
    return {};
  }
  void sostituisci(const QStringList& righe) {
    beginResetModel();
    righe_ = righe;
    dimensione_ = {};
    endResetModel();
  }
  void aggiungi(const QStringList& righe) {
    if (righe.isEmpty()) return;
    const int n = rowCount();
    beginInsertRows({}, n, n + static_cast<int>(righe.size()) - 1);
    righe_.append(righe);
    dimensione_ = {};
    endInsertRows();
  }

 private:
  QSize dimensione() const;

  QListView* vista_;
  QStringList righe_;
  mutable QSize dimensione_;
  mutable QFont fontMisurato_;
};

QSize ModelloRighe::dimensione() const {
  const QFont font = vista_->font();
  if (dimensione_.isValid() && font == fontMisurato_) return dimensione_;
  if (righe_.isEmpty()) return {};
  // The widest line found character by character from a table of widths: shaping every line
  // would cost more than the whole refill.
  const QFontMetrics fm(font);
  std::array<int, 256> latini;
  latini.fill(-1);
  QHash<char16_t, int> altri;
  int stima = -1;
  qsizetype piuLarga = 0;
  for (qsizetype r = 0; r < righe_.size(); ++r) {
    int largo = 0;
    for (const QChar c : righe_[r]) {
      const char16_t u = c.unicode();
      if (u < latini.size()) {
        if (latini[u] < 0) latini[u] = fm.horizontalAdvance(c);
        largo += latini[u];
      } else {
        auto w = altri.constFind(u);
        if (w == altri.constEnd()) w = altri.insert(u, fm.horizontalAdvance(c));
        largo += *w;
      }
    }
    if (largo > stima) {
      stima = largo;
      piuLarga = r;
    }
  }
  // The item's margins come from the style, asked for that line's text as it stands: the
  // delegate would lay a line break in a field out on two lines and make every line taller.
  const QString& riga = righe_[piuLarga];
  QStyleOptionViewItem opzione;
  opzione.initFrom(vista_);
  opzione.font = font;
  opzione.fontMetrics = fm;
  opzione.widget = vista_;
  opzione.features = QStyleOptionViewItem::HasDisplay;
  opzione.text = riga;
  const QSize esatta =
      vista_->style()->sizeFromContents(QStyle::CT_ItemViewItem, &opzione, QSize(), vista_);
  const int testo = fm.horizontalAdvance(riga);
  dimensione_ = QSize(esatta.width() + std::max(0, stima - testo), esatta.height());
  fontMisurato_ = font;
  return dimensione_;
}

ElencoVoci::ElencoVoci(QListView* vista, QObject* parent)
    : QObject(parent), vista_(vista), modello_(new ModelloRighe(vista)) {
  vista_->setSelectionMode(QAbstractItemView::SingleSelection);
  vista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  vista_->setUniformItemSizes(true);
  vista_->setModel(modello_);
  vista_->viewport()->installEventFilter(this);
  // The selection, not the current row: taking the focus moves Qt's current row to the first
  // line without selecting it, and that is no click.
  connect(vista_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { selezioneUtente(); });
  connect(vista_, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
    const bool giaCambiato = cambiatoPremendo_;
    premuto_ = cambiatoPremendo_ = false;
    if (giaCambiato) return;  // the press moved the line and ran the handler
    impostaIndice(i.row());   // a click on the selected line still counts
  });
  connect(vista_, &QAbstractItemView::doubleClicked, this, [this] {
    if (alDoppioClic) alDoppioClic();
  });
}

bool ElencoVoci::eventFilter(QObject* oggetto, QEvent* evento) {
  if (oggetto == vista_->viewport()) {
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
  if (impostando_) return;
  const QModelIndexList scelte = vista_->selectionModel()->selectedIndexes();
  const int r = scelte.isEmpty() ? -1 : scelte.first().row();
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

int ElencoVoci::conteggio() const { return modello_->rowCount(); }

const QStringList& ElencoVoci::righe() const { return modello_->righe(); }

QString ElencoVoci::riga(int i) const {
  const QStringList& r = righe();
  return (i >= 0 && i < r.size()) ? r[i] : QString();
}

bool ElencoVoci::impostaIndice(int i) {
  if (i < -1 || i >= conteggio()) return false;
  indice_ = i;
  selezionaWidget();
  if (alClic) alClic();
  return true;
}

void ElencoVoci::svuota() { sostituisci({}); }

void ElencoVoci::aggiungi(const QString& riga) { aggiungi(QStringList{riga}); }

void ElencoVoci::aggiungi(const QStringList& righe) {
  impostando_ = true;
  modello_->aggiungi(righe);
  impostando_ = false;
}

void ElencoVoci::sostituisci(const QStringList& righe) {
  impostando_ = true;
  indice_ = -1;
  modello_->sostituisci(righe);
  impostando_ = false;
  selezionaWidget();
}

void ElencoVoci::mostraInCima(int i) {
  if (i >= 0 && i < conteggio())
    vista_->scrollTo(modello_->index(i), QAbstractItemView::PositionAtTop);
}

void ElencoVoci::selezionaWidget() {
  impostando_ = true;
  QItemSelectionModel* scelta = vista_->selectionModel();
  if (indice_ < 0) {
    scelta->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
    scelta->clearSelection();
  } else {
    scelta->setCurrentIndex(modello_->index(indice_), QItemSelectionModel::ClearAndSelect);
  }
  impostando_ = false;
}
