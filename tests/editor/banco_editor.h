#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

#include "browser/Descrizioni.h"
#include "editor/ModDescr.h"
#include "editor/ModDescrLista.h"
#include "platform/apertura_file.h"
#include "platform/controlli.h"
#include "platform/fine_programma.h"
#include "platform/finestra.h"
#include "start/Inizio.h"
#include "store/aiuti_store.h"  // readable QString failures
#include "store/ambiente.h"
#include "store/lista_file.h"
#include "support/aperture_finte.h"
#include "support/cartella_prova.h"
#include "support/dialoghi_finti.h"
#include "support/guasti_file.h"

// Scripted boxes that can also look at the windows at the moment a box comes up.
class DialoghiOsservati : public DialoghiFinti {
 public:
  std::function<void()> alMessaggio;
  Risposta messaggio(const QString& testo, Icona icona, Pulsanti pulsanti,
                     const QString& titolo) override {
    if (alMessaggio) alMessaggio();
    return DialoghiFinti::messaggio(testo, icona, pulsanti, titolo);
  }
};

// The reference list: a second "SOL" (record 6) and a record without Latin name (3).
inline const QStringList kGruvo = {
    "10\tSogliola\tSolea solea\tPesci\tS1\tSogliola\t101\tSOL",
    "10\tMerluzzo\tMerluccius merluccius\tPesci\tH1\tNasello\t102\tHKE",
    "10\tVario\t\tAltro\tX1\tVario\t103\tXXX",
    "10\tSeppia\tSepia officinalis\tMolluschi\tC1\tSeppia\t104\tCTC",
    "10\tSalmone\tSalmo salar\tPesci\tL1\tSalmone\t105\tSAL",
    "10\tSogliola bis\tSolea solea\tPesci\tS2\tSogliola bis\t106\tSOL",
};

// The agent's list: record 1 holds its code with blanks around, record 3 a code the
// reference list lacks.
inline const QStringList kAgente = {
    "10\tSogliola nostrana\tSolea solea\tPesci\tA1\tSogliola\t201\t sol ",
    "10\tNasello\tMerluccius merluccius\tPesci\tA2\tNasello\t202\tHKE",
    "4\tPolpo\tOctopus vulgaris\tMolluschi\tA3\tPolpo\t203\tOCC",
    "10\tSeppia\tSepia officinalis\tMolluschi\tA4\tSeppia\t204\tCTC",
    "10\tSalmone\tSalmo salar\tPesci\tA5\tSalmone\t205\tSAL",
};

// The mouse moves onto `w`, as far as the window's hint handling sees it.
inline void muoviSopra(QWidget* w) {
  QMouseEvent mossa(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                    Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &mossa);
}

inline QByteArray righe(const QStringList& r) {
  QByteArray b;
  for (const QString& s : r) b += s.toLatin1() + "\r\n";
  return b;
}

class BancoEditor : public ::testing::Test {
 protected:
  static constexpr const char* kFileAgente = "_2020_Descri32.txt";

  // The start window loads first, as in a run; then the files the test wants.
  void prepara(const QStringList& agente = kAgente, const QStringList& gruvo = kGruvo) {
    cartella.scrivi("_2020_Descri32_Gruvo.txt", righe(gruvo));
    cartella.scrivi(kFileAgente, righe(agente));
    finestre.prendi<Inizio>();
    prog().SepDecimale = ",";
  }
  // The list window with line `riga` selected (without moving anything), then the editor.
  ModDescr& apri(int riga = -1) {
    Descrizioni& d = finestre.prendi<Descrizioni>();
    d.mostra();
    if (riga >= 0) {
      auto clic = std::move(d.ListaDescr().alClic);
      d.ListaDescr().alClic = nullptr;
      d.ListaDescr().impostaIndice(riga);
      d.ListaDescr().alClic = std::move(clic);
    }
    ModDescr& e = finestre.istanza<ModDescr>();
    e.mostra();
    return e;
  }
  ModDescr& editor() { return finestre.istanza<ModDescr>(); }
  ModDescrLista& pickList() { return finestre.istanza<ModDescrLista>(); }
  Descrizioni& elenco() { return finestre.istanza<Descrizioni>(); }
  Programma& prog() { return cartella.prog; }

  QString etichetta(const char* nome) {
    auto* l = editor().findChild<QLabel*>(QString::fromLatin1(nome));
    return l ? l->text() : QStringLiteral("<no label>");
  }
  QStringList boxes(int colonna) {
    QStringList t;
    for (int i = 0; i < 8; ++i) t << (colonna == 1 ? editor().Text1(i) : editor().Text2(i))->text();
    return t;
  }
  static QStringList campi(const QString& riga) { return riga.split('\t'); }
  void scriviBox(const QString& riga) {
    const QStringList c = campi(riga);
    for (int i = 0; i < 8; ++i) editor().Text1(i)->setText(c[i]);
  }
  QByteArray fileAgente() { return cartella.leggi(kFileAgente); }

  CartellaProva cartella;
  DialoghiOsservati dialoghi;
  FineProgrammaRegistrata fine;
  ApertureFinte aperture;
  RegistroFinestre finestre{amb};
  Ambiente amb{cartella.prog, dialoghi, fine, aperture, finestre};
};

// The two ways a save of the agent's file fails here: a folder where the file should be
// (nothing can be read back), or a full disk (the old file read back whole).
class BancoGuasto : public BancoEditor, public ::testing::WithParamInterface<bool> {
 protected:
  bool cartellaAlPosto() const { return GetParam(); }
  // From here the file cannot be written; the disk takes it again once `pieno` is reset.
  void guastaFile() {
    const QString file = prog().FileListaCommissionario;
    if (cartellaAlPosto()) {
      ASSERT_TRUE(QFile::remove(file));
      ASSERT_TRUE(QDir().mkdir(file));
    } else {
      pieno.emplace(16);
    }
  }
  std::optional<LimiteFile> pieno;
};

inline std::string nomeGuasto(const ::testing::TestParamInfo<bool>& info) {
  return info.param ? "CartellaAlPosto" : "DiscoPieno";
}
