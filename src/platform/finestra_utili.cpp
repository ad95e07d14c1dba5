/*
 * Sizes and centres windows by their outer edge, frame included, and handles the application's
 * pointer and events during long work. A frame may be unknown until its window is on screen, so
 * `DimensioneEsterna` first sizes by an assumed one and leaves a `CorrezioneCornice` to do it
 * again by the real one. The pointer functions share Qt's stack of override cursors.
 */
#include "platform/finestra_utili.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {
// Null margins count as "not known yet" for the callers; a window that has no frame gives the same
// result.
QMargins cornicePropria(const QWidget* finestra) {
  // Known once the window is created, on some desktops only once it is on screen.
  const QWindow* w = finestra->windowHandle();
  return w ? w->frameMargins() : QMargins();
}

// Qt sizes a widget without its frame, so the frame comes off first: 400 by 300 outside, with 30
// on top and 1 on the other sides, leaves 398 by 269.
void applicaDimensione(QWidget* finestra, QSize esterna, QMargins cornice, bool fissa) {
  const QSize dentro(std::max(0, esterna.width() - cornice.left() - cornice.right()),
                     std::max(0, esterna.height() - cornice.top() - cornice.bottom()));
  if (fissa)
    finestra->setFixedSize(dentro);
  else
    finestra->resize(dentro);
}

// Waits for the window's own frame, known once it is on screen, and sizes it again by it.
class CorrezioneCornice : public QObject {
 public:
  CorrezioneCornice(QWidget* finestra, QSize esterna, QMargins assunta, bool fissa)
      : QObject(finestra), esterna_(esterna), assunta_(assunta), fissa_(fissa) {
    setObjectName(QStringLiteral("CorrezioneCornice"));
    finestra->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override {
    const QEvent::Type t = evento->type();
    if (t != QEvent::Show && t != QEvent::Move && t != QEvent::WindowActivate && t != QEvent::Paint)
      return false;
    auto* finestra = static_cast<QWidget*>(oggetto);
    const QMargins propria = cornicePropria(finestra);
    if (propria.isNull()) return false;
    // Taken off before resizing, so that events from the new size cannot start a second
    // correction.
    finestra->removeEventFilter(this);
    if (propria != assunta_) applicaDimensione(finestra, esterna_, propria, fissa_);
    // Not deleted on the spot: the object is still running its own filter.
    deleteLater();
    return false;
  }

 private:
  QSize esterna_;
  QMargins assunta_;
  bool fissa_;
};
}  // namespace

QMargins Cornice(const QWidget* finestra) {
  if (const QMargins propria = cornicePropria(finestra); !propria.isNull()) return propria;
  // Until the window has its own, the frame of another one on screen serves as an estimate.
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w != finestra && w->isVisible() && !w->isMinimized())
      if (const QMargins c = cornicePropria(w); !c.isNull()) return c;
  return {};
}

void DimensioneEsterna(QWidget* finestra, QSize esterna, bool fissa) {
  // A correction still waiting holds the earlier size and would bring it back over this one.
  delete finestra->findChild<QObject*>(QStringLiteral("CorrezioneCornice"),
                                       Qt::FindDirectChildrenOnly);
  const QMargins cornice = Cornice(finestra);
  applicaDimensione(finestra, esterna, cornice, fissa);
  if (cornicePropria(finestra).isNull()) new CorrezioneCornice(finestra, esterna, cornice, fissa);
}

void CentraForm(QWidget* finestra) {
  QScreen* schermo = finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
  if (!schermo) return;
  const QRect area = schermo->geometry();
  // The outer size, border and title included, as move() places the outer corner.
  const QSize fuori = finestra->size().grownBy(Cornice(finestra));
  // On a 1920 by 1080 screen at 0,0 an outer size of 402 by 331 goes to 759,374.
  finestra->move(area.x() + (area.width() - fuori.width()) / 2,
                 area.y() + (area.height() - fuori.height()) / 2);
}

void SenzaMinimizza(QWidget* finestra) {
  // Replaces the whole set of flags. Qt hides a visible window when they change, so it has to be
  // shown again afterwards.
  finestra->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                           Qt::WindowCloseButtonHint);
}

// Calls do not nest: a second busy call adds nothing, and a single `false` empties the whole
// stack.
void PuntatoreOccupato(bool occupato) {
  if (occupato) {
    if (!QGuiApplication::overrideCursor()) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  }
}

PuntatoreNormale::PuntatoreNormale() {
  if (!QGuiApplication::overrideCursor()) return;
  // Over the busy state's hourglass, taken off again by the destructor.
  QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
  messo_ = true;
}

PuntatoreNormale::~PuntatoreNormale() {
  if (messo_) QGuiApplication::restoreOverrideCursor();
}

void AbilitaForm(QWidget* finestra, bool abilita) {
  finestra->setEnabled(abilita);
  if (abilita)
    finestra->unsetCursor();
  else
    finestra->setCursor(Qt::WaitCursor);
  PuntatoreOccupato(!abilita);
}

// User input stays queued for a later pass of the event loop, so no click or key is handled in the
// middle of the work.
void ElaboraEventi(int passate) {
  for (int k = 0; k < passate; ++k)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
