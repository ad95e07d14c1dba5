// The editor window: layout, load cases, the nested scroll-bar handlers, hints and closing.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "banco_editor.h"
#include "platform/etichetta_destra.h"
#include "platform/finestra_utili.h"

namespace {

TEST_F(BancoEditor, ControlsCarryTheirNamesCaptionsAndRowOrder) {
  prepara();
  ModDescr& e = apri();
  EXPECT_EQ(e.windowTitle(), "Aggiungi/Modifica Descrizioni delle Specie");
  const QStringList didascalie = {"Aliquota IVA",
                                  "Descrizione Personalizzata",
                                  "Nome Latino",
                                  "Famiglia",
                                  "Vecchio Codice Mercato ",
                                  "Nome in fattura",
                                  "Codice numerico",
                                  "Codice ALFA"};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(e.Text1(i)->objectName(), QString("Text1_%1").arg(i));
    EXPECT_EQ(e.Text1(i)->accessibleName(), QString("Text1(%1)").arg(i));
    EXPECT_EQ(etichetta(QString("Label1_%1").arg(i).toLatin1()), didascalie[i]);
    // Reference box, copy button and caption stand level with the agent box.
    EXPECT_EQ(e.Text2(i)->y(), e.Text1(i)->y());
    auto* copia = e.findChild<QPushButton*>(QString("Command14_%1").arg(i));
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(copia->y(), e.Text2(i)->y());
    EXPECT_EQ(copia->x(), daTwips(7800));
    EXPECT_EQ(copia->text(), "<<");
    EXPECT_EQ(e.Text2(i)->x(), e.Text2(0)->x());
    EXPECT_LT(e.Text1(i)->x() + e.Text1(i)->width(), copia->x());
    EXPECT_GT(e.Text2(i)->x(), copia->x());
  }
  // Rows from the top: IVA, description, Latin, ALFA, invoice name, family, numeric, old code.
  const int ordine[] = {0, 1, 2, 7, 5, 3, 6, 4};
  for (int k = 1; k < 8; ++k) EXPECT_LT(e.Text1(ordine[k - 1])->y(), e.Text1(ordine[k])->y());

  const struct {
    const char* nome;
    const char* testo;
  } pulsanti[] = {
      {"Command1", "&Chiudi"},        {"Command2", "Aggiugi &Nuovo"},  {"Command3", "&Modifica"},
      {"Command4", "&Pulisci"},       {"Command5", "&Elimina"},        {"Command6", "<= Copia"},
      {"Command7", "Lista Completa"}, {"Command8", "Trova"},           {"Command9", "Trova"},
      {"Command10", "Trova"},         {"Command11", "Trova"},          {"Command12", "Successivo"},
      {"Command13", "Successivo"},    {"Command15", "Correggi Tutto"}, {"Command16", "Trova"}};
  for (const auto& p : pulsanti) {
    auto* b = e.findChild<QPushButton*>(p.nome);
    ASSERT_NE(b, nullptr) << p.nome;
    EXPECT_EQ(b->text(), p.testo);
  }
  // The record buttons run from the left in this order.
  const char* fila[] = {"Command5", "Command2", "Command3", "Command4", "Command1"};
  for (int k = 1; k < 5; ++k)
    EXPECT_LT(e.findChild<QPushButton*>(fila[k - 1])->x(), e.findChild<QPushButton*>(fila[k])->x());
  EXPECT_EQ(e.findChild<QPushButton*>("Command6")->toolTip(),
            "Copia dalla lista Gruvo alla lista del commisionario");
  EXPECT_EQ(etichetta("Label6"), "Lista Gruvo rev.10 (riferimento)");
  auto* label4 = e.findChild<QLabel*>("Label4");
  auto* label7 = e.findChild<QLabel*>("Label7");
  EXPECT_EQ(label7->y(), label4->y());
  // The neighbours' lines: right-aligned, but a line too long shows its beginning.
  for (const char* n : {"Label3", "Label4"}) {
    auto* riga = e.findChild<EtichettaDestra*>(n);
    ASSERT_NE(riga, nullptr) << n;
    riga->setText(QString(300, 'x'));
    EXPECT_TRUE(riga->troppoLarga()) << n;
  }
  EXPECT_EQ(label7->accessibleDescription(), "Label7");
  EXPECT_EQ(e.findChild<QScrollBar*>("hs1")->accessibleName(), "hs1");
  // The size given is the outer one, frame included.
  EXPECT_EQ(e.frameGeometry().size(), QSize(daTwips(13305), daTwips(5820)));
  // IVA and family are reached with the mouse only.
  EXPECT_EQ(e.Text1(0)->focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(e.Text1(3)->focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(e.Text1(1)->focusPolicy(), Qt::StrongFocus);
  // The report buffer lies below the visible area.
  auto* list2 = e.findChild<QWidget*>("List2");
  ASSERT_NE(list2, nullptr);
  EXPECT_GE(list2->mapTo(&e, QPoint(0, 0)).y(), e.height());
  EXPECT_EQ(list2->toolTip(), "Click con il mouse per chiudere");
}

TEST_F(BancoEditor, MenusStandWithTheirItems) {
  prepara();
  ModDescr& e = apri();
  const struct {
    const char* menu;
    const char* testo;
    QStringList voci;  // object names, "-" for a separator
  } menu[] = {
      {"MenuControlli",
       "Controlli",
       {"MenuLatiniDiversi", "MenuALFADiversi", "-", "MenuLatiniUnici"}},
      {"MenuStrumenti",
       "Strumenti",
       {"MenuSNF", "-", "MenuSistema", "MenuSL", "-", "MenuFaiTutto"}},
      {"MenuOrdina",
       "Ordina",
       {"MenuOrdinaAlfa", "MenuOrdinaLatino", "MenuOrdinaPersonalizzato", "MenuNIF"}},
      {"MenuOrdinaG", "OrdinaGruvo", {"MenuOG", "MenuOGLAT", "MenuOGNF"}},
      {"MenuHelp", "?", {"MenuAiuto"}},
  };
  for (const auto& m : menu) {
    auto* q = e.findChild<QMenu*>(m.menu);
    ASSERT_NE(q, nullptr) << m.menu;
    EXPECT_EQ(q->title(), m.testo);
    QStringList nomi;
    for (QAction* a : q->actions()) nomi << (a->isSeparator() ? "-" : a->objectName());
    EXPECT_EQ(nomi, m.voci) << m.menu;
  }
  const struct {
    const char* nome;
    const char* testo;
  } voci[] = {{"MenuLatiniDiversi", "Stesso ALFA con Latini Diversi (Commissionario)"},
              {"MenuALFADiversi", "Stesso Latino con ALFA Diversi  (Cpmmissionario)"},
              {"MenuLatiniUnici", "Alfa e Latino diversi (non fatturabili)"},
              {"MenuSNF", "Sistema_Nomi_In_Fattura  e spp (Obbligatorio)"},
              {"MenuSistema", "Sistema_Codici_ALFA"},
              {"MenuSL", "Sistema_Latini"},
              {"MenuFaiTutto", "Fai Tutto"},
              {"MenuOrdinaAlfa", "ALFA"},
              {"MenuOrdinaLatino", "Latino"},
              {"MenuOrdinaPersonalizzato", "Nome Personalizzato"},
              {"MenuNIF", "Nome in Fattura"},
              {"MenuOG", "Alfa"},
              {"MenuOGLAT", "Latino"},
              {"MenuOGNF", "Nome in Fattura"},
              {"MenuT_S", "Trova_e_sostituisci"},
              {"MenuAiuto", "Aiuto"}};
  for (const auto& v : voci) {
    auto* a = e.findChild<QAction*>(v.nome);
    ASSERT_NE(a, nullptr) << v.nome;
    EXPECT_EQ(a->text(), v.testo);
  }
}

TEST_F(BancoEditor, OpenedWithoutSelectionShowsRecordOneBesideItsMatch) {
  prepara();
  ModDescr& e = apri();
  EXPECT_EQ(e.hs1().valore(), 1);
  EXPECT_EQ(e.hs1().minimo(), 1);
  EXPECT_EQ(e.hs1().massimo(), 5);
  EXPECT_EQ(etichetta("Label2"), "1/5");
  EXPECT_EQ(etichetta("Label3"), "");
  EXPECT_EQ(etichetta("Label4"), "Successivo:  HKE Nasello");
  EXPECT_EQ(boxes(1), campi(kAgente[0]));
  // " sol " finds "SOL": trimmed, case aside.
  EXPECT_EQ(e.HsGruvo().valore(), 1);
  EXPECT_EQ(e.HsGruvo().massimo(), 6);
  EXPECT_EQ(etichetta("Label7"), "1/6");
  EXPECT_EQ(boxes(2), campi(kGruvo[0]));
  // The pick list was loaded on the way and is shown on its remembered line.
  EXPECT_TRUE(pickList().isVisible());
  EXPECT_EQ(pickList().List1().indice(), 0);
  EXPECT_TRUE(e.isVisible());
}

TEST_F(BancoEditor, OpenedOnASelectedLineShowsThatRecord) {
  prepara();
  ModDescr& e = apri(3);
  EXPECT_EQ(e.hs1().valore(), 4);
  EXPECT_EQ(etichetta("Label2"), "4/5");
  EXPECT_EQ(etichetta("Label3"), "Precedente:  OCC Polpo");
  EXPECT_EQ(etichetta("Label4"), "Successivo:  SAL Salmone");
  EXPECT_EQ(boxes(1), campi(kAgente[3]));
  EXPECT_EQ(e.HsGruvo().valore(), 4);
  EXPECT_EQ(etichetta("Label7"), "4/6");
  EXPECT_EQ(boxes(2), campi(kGruvo[3]));
  // Hidden while HsGruvo last moved, the pick list kept its line.
  EXPECT_EQ(pickList().List1().indice(), 0);
}

TEST_F(BancoEditor, AbsentCodeShowsAssenteAndKeepsTheReferencePosition) {
  prepara();
  ModDescr& e = apri(2);
  EXPECT_EQ(e.hs1().valore(), 3);
  QStringList attesi(8);
  attesi[0] = "Assente";
  EXPECT_EQ(boxes(2), attesi);
  // HsGruvo and Label7 stay where record 2's look-up left them.
  EXPECT_EQ(e.HsGruvo().valore(), 2);
  EXPECT_EQ(etichetta("Label7"), "2/6");
}

// Neither record 1 nor record 2 moves HsGruvo: its move to 2 in the load loads the pick list,
// whose remembered line takes it on to that line's record.
TEST_F(BancoEditor, AbsentCodesLeaveHsGruvoOnThePickListLine) {
  prepara({kAgente[2], kAgente[2], kAgente[2]});
  ModDescr& e = apri();
  EXPECT_EQ(e.hs1().valore(), 1);
  EXPECT_EQ(etichetta("Label2"), "1/3");
  QStringList attesi(8);
  attesi[0] = "Assente";
  EXPECT_EQ(boxes(2), attesi);
  EXPECT_EQ(e.HsGruvo().valore(), 1);
  EXPECT_EQ(etichetta("Label7"), "1/6");
  EXPECT_EQ(pickList().List1().indice(), 0);
}

// Opening on record 2, where the load's own steps already stand: its look-up still runs.
TEST_F(BancoEditor, OpenedOnRecordTwoShowsItsOwnMatch) {
  prepara({kAgente[0], kAgente[3], kAgente[4]});
  ModDescr& e = apri(1);
  EXPECT_EQ(e.hs1().valore(), 2);
  EXPECT_EQ(etichetta("Label2"), "2/3");
  EXPECT_EQ(boxes(1), campi(kAgente[3]));
  EXPECT_EQ(e.HsGruvo().valore(), 4);
  EXPECT_EQ(etichetta("Label7"), "4/6");
  EXPECT_EQ(boxes(2), campi(kGruvo[3]));
}

TEST_F(BancoEditor, LastRecordHasNoNextLine) {
  prepara();
  ModDescr& e = apri(4);
  EXPECT_EQ(etichetta("Label2"), "5/5");
  EXPECT_EQ(etichetta("Label3"), "Precedente:  CTC Seppia");
  EXPECT_EQ(etichetta("Label4"), "");
  EXPECT_EQ(e.HsGruvo().valore(), 5);
}

TEST_F(BancoEditor, SingleRecordStillEndsOnItsLookUp) {
  prepara({kAgente[3]});
  ModDescr& e = apri();
  EXPECT_EQ(e.hs1().valore(), 1);
  EXPECT_EQ(etichetta("Label2"), "1/1");
  EXPECT_EQ(e.HsGruvo().valore(), 4);
  EXPECT_EQ(boxes(2), campi(kGruvo[3]));
}

TEST_F(BancoEditor, EmptyAgentListShowsNothingAndCountsZero) {
  prepara({});
  ModDescr& e = apri();
  EXPECT_EQ(etichetta("Label2"), "0/0");
  EXPECT_EQ(boxes(1), QStringList(8));
  EXPECT_FALSE(e.findChild<QScrollBar*>("hs1")->isEnabled());
  // The searches answer with their message only.
  dialoghi.attendiInput("Immettere il codice ALFA", QString("SOL"), QString(), "Cerca ALFA")
      .attendiMessaggio("SOL\r\nnon trovato", Dialoghi::Icona::Esclamazione,
                        Dialoghi::Pulsanti::OkAnnulla);
  e.Command8_Click();
  // Changing or deleting a record that is not there does nothing.
  scriviBox(kAgente[1]);
  e.Command3_Click();
  e.Command5_Click();
  EXPECT_EQ(fileAgente(), QByteArray());
  // A new record is the first and is shown with its count.
  e.Command2_Click();
  EXPECT_EQ(fileAgente(), righe({kAgente[1]}));
  EXPECT_EQ(etichetta("Label2"), "1/1");
  EXPECT_TRUE(e.findChild<QScrollBar*>("hs1")->isEnabled());
  EXPECT_EQ(boxes(1), campi(kAgente[1]));
  EXPECT_EQ(e.HsGruvo().valore(), 2);
}

TEST_F(BancoEditor, PickListFollowsHsGruvoOnlyWhileShown) {
  prepara();
  ModDescr& e = apri();
  ASSERT_TRUE(pickList().isVisible());
  e.HsGruvo().impostaValore(4);
  EXPECT_EQ(pickList().List1().indice(), 3);
  EXPECT_FALSE(prog().SincroLista);
  // The second "SOL": the pick list's click does not take HsGruvo back to the first one.
  e.HsGruvo().impostaValore(6);
  EXPECT_EQ(pickList().List1().indice(), 5);
  EXPECT_EQ(e.HsGruvo().valore(), 6);
  EXPECT_EQ(boxes(2), campi(kGruvo[5]));
  pickList().hide();
  e.HsGruvo().impostaValore(2);
  EXPECT_EQ(pickList().List1().indice(), 5);
  EXPECT_EQ(etichetta("Label7"), "2/6");
}

TEST_F(BancoEditor, UnloadedPickListIsLoadedHiddenByTheNextMoveOfHsGruvo) {
  prepara();
  ModDescr& e = apri();
  e.HsGruvo().impostaValore(4);
  ASSERT_TRUE(pickList().scarica());
  ASSERT_EQ(prog().IndiceLista, 3);
  // Record 2's look-up moves HsGruvo, which loads the pick list; its load selects line 3
  // and moves HsGruvo there, while the boxes end on the record found.
  e.hs1().impostaValore(2);
  EXPECT_TRUE(pickList().caricata());
  EXPECT_FALSE(pickList().isVisible());
  EXPECT_EQ(pickList().List1().indice(), 3);
  EXPECT_EQ(e.HsGruvo().valore(), 4);
  EXPECT_EQ(boxes(2), campi(kGruvo[1]));
  // "Lista Completa" only shows it, on the line it has.
  e.Command7_Click();
  EXPECT_TRUE(pickList().isVisible());
  EXPECT_EQ(pickList().List1().indice(), 3);
}

TEST_F(BancoEditor, ListWindowSelectionMovesTheEditor) {
  prepara();
  ModDescr& e = apri();
  elenco().ListaDescr().impostaIndice(4);
  EXPECT_EQ(e.hs1().valore(), 5);
  EXPECT_EQ(boxes(1), campi(kAgente[4]));
  EXPECT_EQ(boxes(2), campi(kGruvo[4]));
}

TEST_F(BancoEditor, HintLineFollowsTheMouse) {
  prepara();
  ModDescr& e = apri();
  e.Text2(2)->setText("Solea altra");
  const struct {
    QWidget* sopra;
    QString suggerimento;
  } casi[] = {
      {e.findChild<QWidget*>("Command1"), "Chiude questa finestra"},
      {e.findChild<QWidget*>("Command2"), "Aggiunge la nuova voce dalla lista del commissionario"},
      {e.findChild<QWidget*>("Command3"), "Modifica la voce dalla lista del commissionario"},
      {e.findChild<QWidget*>("Command4"),
       "Pulisce i campi dalla voce corrente nella lista del commissionario"},
      {e.findChild<QWidget*>("Command5"), "Elimina la voce dalla lista del commissionario"},
      {e.findChild<QWidget*>("Command6"),
       "Copia dalla lista di Gruvo alla lista del commissionario"},
      {e.findChild<QWidget*>("Command7"), "Mostra tutta la lista di Gruvo"},
      {e.findChild<QWidget*>("Command12"), " "},
      {e.Text1(0), "doppio click per cambiare"},
      {e.Text1(1), "questo nome può essere personalizzato"},
      {e.Text1(2), "Solea solea"},
      {e.Text1(3), "doppio click per cambiare"},
      {e.Text1(4), "Il vecchio codice di mercato oppure un codice di fantasia"},
      {e.Text1(5), "Questo deve essere copiato dalla lista ufficiale"},
      {e.Text1(6), "non strettamente necessario -> un numro di fantasia"},
      {e.Text1(7),
       "Doppio Click per selezionare lo stesso codice nella lista di riferimento (a destra)"},
      // The reference Latin box shows the agent's Latin name.
      {e.Text2(2), "Solea solea"},
      {e.Text2(3), ""},
      {e.findChild<QWidget*>("Command8"), " "},
      {e.findChild<QWidget*>("Area"), ""},
  };
  for (const auto& c : casi) {
    ASSERT_NE(c.sopra, nullptr);
    // Something else first, so that each case has to write the line.
    e.findChild<QLabel*>("Label5")->setText("prima");
    muoviSopra(c.sopra);
    EXPECT_EQ(etichetta("Label5"), c.suggerimento) << c.sopra->objectName().toStdString();
  }
  // Controls without a hint leave the line as it was.
  for (const char* nome : {"Command14_0", "Command15", "Command16", "hs1", "Label2"}) {
    e.findChild<QLabel*>("Label5")->setText("prima");
    muoviSopra(e.findChild<QWidget*>(nome));
    EXPECT_EQ(etichetta("Label5"), "prima") << nome;
  }
}

class ChiusuraEditor : public BancoEditor, public ::testing::WithParamInterface<int> {};

TEST_P(ChiusuraEditor, ClosingChainShowsTheStartWindowAgain) {
  prepara();
  Inizio& inizio = finestre.prendi<Inizio>();
  inizio.Command1_Click();
  ModDescr& e = editor();
  ASSERT_TRUE(e.isVisible());
  ASSERT_TRUE(elenco().isVisible());
  ASSERT_TRUE(pickList().isVisible());
  ASSERT_FALSE(inizio.isVisible());
  e.HsGruvo().impostaValore(5);
  switch (GetParam()) {
    case 0:  // Esc in a box
      QTest::keyClick(e.Text1(3), Qt::Key_Escape);
      break;
    case 1:  // "&Chiudi"
      e.findChild<QPushButton*>("Command1")->click();
      break;
    case 2:  // the close box
      e.close();
      break;
    case 3:  // the list window's closing
      elenco().scarica();
      break;
  }
  EXPECT_FALSE(e.caricata());
  EXPECT_FALSE(e.isVisible());
  EXPECT_FALSE(elenco().caricata());
  EXPECT_FALSE(pickList().caricata());
  EXPECT_FALSE(pickList().isVisible());
  EXPECT_TRUE(inizio.isVisible());
  // The pick list remembered its line.
  EXPECT_EQ(prog().IndiceLista, 4);
}

std::string nomeChiusura(const ::testing::TestParamInfo<int>& info) {
  static const char* const nomi[] = {"EscInUnBox", "Chiudi", "PulsanteChiusura", "ChiusuraElenco"};
  return nomi[info.param];
}

INSTANTIATE_TEST_SUITE_P(Modi, ChiusuraEditor, ::testing::Values(0, 1, 2, 3), nomeChiusura);

TEST_F(BancoEditor, StartWindowOpensEverythingAndOpensItAgainAfterClosing) {
  prepara();
  Inizio& inizio = finestre.prendi<Inizio>();
  inizio.findChild<QPushButton*>("Command1")->click();
  ModDescr& e = editor();
  EXPECT_TRUE(e.isVisible());
  EXPECT_TRUE(elenco().isVisible());
  EXPECT_TRUE(pickList().isVisible());
  EXPECT_FALSE(inizio.isVisible());
  EXPECT_EQ(e.hs1().valore(), 1);
  EXPECT_EQ(e.HsGruvo().valore(), 1);
  EXPECT_EQ(pickList().List1().indice(), 0);

  e.hs1().impostaValore(4);
  e.UltimoAlfaCercato = "CTC";
  e.Command1_Click();
  EXPECT_TRUE(inizio.isVisible());
  // A second "Inizio" opens both anew: record 1 again, the search text remembered.
  inizio.Command1_Click();
  EXPECT_TRUE(e.isVisible());
  EXPECT_EQ(e.hs1().valore(), 1);
  EXPECT_EQ(boxes(1), campi(kAgente[0]));
  EXPECT_EQ(e.UltimoAlfaCercato, "CTC");
  EXPECT_EQ(pickList().List1().indice(), 0);
}

// A second opening starts from the bars' first state, so the pick list loads during the load
// and its remembered line does not move the reference side afterwards.
TEST_F(BancoEditor, ReopenedEditorEndsBesideTheMatchOfItsRecord) {
  prepara({kAgente[1], kAgente[0], kAgente[2]});
  Inizio& inizio = finestre.prendi<Inizio>();
  inizio.Command1_Click();
  ModDescr& e = editor();
  e.hs1().impostaValore(2);
  e.HsGruvo().impostaValore(2);
  e.Command1_Click();
  inizio.Command1_Click();
  EXPECT_EQ(e.hs1().valore(), 1);
  EXPECT_EQ(boxes(1), campi(kAgente[1]));
  EXPECT_EQ(e.HsGruvo().valore(), 2);
  EXPECT_EQ(etichetta("Label7"), "2/6");
  EXPECT_EQ(boxes(2), campi(kGruvo[1]));
  EXPECT_TRUE(pickList().isVisible());
  EXPECT_EQ(pickList().List1().indice(), 0);
}

}  // namespace
