#pragma once
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QStringList>

#include "browser/Descrizioni.h"
#include "editor/ModDescr.h"
#include "editor/ModDescrLista.h"
#include "platform/apertura_file.h"
#include "platform/controlli.h"
#include "platform/fine_programma.h"
#include "platform/finestra.h"
#include "start/Inizio.h"
#include "store/ambiente.h"
#include "support/aperture_finte.h"
#include "support/cartella_prova.h"
#include "support/dialoghi_finti.h"

// Reference records: "SOL" twice (records 1 and 4), a two-letter code (record 3).
inline const QStringList kRiferimento = {
    "10\tSogliola\tSolea solea\tPesci\tS1\tSogliola\t101\tSOL",
    "10\tNasello\tMerluccius merluccius\tPesci\tH1\tNasello\t102\tHKE",
    "10\tVario\tVarius\tAltro\tX1\tVario\t103\tAB",
    "10\tSogliola bis\tSolea lascaris\tPesci\tS2\tSogliola porro\t104\tSOL",
    "10\tSalmone\tSalmo salar\tPesci\tL1\tSalmone\t105\tSAL",
    "10\tSalmerino\tSalvelinus alpinus\tPesci\tL2\tSalmerino\t106\tSAL",
};

// Agent records: rates of one, two and four characters and an empty one, so that the fourth
// character of the list lines differs ("-", "H", " ", "5", "h").
inline const QStringList kAgente = {
    "10\tSogliola nostrana\tSolea solea\tPesci\tA1\tSogliola\t201\tSOL",
    "\tNasello\tMerluccius merluccius\tPesci\tA2\tNasello\t202\tHKE",
    "4\tPolpo\tOctopus vulgaris\tMolluschi\tA3\tPolpo\t203\tOCC",
    "10.5\tSalmone\tSalmo salar\tPesci\tA4\tSalmone\t204\tSAL",
    "\tAstice\tHomarus gammarus\tCrostacei\tA5\tAstice\t205\thom",
};

inline QByteArray byteDi(const QStringList& righe) {
  QByteArray b;
  for (const QString& r : righe) b += r.toLatin1() + "\r\n";
  return b;
}

// A program folder with the two lists, the start window loaded as in a run.
class ProvaLista : public ::testing::Test {
 protected:
  static constexpr const char* kFileAgente = "_2020_Descri32.txt";
  static constexpr const char* kFileGruvo = "_2020_Descri32_Gruvo.txt";

  ~ProvaLista() override { QDir::setCurrent(cartellaIniziale_); }

  void prepara(const QStringList& agente = kAgente, const QStringList& gruvo = kRiferimento) {
    c.scrivi(kFileGruvo, byteDi(gruvo));
    c.scrivi(kFileAgente, byteDi(agente));
    finestre.prendi<Inizio>();
  }
  // What the start window's "Inizio" does: the list window, then the editor.
  void apri() {
    finestre.prendi<Inizio>().Command1_Click();
    ASSERT_TRUE(elenco().isVisible());
    ASSERT_TRUE(editor().caricata());
  }

  Descrizioni& elenco() { return finestre.istanza<Descrizioni>(); }
  ModDescr& editor() { return finestre.istanza<ModDescr>(); }
  ModDescrLista& pickList() { return finestre.istanza<ModDescrLista>(); }
  Inizio& inizio() { return finestre.istanza<Inizio>(); }
  Programma& prog() { return c.prog; }
  QByteArray fileAgente() const { return c.leggi(kFileAgente); }
  QStringList righeElenco() { return elenco().ListaDescr().righe(); }
  int hs1() { return editor().hs1().valore(); }
  int hsGruvo() { return editor().HsGruvo().valore(); }

  const QString cartellaIniziale_ = QDir::currentPath();
  CartellaProva c;
  DialoghiFinti dialoghi;
  FineProgrammaRegistrata fine;
  ApertureFinte aperture;
  RegistroFinestre finestre{amb};
  Ambiente amb{c.prog, dialoghi, fine, aperture, finestre};
};
