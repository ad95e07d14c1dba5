#pragma once
#include <QStringList>

#include "platform/apertura_file.h"

// The system's "open" stood in for: records what it was asked and answers `esito`.
class ApertureFinte : public ApertureFile {
 public:
  Esito apri(const QString& percorso) override {
    aperti.append(percorso);
    return esito;
  }
  bool avvia(const QString& programma, const QString& percorso) override {
    avviati.append(programma + '|' + percorso);
    return true;
  }
  Esito esito = Esito::Aperto;
  QStringList aperti;
  QStringList avviati;
};
