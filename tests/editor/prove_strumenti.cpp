// The editor's automatic fixes and the menu "Trova_e_sostituisci": boxes, busy state, caption,
// messages, and the file each leaves.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

#include "aiuti_correzioni.h"
#include "editor/Sostituisci.h"

namespace {
using Icona = Dialoghi::Icona;
using Pulsanti = Dialoghi::Pulsanti;
using Risposta = Dialoghi::Risposta;

const QStringList kGruvoFix = {
    "10\tSogliola\tSolea solea\tPesci\tS1\tSogliola\t101\tSOL",
    "10\tMerluzzo\tMerluccius merluccius\tPesci\tH1\tNasello\t102\tHKE",
    "10\tLumachine di terra\tHelix spp\tAltro\tGruvo\tLumachine di terra\t99999\t034",
    "10\tSeppia\tSepia officinalis\tMolluschi\tC1\tSeppia\t104\tCTC",
    "10\tSogliola nuova\tSOLEA SOLEA\tPesci\tS2\tSogliola nuova\t106\tSOX",
};

const QString kIntroNomi =
    "Operazione importante da fare:\r\nSe Una voce presente nella lista del commisionario allo "
    "stesso codice ALFA e nome latino  della voce corrispondente nella lista Gruvo, allora copia "
    "il nome della specie (che va in fattura) dalla lista Gruvo alla lista del "
    "commisionario\r\nToglie anche spp dai nomi latini.\r\nNON chiede conferma.";
const QString kIntroCodici =
    "Corregge le voci con lo stesso nome latino ma codici ALFA diversi. \r\nUsa come riferimento "
    "la lista Gruvo rev.11Questo presuppone che la lista Gruvo sia corretta.\r\nNon Chiede "
    "conferma.";
const QString kIntroLatini =
    "Controlla la corrispondenza tra Nome Latino e codice ALFA\r\nCerca nella lista del "
    "commisionario i codici ALFA e vi attribuisce il nome Latino della lista Gruvo. \r\nQuesto "
    "presuppone che la lista Gruvo sia corretta.\r\nChiede conferma.";

class BancoStrumenti : public BancoEditor {
 protected:
  // The agent's file without its last line end, so that a rewrite shows in the bytes.
  ModDescr& apriCon(const QStringList& agente) {
    prepara(agente, kGruvoFix);
    cartella.scrivi(kFileAgente, senzaUltimoACapo(agente));
    return apri(0);
  }
};

// ---------------------------------------------------------------------------------------------
// "Sistema_Nomi_In_Fattura  e spp (Obbligatorio)"

const QStringList kAgenteNomi = {
    "10\tSogliola nostra\tSOLEA SOLEA\tP\tA1\tx\t2\t sol",
    "10\tNasello\tMerluccius merluccius\tPesci\tAAAAA\tNasello mio\t99999\tHKE",
    "10\tLumache\tHelix spp\tAltro\tAAAAA\tLumache\t99999\t034",
    "10\tSeppia\tSepia officinalis SPP\tMolluschi\tAAAAA\tSeppia\t99999\tCTC",
    "10\tSalmone\tSalmo salar\tPes\tL\tSalmone\t5\tSAL",
    "10\tZeo\tCyttus spp.\tPesci\tAAAAA\tZeo\t99999\t001",
};
const QStringList kDopoNomi = {
    "10\tSogliola nostra\tSOLEA SOLEA\tPesci\tS1\tSogliola\t101\t sol",
    "10\tNasello\tMerluccius merluccius\tPesci\tAAAAA\tNasello\t99999\tHKE",
    "10\tLumache\tHelix\tAltro\tAAAAA\tLumachine di terra\t99999\t034",
    "10\tSeppia\tSepia officinalis\tMolluschi\tAAAAA\tSeppia\t99999\tCTC",
    "10\tSalmone\tSalmo salar\tPes\tL\tSalmone\t5\tSAL",
    "10\tZeo\tCyttus spp.\tPesci\tAAAAA\tZeo\t99999\t001",
};

TEST_F(BancoStrumenti, NomiCancelEmptiesTheBufferAndChangesNothing) {
  ModDescr& e = apriCon(kAgenteNomi);
  e.List2()->addItem("riga");
  e.List2()->show();
  dialoghi.attendiMessaggio(kIntroNomi, Icona::Esclamazione, Pulsanti::OkAnnulla,
                            Risposta::Annulla);
  e.azione("MenuSNF")->trigger();
  dialoghi.verificaFinito();
  EXPECT_EQ(e.List2()->count(), 0);
  EXPECT_TRUE(e.List2()->isHidden());
  EXPECT_EQ(fileAgente(), senzaUltimoACapo(kAgenteNomi));
  EXPECT_EQ(e.windowTitle(), "Aggiungi/Modifica Descrizioni delle Specie");
  EXPECT_TRUE(e.isEnabled());
}

TEST_F(BancoStrumenti, NomiCopiesFromTheFirstMatchAndDropsSpp) {
  ModDescr& e = apriCon(kAgenteNomi);
  const int gruvo = e.HsGruvo().valore();
  Titoli titoli;
  e.installEventFilter(&titoli);
  bool occupata = false, altreAbilitate = false;
  dialoghi.alMessaggio = [&] {
    occupata = !e.isEnabled();
    altreAbilitate = elenco().isEnabled() && pickList().isEnabled();
  };
  dialoghi.attendiMessaggio(kIntroNomi, Icona::Esclamazione, Pulsanti::OkAnnulla)
      .attendiMessaggio("Fine modifiche preliminari e obbligatorie.", Icona::Informazione,
                        Pulsanti::Ok);
  e.azione("MenuSNF")->trigger();
  dialoghi.verificaFinito();
  e.removeEventFilter(&titoli);
  EXPECT_EQ(righeFile(fileAgente()), righeFile(righe(kDopoNomi)));
  EXPECT_TRUE(occupata) << "the closing message comes while the window is busy";
  EXPECT_TRUE(altreAbilitate) << "the list window and the pick list stay enabled";
  EXPECT_TRUE(e.isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  ASSERT_FALSE(titoli.visti.isEmpty());
  EXPECT_EQ(titoli.visti.first(), "ci sono 6 codici Alfa");
  EXPECT_EQ(e.windowTitle(), "6");
  // The record shown is the one read back; the reference side stays.
  EXPECT_EQ(boxes(1), campi(kDopoNomi[0]));
  EXPECT_EQ(e.HsGruvo().valore(), gruvo);
  EXPECT_EQ(elenco().ListaDescr().conteggio(), 6);
}

// ---------------------------------------------------------------------------------------------
// "Sistema_Codici_ALFA" and "Sistema_Latini"

const QStringList kAgenteCodici = {
    "10\tSogliola\tSolea solea\tPesci\tA1\tSogliola\t201\tSOL",
    "10\tNasello\tMerluccius merluccius\tPesci\tA2\tNasello\t202\thke",
    "10\tSeppia\tSepia officinalis\tMolluschi\tA3\tSeppia\t203\tXYZ",
};
const QStringList kDopoCodici = {
    "10\tSogliola\tSOLEA SOLEA\tPesci\tA1\tSogliola\t201\tSOX",
    "10\tNasello\tMerluccius merluccius\tPesci\tA2\tNasello\t202\thke",
    "10\tSeppia\tSepia officinalis\tMolluschi\tA3\tSeppia\t203\tCTC",
};
const QStringList kAgenteLatini = {
    "10\tSogliola\tSolea vulgaris\tPesci\tA1\tSogliola\t201\tSOL",
    "10\tNasello\tMERLUCCIUS MERLUCCIUS\tPesci\tA2\tNasello\t202\tHKE",
    "10\tLumache\tHelix\tAltro\tA3\tLumache\t203\t034",
    "10\tPolpo\tOctopus vulgaris\tMolluschi\tA4\tPolpo\t204\tOCC",
};
const QStringList kDopoLatini = {
    "10\tSogliola\tSolea solea\tPesci\tA1\tSogliola\t201\tSOL",
    "10\tNasello\tMERLUCCIUS MERLUCCIUS\tPesci\tA2\tNasello\t202\tHKE",
    "10\tLumache\tHelix spp\tAltro\tA3\tLumache\t203\t034",
    "10\tPolpo\tOctopus vulgaris\tMolluschi\tA4\tPolpo\t204\tOCC",
};

struct CasoCoppie {
  const char* nome;
  const char* menu;
  const QString* intro;
  const QStringList* agente;
  const QStringList* dopo;
  int ultimoGruvo;  // the reference record of the last correction, from 0
};

void PrintTo(const CasoCoppie& c, std::ostream* os) { *os << c.nome; }

const CasoCoppie kCoppie[] = {
    {"Codici", "MenuSistema", &kIntroCodici, &kAgenteCodici, &kDopoCodici, 3},
    {"Latini", "MenuSL", &kIntroLatini, &kAgenteLatini, &kDopoLatini, 2},
};

class CorrezioniConCoppie : public BancoStrumenti,
                            public ::testing::WithParamInterface<CasoCoppie> {};

TEST_P(CorrezioniConCoppie, FileBoxesAndClosingMessage) {
  const CasoCoppie& c = GetParam();
  ModDescr& e = apriCon(*c.agente);
  const int gruvo = e.HsGruvo().valore();
  bool libera = false;
  dialoghi.alMessaggio = [&] { libera = e.isEnabled(); };
  dialoghi.attendiMessaggio(*c.intro, Icona::Esclamazione, Pulsanti::OkAnnulla)
      .attendiMessaggio("fine controllo...", Icona::Informazione, Pulsanti::Ok);
  e.azione(c.menu)->trigger();
  dialoghi.verificaFinito();
  EXPECT_EQ(righeFile(fileAgente()), righeFile(righe(*c.dopo)));
  EXPECT_TRUE(libera) << "the closing message comes after the busy state";
  EXPECT_EQ(e.windowTitle(), QString::number(c.agente->size()));
  // The agent side shows the record at hs1 as read back; the reference side keeps the last
  // reference record of a correction, and HsGruvo did not move.
  EXPECT_EQ(boxes(1), campi((*c.dopo)[0]));
  EXPECT_EQ(boxes(2), campi(kGruvoFix[c.ultimoGruvo]));
  EXPECT_EQ(e.HsGruvo().valore(), gruvo);
}

TEST_P(CorrezioniConCoppie, CancelChangesNothing) {
  const CasoCoppie& c = GetParam();
  ModDescr& e = apriCon(*c.agente);
  const QStringList prima = boxes(2);
  dialoghi.attendiMessaggio(*c.intro, Icona::Esclamazione, Pulsanti::OkAnnulla, Risposta::Annulla);
  e.azione(c.menu)->trigger();
  dialoghi.verificaFinito();
  EXPECT_EQ(fileAgente(), senzaUltimoACapo(*c.agente));
  EXPECT_EQ(boxes(2), prima);
  EXPECT_TRUE(e.isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Strumenti, CorrezioniConCoppie, ::testing::ValuesIn(kCoppie),
                         [](const auto& info) { return std::string(info.param.nome); });

// ---------------------------------------------------------------------------------------------
// All three fixes

struct CasoFix {
  const char* nome;
  const char* menu;
  const QString* intro;
  const QStringList* agente;
  const QStringList* dopo;
};

void PrintTo(const CasoFix& c, std::ostream* os) { *os << c.nome; }

const CasoFix kFix[] = {
    {"Nomi", "MenuSNF", &kIntroNomi, &kAgenteNomi, &kDopoNomi},
    {"Codici", "MenuSistema", &kIntroCodici, &kAgenteCodici, &kDopoCodici},
    {"Latini", "MenuSL", &kIntroLatini, &kAgenteLatini, &kDopoLatini},
};

class TreCorrezioni : public BancoStrumenti, public ::testing::WithParamInterface<CasoFix> {};

// Without the user there: no question, no closing message, the same file.
TEST_P(TreCorrezioni, NotInteractiveShowsNoBox) {
  const CasoFix& c = GetParam();
  ModDescr& e = apriCon(*c.agente);
  prog().Interattivo = false;
  e.azione(c.menu)->trigger();
  dialoghi.verificaFinito();
  EXPECT_TRUE(dialoghi.visti.isEmpty()) << dialoghi.visti.join("; ").toStdString();
  EXPECT_EQ(righeFile(fileAgente()), righeFile(righe(*c.dopo)));
  EXPECT_TRUE(e.isEnabled());
}

// A save that fails says so in place of the closing text; the list in memory is what the
// file still holds.
TEST_P(TreCorrezioni, FailedSaveSaysSoInPlaceOfTheClosingText) {
  const CasoFix& c = GetParam();
  ModDescr& e = apriCon(*c.agente);
  const QString vero = prog().FileListaCommissionario;
  const QString alPosto = cartella.percorso("cartella_al_posto_del_file");
  QDir().mkpath(alPosto);
  // A folder stands where the file should be from the question until the failure is told.
  dialoghi.alMessaggio = [&] {
    prog().FileListaCommissionario = dialoghi.visti.isEmpty() ? alPosto : vero;
  };
  dialoghi.attendiMessaggio(*c.intro, Icona::Esclamazione, Pulsanti::OkAnnulla)
      .attendiMessaggio("Impossibile scrivere il file:\r\n" + alPosto, Icona::Esclamazione,
                        Pulsanti::Ok);
  e.azione(c.menu)->trigger();
  dialoghi.verificaFinito();
  EXPECT_EQ(fileAgente(), senzaUltimoACapo(*c.agente));
  EXPECT_EQ(RigheFile(prog().ListaCommissionario, nullptr), righe(*c.agente));
  EXPECT_EQ(boxes(1), campi((*c.agente)[0]));
  EXPECT_TRUE(e.isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A folder where the file should be: nothing can be read back after the failed save, and the
// windows show the list as memory holds it, the boxes the record at hs1 (not a pair the fix
// showed last). Once the file can be written again, "&Modifica" stores those boxes over that
// record and every other record keeps its own.
TEST_P(TreCorrezioni, FolderInPlaceShowsTheRecordAtHs1AndLosesNothing) {
  const CasoFix& c = GetParam();
  ModDescr& e = apriCon(*c.agente);
  const QString file = prog().FileListaCommissionario;
  dialoghi.alMessaggio = [&] {
    if (!dialoghi.visti.isEmpty()) return;
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkdir(file));
  };
  dialoghi.attendiMessaggio(*c.intro, Icona::Esclamazione, Pulsanti::OkAnnulla)
      .attendiMessaggio("Impossibile scrivere il file:\r\n" + file, Icona::Esclamazione,
                        Pulsanti::Ok);
  e.azione(c.menu)->trigger();
  dialoghi.verificaFinito();
  ASSERT_EQ(RigheFile(prog().ListaCommissionario, nullptr), righe(*c.dopo));
  EXPECT_EQ(e.hs1().valore(), 1);
  EXPECT_EQ(boxes(1), campi((*c.dopo)[0]));
  ASSERT_EQ(elenco().ListaDescr().conteggio(), c.dopo->size());
  for (int r = 1; r <= c.dopo->size(); ++r)
    EXPECT_EQ(elenco().ListaDescr().riga(r - 1), VoceLista(prog(), r)) << r;

  ASSERT_TRUE(QDir().rmdir(file));
  e.Command3_Click();
  // The check trims the boxes: record 1 is stored without the blanks round its fields.
  QStringList attese = *c.dopo;
  QStringList prima = campi(attese[0]);
  for (QString& campo : prima) campo = campo.trimmed();
  attese[0] = prima.join('\t');
  EXPECT_EQ(righeFile(fileAgente()), righeFile(righe(attese)));
}

INSTANTIATE_TEST_SUITE_P(Strumenti, TreCorrezioni, ::testing::ValuesIn(kFix),
                         [](const auto& info) { return std::string(info.param.nome); });

// ---------------------------------------------------------------------------------------------
// "Fai Tutto" and "Correggi Tutto" answered with Cancel

TEST_F(BancoStrumenti, FaiTuttoCancelledRunsNothing) {
  for (const char* via : {"menu", "pulsante"}) {
    ModDescr& e = apriCon(kAgenteNomi);
    dialoghi.attendiMessaggio(
        "Esegue tutti i controlli e le modifiche necessarie in automatico...\r\nOK per "
        "continuare",
        Icona::Informazione, Pulsanti::OkAnnulla, Risposta::Annulla);
    if (QByteArray(via) == "menu")
      e.azione("MenuFaiTutto")->trigger();
    else
      e.Command15()->click();
    dialoghi.verificaFinito();
    EXPECT_TRUE(prog().Interattivo) << via;
    EXPECT_EQ(fileAgente(), senzaUltimoACapo(kAgenteNomi)) << via;
    EXPECT_FALSE(cartella.esiste("Liste_errori/__2020_stesso_ALFA_Latini_Diversi.txt")) << via;
  }
}

// ---------------------------------------------------------------------------------------------
// "Trova_e_sostituisci"

const QStringList kAgenteSost = {
    "10\tSogliola\tSolea solea\tPesci\tA1\tSogliola\t201\tSOL",
    "10\tSogliola piccola\tSolea solea\tPesci\tA2\tSogliola\t202\tsol",
    "10\tNasello\tMerluccius merluccius\tPesci\tA4\tNasello\t204\tHKE",
};

class BancoTrovaSostituisci : public BancoStrumenti {
 protected:
  // The menu item, with `nelDialogo` run once the modal dialog is up.
  void sostituisci(ModDescr& e, std::function<void(Sostituisci&)> nelDialogo) {
    Sostituisci& s = finestre.istanza<Sostituisci>();
    QTimer::singleShot(0, &s, [&s, nelDialogo] {
      EXPECT_TRUE(s.isVisible());
      nelDialogo(s);
    });
    e.azione("MenuT_S")->trigger();
    EXPECT_FALSE(s.isVisible());
  }
};

TEST_F(BancoTrovaSostituisci, DoneIsToldOnceAndTheRecordShownAgain) {
  ModDescr& e = apriCon(kAgenteSost);
  const QStringList gruvo = boxes(2);
  const int hsGruvo = e.HsGruvo().valore();
  dialoghi
      .attendiMessaggio(confermaSostituzione("SOL", "SOX"), Icona::Esclamazione,
                        Pulsanti::OkAnnulla)
      .attendiMessaggio("sostiuzione eseguita...", Icona::Informazione, Pulsanti::Ok);
  sostituisci(e, [](Sostituisci& s) {
    // Loaded with the editor's two ALFA boxes.
    EXPECT_EQ(s.Text1()->text(), "SOL");
    EXPECT_EQ(s.Text2()->text(), "SOL");
    s.Text2()->setText("SOX");
    s.Command2()->click();
  });
  dialoghi.verificaFinito();
  QStringList dopo = kAgenteSost;
  dopo[0].replace("\tSOL", "\tSOX");
  EXPECT_EQ(fileAgente(), righe(dopo));
  EXPECT_EQ(e.Text1(7)->text(), "SOX");
  // Not looked up again: the reference side keeps what it showed.
  EXPECT_EQ(boxes(2), gruvo);
  EXPECT_EQ(e.HsGruvo().valore(), hsGruvo);
  EXPECT_TRUE(e.isEnabled());

  // The next opening, left with "Annulla", did nothing and must not say it again.
  sostituisci(e, [](Sostituisci& s) { s.Command1()->click(); });
  dialoghi.verificaFinito();
  EXPECT_EQ(fileAgente(), righe(dopo));
}

// "sostiuzione eseguita..." only after a replacement that ran and was saved.
TEST_F(BancoTrovaSostituisci, NotDoneIsNotToldDone) {
  ModDescr& e = apriCon(kAgenteSost);
  sostituisci(e, [](Sostituisci& s) { s.Command1()->click(); });
  sostituisci(e, [](Sostituisci& s) { s.close(); });
  dialoghi
      .attendiMessaggio(confermaSostituzione("SOL", "SOXX"), Icona::Esclamazione,
                        Pulsanti::OkAnnulla)
      .attendiMessaggio("Codice troppo lungo...", Icona::Esclamazione, Pulsanti::Ok);
  sostituisci(e, [](Sostituisci& s) {
    s.Text2()->setText("SOXX");
    s.Command2()->click();
    s.Command1()->click();
  });
  dialoghi.verificaFinito();
  EXPECT_EQ(fileAgente(), senzaUltimoACapo(kAgenteSost));

  const QString vero = prog().FileListaCommissionario;
  const QString alPosto = cartella.percorso("cartella_al_posto_del_file");
  QDir().mkpath(alPosto);
  dialoghi.alMessaggio = [&] {
    prog().FileListaCommissionario = dialoghi.visti.size() == 2 ? alPosto : vero;
  };
  dialoghi
      .attendiMessaggio(confermaSostituzione("SOL", "SOX"), Icona::Esclamazione,
                        Pulsanti::OkAnnulla)
      .attendiMessaggio("Impossibile scrivere il file:\r\n" + alPosto, Icona::Esclamazione,
                        Pulsanti::Ok);
  sostituisci(e, [](Sostituisci& s) {
    s.Text2()->setText("SOX");
    s.Command2()->click();
  });
  dialoghi.verificaFinito();
  EXPECT_EQ(fileAgente(), senzaUltimoACapo(kAgenteSost));
  EXPECT_EQ(e.Text1(7)->text(), "SOL");
}

// ---------------------------------------------------------------------------------------------
// "Fai Tutto" confirmed

namespace fai_tutto {

const QString kConferma =
    "Esegue tutti i controlli e le modifiche necessarie in automatico...\r\nOK per continuare";

// A " spp" name whose reference record carries it, a code the later reference record for the
// same Latin name replaces, a " spp" name given the reference name by its code, a Latin name
// under another species' code (the code fix, run first, gives it its name's code; the Latin fix
// first would give it that other species' name), and (record 5) a Latin name the reference list
// lacks.
const QStringList kAgente = {
    "10\tLumache\tHelix spp\tAltro\tAAAAA\tLumache\t99999\t034",
    "10\tSogliola\tSolea solea\tPesci\tA1\tSogliola\t201\tSOL",
    "10\tSeppia\tSepia spp\tMolluschi\tA3\tSeppia\t203\tCTC",
    "10\tNasello\tMerluccius merluccius\tPesci\tA2\tNasello\t202\tCTC",
    "10\tPolpo\tOctopus vulgaris\tMolluschi\tA4\tPolpo\t204\tOCC",
};
// After the three fixes, in the order of the codes (the last report sorts the list).
const QStringList kDopo = {
    "10\tLumache\tHelix spp\tAltro\tAAAAA\tLumachine di terra\t99999\t034",
    "10\tSeppia\tSepia officinalis\tMolluschi\tA3\tSeppia\t203\tCTC",
    "10\tNasello\tMerluccius merluccius\tPesci\tA2\tNasello\t202\tHKE",
    "10\tPolpo\tOctopus vulgaris\tMolluschi\tA4\tPolpo\t204\tOCC",
    "10\tSogliola\tSOLEA SOLEA\tPesci\tS1\tSogliola\t201\tSOX",
};

// What the flag stood at each time the editor's caption changed, that is during the steps.
struct FlagDuranteIPassi : QObject {
  const Programma* prog = nullptr;
  QList<bool> visti;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::WindowTitleChange) visti.append(prog->Interattivo);
    return false;
  }
};

struct CasoFaiTutto {
  const char* nome;
  bool pulsante;  // "Correggi Tutto" rather than the menu item
  bool conMancante;
};

void PrintTo(const CasoFaiTutto& c, std::ostream* os) { *os << c.nome; }

class FaiTutto : public BancoStrumenti, public ::testing::WithParamInterface<CasoFaiTutto> {};

TEST_P(FaiTutto, StepsInOrderOnTheListEachSaved) {
  const CasoFaiTutto& c = GetParam();
  const QStringList agente = c.conMancante ? kAgente : kAgente.mid(0, 4);
  ModDescr& e = apriCon(agente);
  FlagDuranteIPassi flag;
  flag.prog = &prog();
  e.installEventFilter(&flag);
  QList<bool> flagAiMessaggi;
  dialoghi.alMessaggio = [&] { flagAiMessaggi.append(prog().Interattivo); };
  dialoghi.attendiMessaggio(kConferma, Icona::Informazione, Pulsanti::OkAnnulla);
  if (!c.conMancante) dialoghi.attendiMessaggio("Tutto OK", Icona::Informazione, Pulsanti::Ok);
  dialoghi.attendiMessaggio("Controllo eseguito...", Icona::Informazione, Pulsanti::Ok);
  if (c.pulsante)
    e.Command15()->click();
  else
    e.azione("MenuFaiTutto")->trigger();
  dialoghi.verificaFinito();
  e.removeEventFilter(&flag);

  QStringList dopo = kDopo;
  if (!c.conMancante) dopo.removeAt(3);
  EXPECT_EQ(righeFile(fileAgente()), righeFile(righe(dopo)));
  // No box of a step: false while they ran, true again for the closing message.
  ASSERT_FALSE(flag.visti.isEmpty());
  EXPECT_FALSE(flag.visti.contains(true));
  EXPECT_EQ(flagAiMessaggi,
            c.conMancante ? QList<bool>({true, true}) : QList<bool>({true, false, true}));
  EXPECT_TRUE(prog().Interattivo);
  // The two reports that found something were written, the third opened when it found one.
  EXPECT_TRUE(cartella.esiste("Liste_errori/__2020_stesso_ALFA_Latini_Diversi.txt"));
  EXPECT_TRUE(cartella.esiste("Liste_errori/__2020_stesso_Latino_Alfa_Diversi.txt"));
  EXPECT_EQ(aperture.aperti.size(), c.conMancante ? 1 : 0);
  EXPECT_TRUE(e.isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Strumenti, FaiTutto,
                         ::testing::Values(CasoFaiTutto{"Menu", false, true},
                                           CasoFaiTutto{"CorreggiTutto", true, true},
                                           CasoFaiTutto{"MenuTuttoOK", false, false}),
                         [](const auto& info) { return std::string(info.param.nome); });

// A step whose save fails is told as it happens, also without the user there; the later steps
// still run, "Controllo eseguito..." is not said, and the flag is true again at the end.
TEST_F(BancoStrumenti, FaiTuttoToldOfAFailedSave) {
  ModDescr& e = apriCon(kAgente);
  const QString vero = prog().FileListaCommissionario;
  const QString alPosto = cartella.percorso("cartella_al_posto_del_file");
  QDir().mkpath(alPosto);
  bool interattivoAlGuasto = true;
  // The first fix finds a folder where the file should be; the failure once told, it is back.
  dialoghi.alMessaggio = [&] {
    if (dialoghi.visti.size() == 1) interattivoAlGuasto = prog().Interattivo;
    prog().FileListaCommissionario = dialoghi.visti.isEmpty() ? alPosto : vero;
  };
  dialoghi.attendiMessaggio(kConferma, Icona::Informazione, Pulsanti::OkAnnulla)
      .attendiMessaggio("Impossibile scrivere il file:\r\n" + alPosto, Icona::Esclamazione,
                        Pulsanti::Ok);
  e.Command15()->click();
  dialoghi.verificaFinito();
  EXPECT_FALSE(interattivoAlGuasto);
  EXPECT_TRUE(prog().Interattivo);
  // The first fix's changes never reached the file; the two after it worked on what it held.
  EXPECT_EQ(righeFile(fileAgente()),
            righeFile(righe({"10\tLumache\tHelix spp\tAltro\tAAAAA\tLumache\t99999\t034",
                             "10\tSeppia\tSepia officinalis\tMolluschi\tA3\tSeppia\t203\tCTC",
                             "10\tNasello\tMerluccius merluccius\tPesci\tA2\tNasello\t202\tHKE",
                             "10\tPolpo\tOctopus vulgaris\tMolluschi\tA4\tPolpo\t204\tOCC",
                             "10\tSogliola\tSOLEA SOLEA\tPesci\tA1\tSogliola\t201\tSOX"})));
  EXPECT_TRUE(e.isEnabled());
}

// Reports that cannot be written are told as they happen, the fixes still run, and
// "Controllo eseguito..." is not said: it would claim the reports stand.
TEST_F(BancoStrumenti, FaiTuttoDoesNotClaimReportsThatFailed) {
  ModDescr& e = apriCon(kAgente);
  ASSERT_TRUE(QDir(prog().CartellaErrori).removeRecursively());
  dialoghi.attendiMessaggio(kConferma, Icona::Informazione, Pulsanti::OkAnnulla);
  for (const char* nome : {"__2020_stesso_ALFA_Latini_Diversi.txt",
                           "__2020_stesso_Latino_Alfa_Diversi.txt", "_2014_Latini_mancanti.txt"})
    dialoghi.attendiMessaggio(
        "Impossibile scrivere il file:\r\n" + prog().CartellaErrori + "/" + nome,
        Icona::Esclamazione, Pulsanti::Ok);
  e.Command15()->click();
  dialoghi.verificaFinito();
  EXPECT_EQ(righeFile(fileAgente()), righeFile(righe(kDopo)));
  EXPECT_TRUE(aperture.aperti.isEmpty());
  EXPECT_TRUE(prog().Interattivo);
}

// The files of the three reports, in the order Fai Tutto writes them.
const struct {
  const char* testo;
  const char* copia;  // empty: none
} kFileRapporti[] = {
    {"__2020_stesso_ALFA_Latini_Diversi.txt", "__2020_stesso_ALFA_Latini_Diversi.xls"},
    {"__2020_stesso_Latino_Alfa_Diversi.txt", "__2020_stesso_Latino_Alfa_Diversi.xls"},
    {"_2014_Latini_mancanti.txt", ""},
};

struct CasoRapportoFallito {
  const char* nome;
  int rapporto;  // in kFileRapporti
  bool copia;    // the ".xls" copy fails, the report itself stands
};

void PrintTo(const CasoRapportoFallito& c, std::ostream* os) { *os << c.nome; }

class FaiTuttoUnRapportoFallito : public BancoStrumenti,
                                  public ::testing::WithParamInterface<CasoRapportoFallito> {};

// One file alone cannot be written (a folder stands at its name): told as it happens, the other
// reports written, the fixes run, no "Controllo eseguito...", and from the menu too the flag is
// back, so the next command asks its question again.
TEST_P(FaiTuttoUnRapportoFallito, IsToldAndNotClaimedAndTheUserIsBack) {
  const CasoRapportoFallito& c = GetParam();
  ModDescr& e = apriCon(kAgente);
  const auto& f = kFileRapporti[c.rapporto];
  const QString bloccato = prog().CartellaErrori + "/" + (c.copia ? f.copia : f.testo);
  ASSERT_TRUE(QDir().mkpath(bloccato));
  dialoghi.attendiMessaggio(kConferma, Icona::Informazione, Pulsanti::OkAnnulla)
      .attendiMessaggio("Impossibile scrivere il file:\r\n" + bloccato, Icona::Esclamazione,
                        Pulsanti::Ok);
  e.azione("MenuFaiTutto")->trigger();
  dialoghi.verificaFinito();
  EXPECT_EQ(righeFile(fileAgente()), righeFile(righe(kDopo)));
  for (int r = 0; r < 3; ++r) {
    if (r == c.rapporto) continue;
    EXPECT_TRUE(QFileInfo(cartella.percorso(QString("Liste_errori/") + kFileRapporti[r].testo))
                    .isFile())
        << r;
  }
  if (c.copia) {
    EXPECT_TRUE(QFileInfo(cartella.percorso(QString("Liste_errori/") + f.testo)).isFile());
  }
  EXPECT_EQ(aperture.aperti.size(), c.rapporto == 2 ? 0 : 1);
  EXPECT_TRUE(prog().Interattivo);
  dialoghi.attendiMessaggio(kIntroLatini, Icona::Esclamazione, Pulsanti::OkAnnulla,
                            Risposta::Annulla);
  e.azione("MenuSL")->trigger();
  dialoghi.verificaFinito();
  EXPECT_TRUE(e.isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Strumenti, FaiTuttoUnRapportoFallito,
    ::testing::Values(CasoRapportoFallito{"LatiniDiversi", 0, false},
                      CasoRapportoFallito{"LatiniDiversiCopia", 0, true},
                      CasoRapportoFallito{"AlfaDiversi", 1, false},
                      CasoRapportoFallito{"AlfaDiversiCopia", 1, true},
                      CasoRapportoFallito{"LatiniMancanti", 2, false}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace fai_tutto

}  // namespace
