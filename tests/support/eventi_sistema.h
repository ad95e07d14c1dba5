#pragma once
#include <QTest>
#include <QWidget>
#include <QWindow>

// A click that comes through the window system, as a user's does: a window that a modal one
// blocks does not get it (a click sent straight to the widget would).
inline void clicDalSistema(QWidget* w) {
  QWidget* finestra = w->window();
  QTest::mouseClick(finestra->windowHandle(), Qt::LeftButton, {},
                    w->mapTo(finestra, w->rect().center()));
}
