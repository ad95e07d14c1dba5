#include "platform/finestra_utili.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

void CentraForm(QWidget* finestra) {
  QScreen* schermo = finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
  if (!schermo) return;
  const QRect area = schermo->geometry();
  // The outer size, border and title included, as move() places the outer corner.
  const QSize fuori = finestra->frameGeometry().size();
  finestra->move(area.x() + (area.width() - fuori.width()) / 2,
                 area.y() + (area.height() - fuori.height()) / 2);
}

void SenzaMinimizza(QWidget* finestra) {
  finestra->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                           Qt::WindowCloseButtonHint);
}

void PuntatoreOccupato(bool occupato) {
  if (occupato) {
    if (!QGuiApplication::overrideCursor()) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  }
}

void AbilitaForm(QWidget* finestra, bool abilita) {
  finestra->setEnabled(abilita);
  if (abilita)
    finestra->unsetCursor();
  else
    finestra->setCursor(Qt::WaitCursor);
  PuntatoreOccupato(!abilita);
}

void ElaboraEventi() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
