#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "store/programma.h"

// The whole file, or "<missing>" when it cannot be read (never equal to expected bytes).
QByteArray LeggiByte(const QString& percorso);

// A temporary program folder and a Programma whose paths point into it, as start-up sets them.
class CartellaProva {
 public:
  CartellaProva();
  QString percorso(const QString& nome) const;
  void scrivi(const QString& nome, const QByteArray& byte) const;
  QByteArray leggi(const QString& nome) const;
  bool esiste(const QString& nome) const;

  QTemporaryDir dir;
  Programma prog;
};
