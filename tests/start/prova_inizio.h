#pragma once
#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <functional>

#include "platform/apertura_file.h"
#include "platform/fine_programma.h"
#include "platform/finestra.h"
#include "reference_data/generatore.h"
#include "start/Inizio.h"
#include "store/ambiente.h"
#include "support/aperture_finte.h"
#include "support/cartella_prova.h"
#include "support/dialoghi_finti.h"

// The reference file as the four batches write it, made apart from the window.
inline QByteArray fileBase() {
  CartellaProva c;
  GeneraListaGruvo(c.prog, c.prog.FileListaGruvo);
  return LeggiByte(c.prog.FileListaGruvo);
}

// The scripted boxes, with something done on the file system right after a given box answered
// (what another program might do while the box was up).
class DialoghiConAzione : public DialoghiFinti {
 public:
  Risposta messaggio(const QString& testo, Icona icona, Pulsanti pulsanti,
                     const QString& titolo) override {
    const Risposta r = DialoghiFinti::messaggio(testo, icona, pulsanti, titolo);
    if (testo == dopo && azione) azione();
    return r;
  }
  QString dopo;
  std::function<void()> azione;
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
  DialoghiConAzione dialoghi;
  FineProgrammaRegistrata fine;
  ApertureFinte aperture;
  Ambiente amb;
  RegistroFinestre registro;
};
