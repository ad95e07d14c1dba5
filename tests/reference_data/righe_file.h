#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

#include "support/cartella_prova.h"

// The lines of a file split at CR LF, each without it; bytes after the last CR LF make one more
// line, so a missing line end shows up among the lines.
inline QList<QByteArray> RigheCrLf(const QByteArray& dati) {
  QList<QByteArray> righe;
  qsizetype inizio = 0;
  for (qsizetype fine; (fine = dati.indexOf("\r\n", inizio)) >= 0; inizio = fine + 2)
    righe.append(dati.mid(inizio, fine - inizio));
  if (inizio < dati.size()) righe.append(dati.mid(inizio));
  return righe;
}

