#pragma once
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include "platform/apertura_file.h"
#include "platform/fine_programma.h"
#include "platform/finestra.h"
#include "start/Inizio.h"
#include "store/ambiente.h"
#include "support/cartella_prova.h"
#include "support/dialoghi_finti.h"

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

// A program folder holding nothing yet, and the start window over it, not loaded. Start-up
// must build every path from the program folder alone, so only that and the name are given.
class ProvaInizio : public ::testing::Test {
 protected:
  ProvaInizio() : amb{c.prog, dialoghi, fine, aperture, registro}, registro(amb) {
    c.prog = Programma{};
    c.prog.CartellaProgramma = c.dir.path();
    c.prog.NomeProgramma = QStringLiteral("descrizioni");
  }
  ~ProvaInizio() override { QDir::setCurrent(cartellaIniziale); }

  Inizio& inizio() { return registro.istanza<Inizio>(); }
  Programma& prog() { return c.prog; }
  QString fileGruvo() const { return c.percorso(QStringLiteral("_2020_Descri32_Gruvo.txt")); }
  QString cartellaErrori() const { return c.percorso(QStringLiteral("Liste_errori")); }

  const QString cartellaIniziale = QDir::currentPath();
  CartellaProva c;
  DialoghiFinti dialoghi;
  FineProgrammaRegistrata fine;
  ApertureFinte aperture;
  Ambiente amb;
  RegistroFinestre registro;
};
