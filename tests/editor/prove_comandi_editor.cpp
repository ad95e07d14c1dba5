// The record commands: the agent's file byte for byte, the messages, the record shown.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <ostream>
#include <string>

#include "banco_editor.h"

namespace {
using Icona = Dialoghi::Icona;
using Pulsanti = Dialoghi::Pulsanti;

const QString kNuova = "10\tRombo\tScophthalmus maximus\tPesci\tA6\tRombo\t206\tTUR";

TEST_F(BancoEditor, ModificaStoresTheBoxesAndMovesOn) {
  prepara();
  ModDescr& e = apri(2);
  scriviBox("  4 \tPolpo verace \tOctopus vulgaris\tMolluschi\tA3\tPolpo\t203\tOCC");
  e.findChild<QPushButton*>("Command3")->click();
  QStringList attese = kAgente;
  attese[2] = "04\tPolpo verace\tOctopus vulgaris\tMolluschi\tA3\tPolpo\t203\tOCC";
  // Record 1's code keeps its blanks: the file holds field 8 as read.
  EXPECT_EQ(fileAgente(), righe(attese));
  EXPECT_EQ(prog().ListaCommissionario.campo(DescrizionePersonalizzata, 3), "Polpo verace");
  // The list window shows the new line; the editor goes on to record 4 with its look-up.
  EXPECT_EQ(elenco().ListaDescr().riga(2), "04 - OCC Polpo verace");
  EXPECT_EQ(e.hs1().valore(), 4);
  EXPECT_EQ(etichetta("Label2"), "4/5");
  EXPECT_EQ(etichetta("Label3"), "Precedente:  OCC Polpo verace");
  EXPECT_EQ(boxes(2), campi(kGruvo[3]));
}

TEST_F(BancoEditor, ModificaOnTheLastRecordStaysThere) {
  prepara();
  ModDescr& e = apri(4);
  e.Text1(0)->setText("4");
  e.Text1(1)->setText("Salmone norvegese");
  e.Command3_Click();
  QStringList attese = kAgente;
  attese[4].replace("Salmone\tSalmo", "Salmone norvegese\tSalmo").replace(0, 2, "04");
  EXPECT_EQ(fileAgente(), righe(attese));
  EXPECT_EQ(e.hs1().valore(), 5);
  // The boxes show the record as stored.
  EXPECT_EQ(boxes(1), campi(attese[4]));
}

struct CasoAliquota {
  const char* nome;
  const char* battuto;
  const char* salvato;
};
void PrintTo(const CasoAliquota& c, std::ostream* os) { *os << c.nome; }

class AliquotaModifica : public BancoEditor, public ::testing::WithParamInterface<CasoAliquota> {};

TEST_P(AliquotaModifica, PatternPadsTheWholePartAndNeverRounds) {
  prepara();
  ModDescr& e = apri(1);
  e.Text1(0)->setText(GetParam().battuto);
  e.Command3_Click();
  QStringList attese = kAgente;
  attese[1] = QString(GetParam().salvato) + attese[1].mid(2);
  EXPECT_EQ(fileAgente(), righe(attese));
}

INSTANTIATE_TEST_SUITE_P(Casi, AliquotaModifica,
                         ::testing::Values(CasoAliquota{"Intero", "4", "04"},
                                           CasoAliquota{"DueCifre", "10", "10"},
                                           CasoAliquota{"Decimali", "4,5", "04,5"},
                                           CasoAliquota{"DueDecimali", "22,75", "22,75"},
                                           CasoAliquota{"ZeriIniziali", "007", "07"},
                                           CasoAliquota{"Zero", "0", "00"},
                                           CasoAliquota{"SoloDecimali", ",5", "00,5"},
                                           CasoAliquota{"PuntoNonSeparatore", "4.5", "4.5"},
                                           CasoAliquota{"Testo", "esente", "esente"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(BancoEditor, AggiungiAppendsAsTypedAndShowsTheRecordAgain) {
  prepara();
  ModDescr& e = apri(2);
  QStringList c = campi(kNuova);
  c[0] = "4";
  scriviBox(c.join('\t'));
  e.findChild<QPushButton*>("Command2")->click();
  QStringList attese = kAgente;
  attese << "4" + kNuova.mid(2);
  EXPECT_EQ(fileAgente(), righe(attese));
  EXPECT_EQ(prog().ListaCommissionario.conta(), 6);
  EXPECT_EQ(elenco().ListaDescr().conteggio(), 6);
  EXPECT_EQ(e.hs1().massimo(), 6);
  EXPECT_EQ(e.hs1().valore(), 3);
  // What was typed gives way to the stored record 3; the count stays until hs1 moves.
  EXPECT_EQ(boxes(1), campi(kAgente[2]));
  EXPECT_EQ(etichetta("Label2"), "3/5");
}

TEST_F(BancoEditor, AggiungiEndsAnUnterminatedLastLineFirst) {
  prepara();
  QByteArray senzaFine = righe(kAgente);
  senzaFine.chop(2);
  cartella.scrivi(kFileAgente, senzaFine);
  ModDescr& e = apri();
  scriviBox(kNuova);
  e.Command2_Click();
  EXPECT_EQ(fileAgente(), righe(QStringList(kAgente) << kNuova));
  EXPECT_EQ(prog().ListaCommissionario.conta(), 6);
  EXPECT_EQ(prog().ListaCommissionario.campo(CodiceALFA, 5), "SAL");
}

TEST_F(BancoEditor, AggiungiThatCannotWriteSaysSoAndKeepsTheBoxes) {
  prepara();
  ModDescr& e = apri(1);
  // A folder stands where the file should be.
  const QString percorso = cartella.percorso("cartella_al_posto_del_file");
  QDir().mkpath(percorso);
  prog().FileListaCommissionario = percorso;
  scriviBox(kNuova);
  dialoghi.attendiMessaggio("Impossibile scrivere il file:\r\n" + percorso, Icona::Esclamazione,
                            Pulsanti::Ok);
  e.Command2_Click();
  dialoghi.verificaFinito();
  EXPECT_EQ(boxes(1), campi(kNuova));
  EXPECT_EQ(prog().ListaCommissionario.conta(), 5);
  EXPECT_EQ(elenco().ListaDescr().conteggio(), 5);
  EXPECT_EQ(e.hs1().valore(), 2);
  EXPECT_EQ(fileAgente(), righe(kAgente));
}

// "&Modifica" whose save fails, on a full disk (the file read back) or with a folder where the
// file should be (nothing to read back): told, and what was typed stays in the boxes on the same
// record, beside the same reference record. Once the disk takes the file again, the next
// "&Modifica" stores the boxes over that record and nothing else changes.
class ModificaNonSalvata : public BancoGuasto {};

INSTANTIATE_TEST_SUITE_P(Guasti, ModificaNonSalvata, ::testing::Bool(), nomeGuasto);

TEST_P(ModificaNonSalvata, KeepsTheTypingAndStaysOnTheRecord) {
  prepara();
  ModDescr& e = apri(2);
  e.HsGruvo().impostaValore(5);
  const QStringList gruvo = boxes(2);
  const QString file = prog().FileListaCommissionario;
  const QString battuto = "4\tPolpo verace\tOctopus vulgaris\tMolluschi\tA3\tPolpo\t203\tOCT";
  scriviBox(battuto);
  guastaFile();
  dialoghi.attendiMessaggio("Impossibile scrivere il file:\r\n" + file, Icona::Esclamazione,
                            Pulsanti::Ok);
  e.Command3_Click();
  dialoghi.verificaFinito();
  pieno.reset();
  EXPECT_EQ(boxes(1), campi(battuto));
  EXPECT_EQ(e.hs1().valore(), 3);
  EXPECT_EQ(etichetta("Label2"), "3/5");
  EXPECT_EQ(boxes(2), gruvo);
  EXPECT_EQ(e.HsGruvo().valore(), 5);
  EXPECT_EQ(elenco().ListaDescr().conteggio(), 5);
  EXPECT_EQ(elenco().ListaDescr().riga(2), VoceLista(prog(), 3));
  if (!cartellaAlPosto()) {
    // The list is the file's, which the failed save left as it was.
    EXPECT_EQ(fileAgente(), righe(kAgente));
    EXPECT_EQ(campiDi(*prog().ListaCommissionario.voce(3)), campi(kAgente[2]));
  }

  if (cartellaAlPosto()) {
    ASSERT_TRUE(QDir().rmdir(file));
  }
  e.Command3_Click();
  QStringList attese = kAgente;
  attese[2] = "0" + battuto;
  EXPECT_EQ(fileAgente(), righe(attese));
  EXPECT_EQ(e.hs1().valore(), 4);
}

TEST_F(BancoEditor, EliminaDropsTheRecordAndShowsTheNextOne) {
  prepara();
  ModDescr& e = apri(2);
  e.findChild<QPushButton*>("Command5")->click();
  QStringList attese = kAgente;
  attese.removeAt(2);
  EXPECT_EQ(fileAgente(), righe(attese));
  EXPECT_EQ(e.hs1().valore(), 3);
  EXPECT_EQ(e.hs1().massimo(), 4);
  EXPECT_EQ(boxes(1), campi(kAgente[3]));
  EXPECT_EQ(boxes(2), campi(kGruvo[3]));
  EXPECT_EQ(etichetta("Label2"), "3/5");
  EXPECT_TRUE(e.isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The busy state ends on every road, also when the read-back asks the program to end.
TEST_F(BancoEditor, EliminaWhoseSaveFailsOnlyTellsAndLeavesTheBusyState) {
  prepara();
  ModDescr& e = apri(1);
  // The folder of both lists is gone: the failed save must not go on to the loader's
  // fall-backs, which would end the program or copy another list in its place.
  const QString agente = cartella.percorso("manca/_2020_Descri32.txt");
  prog().FileListaCommissionario = agente;
  prog().FileListaGruvo = cartella.percorso("manca/_2020_Descri32_Gruvo.txt");
  dialoghi.attendiMessaggio("Impossibile scrivere il file:\r\n" + agente, Icona::Esclamazione,
                            Pulsanti::Ok);
  e.Command5_Click();
  dialoghi.verificaFinito();
  EXPECT_FALSE(fine.richiesta());
  EXPECT_FALSE(QFile::exists(agente));
  EXPECT_EQ(elenco().ListaDescr().conteggio(), kAgente.size());
  EXPECT_TRUE(e.isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(BancoEditor, EliminaOnTheLastRecordShowsTheNewLast) {
  prepara();
  ModDescr& e = apri(4);
  e.Command5_Click();
  EXPECT_EQ(fileAgente(), righe(kAgente.mid(0, 4)));
  EXPECT_EQ(e.hs1().valore(), 4);
  EXPECT_EQ(etichetta("Label2"), "4/4");
  EXPECT_EQ(boxes(1), campi(kAgente[3]));
  EXPECT_EQ(etichetta("Label4"), "");
}

TEST_F(BancoEditor, EliminaOfEveryRecordLeavesAnEmptyList) {
  prepara({kAgente[0], kAgente[1]});
  ModDescr& e = apri();
  e.Command5_Click();
  e.Command5_Click();
  EXPECT_EQ(fileAgente(), QByteArray());
  EXPECT_EQ(etichetta("Label2"), "0/0");
  EXPECT_EQ(boxes(1), QStringList(8));
  EXPECT_FALSE(e.findChild<QScrollBar*>("hs1")->isEnabled());
  e.Command5_Click();  // nothing left to delete
  EXPECT_EQ(fileAgente(), QByteArray());
}

struct CasoControllo {
  const char* nome;
  std::vector<int> vuoti;  // boxes emptied (or left blank)
  QStringList messaggi;    // before "Dati incompleti..."
};
void PrintTo(const CasoControllo& c, std::ostream* os) { *os << c.nome; }

class ControlloCampi : public BancoEditor, public ::testing::WithParamInterface<CasoControllo> {};

TEST_P(ControlloCampi, IncompleteRecordIsRefusedWithItsMessages) {
  prepara();
  ModDescr& e = apri(1);
  for (int i : GetParam().vuoti) e.Text1(i)->setText("   ");
  for (const QString& m : GetParam().messaggi)
    dialoghi.attendiMessaggio(m, Icona::Esclamazione, Pulsanti::Ok);
  dialoghi.attendiMessaggio("Dati incompleti...", Icona::Esclamazione, Pulsanti::Ok);
  e.Command3_Click();
  for (const QString& m : GetParam().messaggi)
    dialoghi.attendiMessaggio(m, Icona::Esclamazione, Pulsanti::Ok);
  dialoghi.attendiMessaggio("Dati incompleti...", Icona::Esclamazione, Pulsanti::Ok);
  e.Command2_Click();
  dialoghi.verificaFinito();
  EXPECT_EQ(fileAgente(), righe(kAgente));
  EXPECT_EQ(e.hs1().valore(), 2);
  // The blanks were trimmed away up to the box that stopped the check, not after it.
  int fermo = 8;
  for (int i : GetParam().vuoti)
    if (i != 3 && i != 5 && i != 6) fermo = std::min(fermo, i);
  for (int i : GetParam().vuoti)
    EXPECT_EQ(e.Text1(i)->text(), i <= fermo ? "" : "   ") << "box " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ControlloCampi,
    ::testing::Values(CasoControllo{"AliquotaVuota", {0}, {"manca IVA"}},
                      CasoControllo{"DescrizioneVuota", {1}, {"manca DESCRIZIONE"}},
                      CasoControllo{"LatinoVuoto", {2}, {"manca Nome latino"}},
                      CasoControllo{"CodiceVuoto", {4}, {"manca CODICE"}},
                      CasoControllo{"AlfaVuoto", {7}, {"manca codice ALFA"}},
                      CasoControllo{"FamigliaVuota", {3}, {}},
                      CasoControllo{"NomeInFatturaVuoto", {5}, {}},
                      CasoControllo{"CodiceNumericoVuoto", {6}, {}},
                      CasoControllo{"FamigliaECodiceVuoti", {3, 4}, {"manca CODICE"}},
                      CasoControllo{"NumericoEDescrizioneVuoti", {6, 1}, {"manca DESCRIZIONE"}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(BancoEditor, PulisciAndTheCopyButtonsFillOnlyTheBoxes) {
  prepara();
  ModDescr& e = apri(2);  // "Assente" beside it
  e.Text2(0)->setText("22");
  for (int i = 1; i < 8; ++i) e.Text2(i)->setText(QString("rif%1").arg(i));
  e.findChild<QPushButton*>("Command6")->click();
  EXPECT_EQ(boxes(1), QStringList({"4", "Polpo", "rif2", "rif3", "A3", "rif5", "203", "rif7"}));
  e.findChild<QPushButton*>("Command14_0")->click();
  e.findChild<QPushButton*>("Command14_4")->click();
  EXPECT_EQ(boxes(1), QStringList({"22", "Polpo", "rif2", "rif3", "rif4", "rif5", "203", "rif7"}));
  e.findChild<QPushButton*>("Command4")->click();
  EXPECT_EQ(boxes(1), QStringList(8));
  EXPECT_EQ(fileAgente(), righe(kAgente));
  EXPECT_EQ(e.hs1().valore(), 3);
}

TEST_F(BancoEditor, KeyFilterOfTheRateBox) {
  prepara();
  ModDescr& e = apri();
  QApplication::setActiveWindow(&e);
  QLineEdit* iva = e.Text1(0);
  iva->clear();
  iva->setFocus();
  QTest::keyClicks(iva, "1");
  QTest::keyClick(iva, Qt::Key_0);
  // Enter on a whole number moves on without leaving a separator behind.
  QTest::keyClick(iva, Qt::Key_Return);
  EXPECT_EQ(iva->text(), "10");
  EXPECT_EQ(QApplication::focusWidget(), e.Text1(1));
  iva->setFocus();
  QTest::keyClick(iva, Qt::Key_A);
  EXPECT_EQ(iva->text(), "10,");
  // Where the filter would put a TAB the box takes nothing; Backspace does not delete.
  QTest::keyClick(iva, Qt::Key_B);
  QTest::keyClick(iva, Qt::Key_Backspace);
  QTest::keyClick(iva, Qt::Key_Comma);
  QTest::keyClicks(iva, "5");
  EXPECT_EQ(iva->text(), "10,5");
  // Enter moves to the description box and is consumed there.
  QTest::keyClick(iva, Qt::Key_Return);
  EXPECT_EQ(iva->text(), "10,5");
  EXPECT_EQ(QApplication::focusWidget(), e.Text1(1));
  QTest::keyClick(e.Text1(1), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), iva);
  EXPECT_EQ(e.Text1(1)->text(), "Sogliola nostrana");
  // Other boxes take every key.
  e.Text1(6)->clear();
  QTest::keyClicks(e.Text1(6), "a,b");
  EXPECT_EQ(e.Text1(6)->text(), "a,b");
  // With a point as the separator, the filter gives a point.
  prog().SepDecimale = ".";
  iva->clear();
  QTest::keyClicks(iva, "7x");
  EXPECT_EQ(iva->text(), "7.");
  // Backspace is a typed character like any other: it gives the separator.
  iva->setText("7");
  iva->end(false);
  QTest::keyClick(iva, Qt::Key_Backspace);
  EXPECT_EQ(iva->text(), "7.");
}

// The rewrite leaves out a record without a rate (hand-written into the file): the count
// falls, and hs1's range follows it so that no command acts beyond the list.
TEST_F(BancoEditor, ModificaOnAFileWithABlankRateLowersTheCount) {
  QStringList agente = kAgente;
  agente.insert(1, "\tSenza aliquota\tGadus morhua\tPesci\tA9\tMerluzzo\t209\tCOD");
  prepara(agente);
  ModDescr& e = apri(4);
  ASSERT_EQ(e.hs1().massimo(), 6);
  e.Text1(1)->setText("Seppia nostrana");
  e.Command3_Click();
  QStringList attese = kAgente;
  attese[3].replace("\tSeppia\tSepia", "\tSeppia nostrana\tSepia");
  EXPECT_EQ(fileAgente(), righe(attese));
  EXPECT_EQ(prog().ListaCommissionario.conta(), 5);
  EXPECT_EQ(e.hs1().massimo(), 5);
  EXPECT_EQ(elenco().ListaDescr().conteggio(), 5);
  // Record 5 was shown and stored; the move on to 6 is refused, the position follows the list.
  EXPECT_EQ(e.hs1().valore(), 5);
  EXPECT_EQ(boxes(1), campi(attese[4]));
}

// Texts beyond ASCII reach the file in the Windows code page, one byte each.
TEST_F(BancoEditor, AggiungiWritesNonAsciiTextInCp1252) {
  prepara();
  ModDescr& e = apri(0);
  scriviBox(
      QString::fromUtf8("10\tPesce spada è caro 5€\tXiphias gladius\tPesci\tA7\tPesce "
                        "spada\t207\tSWO"));
  e.Command2_Click();
  QByteArray atteso = righe(kAgente);
  atteso +=
      "10\tPesce spada \xE8 caro 5\x80\tXiphias gladius\tPesci\tA7\tPesce spada\t207\tSWO\r\n";
  EXPECT_EQ(fileAgente(), atteso);
  EXPECT_EQ(prog().ListaCommissionario.campo(DescrizionePersonalizzata, 6),
            QString::fromUtf8("Pesce spada è caro 5€"));
}

// The list window's "Esegui" leaves out records without a rate as well: the editor's counter
// shows the new total at once.
TEST_F(BancoEditor, EseguiShowsTheNewTotalInTheCounter) {
  QStringList agente = kAgente;
  agente.append("\tSenza aliquota\tGadus morhua\tPesci\tA9\tMerluzzo\t209\tCOD");
  prepara(agente);
  ModDescr& e = apri(1);
  ASSERT_EQ(etichetta("Label2"), "2/6");
  elenco().Text2()->setText("10");
  elenco().Text3()->setText("22");
  dialoghi.attendiMessaggio("fatto...", Icona::Informazione, Pulsanti::Ok);
  elenco().Command2_Click();
  dialoghi.verificaFinito();
  EXPECT_EQ(etichetta("Label2"), "2/5");
  EXPECT_EQ(e.hs1().massimo(), 5);
  EXPECT_EQ(e.Text1(0)->text(), "22");
}

// Tab goes row by row down the agent column to its scroll bar, then down the reference column
// to its own; the rate and family boxes are reached by the mouse only.
TEST_F(BancoEditor, TabOrderFollowsTheRows) {
  prepara();
  ModDescr& e = apri();
  const std::vector<QWidget*> attesi = {
      e.Text1(1),       e.Text1(2), e.Text1(7), e.Text1(5),          e.Text1(6), e.Text1(4),
      e.hs1().widget(), e.Text2(0), e.Text2(1), e.Text2(2),          e.Text2(7), e.Text2(5),
      e.Text2(3),       e.Text2(6), e.Text2(4), e.HsGruvo().widget()};
  for (std::size_t k = 0; k + 1 < attesi.size(); ++k) {
    QWidget* dopo = attesi[k]->nextInFocusChain();
    while (dopo && !(dopo->focusPolicy() & Qt::TabFocus)) dopo = dopo->nextInFocusChain();
    EXPECT_EQ(dopo, attesi[k + 1]) << attesi[k]->objectName().toStdString();
  }
  EXPECT_FALSE(e.Text1(0)->focusPolicy() & Qt::TabFocus);
  EXPECT_FALSE(e.Text1(3)->focusPolicy() & Qt::TabFocus);
}

// A TAB, CR or LF typed or pasted into a box reaches the file as a blank.
TEST_F(BancoEditor, PastedSeparatorsBecomeBlanks) {
  prepara();
  ModDescr& e = apri(1);
  QApplication::clipboard()->setText("Nasello\tdi\r\nfondale");
  e.Text1(1)->selectAll();
  QTest::keyClick(e.Text1(1), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(e.Text1(1)->text(), "Nasello di  fondale");
  // Text that arrived by any other road is made safe by the check as well.
  e.Text1(5)->setText("Nasello\tfresco");
  e.Command3_Click();
  QStringList attese = kAgente;
  attese[1] = "10\tNasello di  fondale\tMerluccius merluccius\tPesci\tA2\tNasello fresco\t202\tHKE";
  EXPECT_EQ(fileAgente(), righe(attese));
  EXPECT_EQ(prog().ListaCommissionario.conta(), 5);
}

// The double click on the reference Latin name moves hs1 to the record it shows, so a
// following "&Elimina" deletes that record and no other.
TEST_F(BancoEditor, LatinDoubleClickMovesHs1ToTheRecordShown) {
  prepara();
  ModDescr& e = apri(0);
  e.Text2(2)->setText(" sepia officinalis ");
  QTest::mouseDClick(e.Text2(2), Qt::LeftButton);
  EXPECT_EQ(boxes(1), campi(kAgente[3]));
  EXPECT_EQ(e.hs1().valore(), 4);
  EXPECT_EQ(etichetta("Label2"), "4/5");
  e.Command5_Click();
  QStringList attese = kAgente;
  attese.removeAt(3);
  EXPECT_EQ(fileAgente(), righe(attese));
}

TEST_F(BancoEditor, LatinDoubleClickWithoutMatchShowsAssente) {
  prepara();
  ModDescr& e = apri(1);
  e.Text2(2)->setText("Thunnus thynnus");
  e.Text2_DblClick(2);
  QStringList attesi(8);
  attesi[0] = "Assente";
  EXPECT_EQ(boxes(1), attesi);
  EXPECT_EQ(e.hs1().valore(), 2);
  // Other reference boxes do nothing.
  e.Text2(7)->setText("HKE");
  e.Text2_DblClick(7);
  EXPECT_EQ(boxes(1), attesi);
}

// The reference boxes keep the record the user double-clicked (the second "SOL"), not the
// first reference record of the agent's code, so "<= Copia" copies from what is shown.
TEST_F(BancoEditor, LatinDoubleClickKeepsTheReferenceRecordForCopia) {
  prepara();
  ModDescr& e = apri(1);
  e.HsGruvo().impostaValore(6);
  ASSERT_EQ(boxes(2), campi(kGruvo[5]));
  QTest::mouseDClick(e.Text2(2), Qt::LeftButton);
  EXPECT_EQ(e.hs1().valore(), 1);
  EXPECT_EQ(boxes(1), campi(kAgente[0]));
  EXPECT_EQ(boxes(2), campi(kGruvo[5]));
  EXPECT_EQ(e.HsGruvo().valore(), 6);
  EXPECT_EQ(etichetta("Label2"), "1/5");
  EXPECT_EQ(etichetta("Label3"), "");
  EXPECT_EQ(etichetta("Label4"), "Successivo:  HKE Nasello");
  e.Command6_Click();
  e.Command3_Click();
  QStringList attese = kAgente;
  attese[0] = "10\tSogliola nostrana\tSolea solea\tPesci\tA1\tSogliola bis\t201\tSOL";
  EXPECT_EQ(fileAgente(), righe(attese));
}

// After the list was read again elsewhere, the editor shows what stands at hs1 now and its
// range follows the new count, so "&Modifica" writes no stale record.
TEST_F(BancoEditor, CurrentRecordIsShownAgainAfterAReloadElsewhere) {
  prepara();
  ModDescr& e = apri(4);
  QStringList nuove = kAgente.mid(0, 3);
  nuove[2].replace("4\tPolpo", "11\tPolpo");
  cartella.scrivi(kFileAgente, righe(nuove));
  CaricaLista(prog(), dialoghi, fine, &elenco());
  e.MostraVoceCorrente();
  EXPECT_EQ(e.hs1().massimo(), 3);
  EXPECT_EQ(e.hs1().valore(), 3);
  EXPECT_EQ(boxes(1), campi(nuove[2]));
  QStringList attesi(8);
  attesi[0] = "Assente";
  EXPECT_EQ(boxes(2), attesi);
  e.Command3_Click();
  EXPECT_EQ(fileAgente(), righe(nuove));
  // Same count: the record at hs1 is read again all the same.
  nuove[0].replace("Sogliola nostrana", "Sogliola adriatica");
  cartella.scrivi(kFileAgente, righe(nuove));
  CaricaLista(prog(), dialoghi, fine, &elenco());
  e.hs1().impostaValore(1);
  e.Text1(1)->setText("da buttare");
  e.MostraVoceCorrente();
  EXPECT_EQ(e.Text1(1)->text(), "Sogliola adriatica");
  EXPECT_EQ(boxes(2), campi(kGruvo[0]));
}

}  // namespace
