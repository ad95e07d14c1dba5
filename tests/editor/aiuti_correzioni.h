#pragma once
// Shared by the tests of the automatic fixes and of the code replacement.
#include <QByteArray>
#include <QEvent>
#include <QStringList>
#include <QWidget>

#include "banco_editor.h"

// The file of these lines without its last line end, so that a rewrite shows in the bytes.
inline QByteArray senzaUltimoACapo(const QStringList& r) {
  QByteArray b = righe(r);
  b.chop(2);
  return b;
}

// The file's lines, readable when a comparison fails.
inline QStringList righeFile(const QByteArray& b) { return QString::fromLatin1(b).split("\r\n"); }

// The confirmation of "Esegui", the boxes' texts as typed.
inline QString confermaSostituzione(const QString& vecchio, const QString& nuovo) {
  return "OK per :\r\nsostituire il codice: " + vecchio + "\r\ncon il codice: " + nuovo + "\r\n";
}

// Every title the window takes, in order.
struct Titoli : QObject {
  QStringList visti;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::WindowTitleChange)
      visti.append(static_cast<QWidget*>(o)->windowTitle());
    return false;
  }
};
