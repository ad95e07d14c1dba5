#include "platform/finestra_utili.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

void CentraForm(QWidget* finestra) {
  QScreen* schermo = finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
  if (!schermo) return;
  const QRect area = schermo->geometry();
  finestra->move(area.x() + (area.width() - finestra->width()) / 2,
                 area.y() + (area.height() - finestra->height()) / 2);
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
