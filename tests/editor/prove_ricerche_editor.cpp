// Searches of both lists and the double-click look-ups of the editor.
#include <QPushButton>
#include <QTest>
#include <string>

#include "banco_editor.h"
#include "editor/testi_editor.h"
#include "store/indice_alfa.h"

namespace {
using Icona = Dialoghi::Icona;
using Pulsanti = Dialoghi::Pulsanti;

// apri takes a 0-based list line, so apri(4) opens on record 5. CTC found on record 4 shows that
// "Trova" starts again from record 1 instead of going on from the record shown. The answer loses
// its outer blanks before it is remembered but keeps its case.
TEST_F(BancoEditor, AlfaTrovaFindsFromRecordOneCaseAside) {
  prepara();
  ModDescr& e = apri(4);
  dialoghi.attendiInput("Immettere il codice ALFA", QString("  ctc "), QString(), "Cerca ALFA");
  e.findChild<QPushButton*>("Command8")->click();
  EXPECT_EQ(e.hs1().valore(), 4);
  EXPECT_EQ(e.UltimoAlfaCercato, "ctc");
  EXPECT_EQ(boxes(2), campi(kGruvo[3]));
  // isVisibleTo leaves the state of the list window itself out of account: it tells whether the
  // list would show once its window does.
  EXPECT_TRUE(elenco().ListaDescr().widget()->isVisibleTo(&elenco()));
  // The list window's line stays where it was.
  EXPECT_EQ(elenco().ListaDescr().indice(), 4);
  // The next "Trova" offers the remembered text; "Successivo" finds no further CTC.
  dialoghi.attendiInput("Immettere il codice ALFA", QString("hke"), QString("ctc"), "Cerca ALFA");
  e.Command8_Click();
  EXPECT_EQ(e.hs1().valore(), 2);
}

// Codes are compared whole: record 5 holds SAL, yet "Sa" does not stop there. The scan takes hs1
// to record 5, and the Annulla answer brings it back to record 3, where the search began. The
// warning shows the text in upper case, while the remembered text stays as typed.
TEST_F(BancoEditor, FailedAlfaTrovaWarnsOverTheLastRecordThenGoesBack) {
  prepara();
  ModDescr& e = apri(2);
  int alMessaggio = 0;
  bool elencoNascosto = false;
  // The hook runs while the message is up, so it catches a state that is undone before
  // Command8_Click returns: hs1 on 5 and the list hidden. It has to be set before the click.
  dialoghi.alMessaggio = [&] {
    alMessaggio = e.hs1().valore();
    elencoNascosto = elenco().ListaDescr().widget()->isHidden();
  };
  dialoghi.attendiInput("Immettere il codice ALFA", QString("Sa"), QString(), "Cerca ALFA")
      .attendiMessaggio("SA\r\nnon trovato", Icona::Esclamazione, Pulsanti::OkAnnulla,
                        Dialoghi::Risposta::Annulla);
  e.Command8_Click();
  EXPECT_EQ(alMessaggio, 5);
  EXPECT_TRUE(elencoNascosto);
  EXPECT_EQ(e.hs1().valore(), 3);
  EXPECT_EQ(boxes(1), campi(kAgente[2]));
  EXPECT_FALSE(elenco().ListaDescr().widget()->isHidden());
  EXPECT_EQ(e.UltimoAlfaCercato, "Sa");
}

TEST_F(BancoEditor, EmptyOrCancelledAnswerChangesNothing) {
  prepara();
  ModDescr& e = apri(1);
  e.UltimoAlfaCercato = "HKE";
  e.UltimoLatinoCercato = "Salmo";
  // The answers are queued in the order of the clicks below: Command8 twice, then 9, 10, 11 and
  // 16. The third argument is the text the prompt must offer: the two searches of the agent's list
  // offer what they remember, the three of the reference list offer an empty text.
  dialoghi.attendiInput("Immettere il codice ALFA", QString("   "), QString("HKE"), "Cerca ALFA")
      .attendiInput("Immettere il codice ALFA", std::nullopt, QString("HKE"), "Cerca ALFA")
      .attendiInput("Immettere il Nome Latino", std::nullopt, QString("Salmo"), "Cerca Nome Latino")
      .attendiInput("Immettere il codice ALFA", std::nullopt, QString(), "Cerca ALFA")
      .attendiInput("Immettere il Nome latino", QString(" "), QString(), "Cerca Nome Latino")
      .attendiInput("Immettere il Nome", std::nullopt, QString(), "Cerca Nome");
  e.Command8_Click();
  e.Command8_Click();
  e.Command9_Click();
  e.Command10_Click();
  e.Command11_Click();
  e.Command16_Click();
  EXPECT_EQ(e.UltimoAlfaCercato, "HKE");
  EXPECT_EQ(e.UltimoLatinoCercato, "Salmo");
  EXPECT_EQ(e.hs1().valore(), 2);
}

// The remembered texts start empty, and an empty text must count as nothing to look for. An empty
// string is part of any name, so a Latin search run with it could move hs1 from 2 to 3.
TEST_F(BancoEditor, SuccessivoBeforeAnyTrovaDoesNothing) {
  prepara();
  ModDescr& e = apri(1);
  e.Command13_Click();
  e.Command12_Click();
  EXPECT_EQ(e.hs1().valore(), 2);
  EXPECT_TRUE(dialoghi.visti.isEmpty());
}

TEST_F(BancoEditor, AlfaSuccessivoStepsOnAndStaysOnTheLastRecord) {
  // The codes are HKE, CTC, HKE, SAL. From record 1 the first click passes over the record shown
  // and stops on 3; the second finds nothing after 3 and ends on 4, whose reference record must
  // then fill the second row of boxes.
  prepara({kAgente[1], kAgente[3], kAgente[1], kAgente[4]});
  ModDescr& e = apri();
  e.UltimoAlfaCercato = "hke";
  e.Command13_Click();
  EXPECT_EQ(e.hs1().valore(), 3);
  int alMessaggio = 0;
  dialoghi.alMessaggio = [&] { alMessaggio = e.hs1().valore(); };
  dialoghi.attendiMessaggio("HKE\r\nnon trovato", Icona::Esclamazione, Pulsanti::OkAnnulla);
  e.Command13_Click();
  EXPECT_EQ(alMessaggio, 4);
  EXPECT_EQ(e.hs1().valore(), 4);
  EXPECT_EQ(boxes(2), campi(kGruvo[4]));
  // On the last record it warns at once.
  dialoghi.attendiMessaggio("HKE\r\nnon trovato", Icona::Esclamazione, Pulsanti::OkAnnulla);
  e.Command13_Click();
  EXPECT_EQ(e.hs1().valore(), 4);
}

// Unlike the ALFA search, a failed Latin search puts hs1 back before it warns, so the hook reads
// 2, the starting record, and not 5. Its message has an Ok button alone, as there is no choice
// between staying and going back.
TEST_F(BancoEditor, LatinTrovaFindsAPartAndFailsBackFirst) {
  prepara();
  ModDescr& e = apri(4);
  dialoghi.attendiInput("Immettere il Nome Latino", QString("MERLUC"), QString(),
                        "Cerca Nome Latino");
  e.findChild<QPushButton*>("Command9")->click();
  EXPECT_EQ(e.hs1().valore(), 2);
  EXPECT_EQ(e.UltimoLatinoCercato, "MERLUC");
  int alMessaggio = 0;
  dialoghi.alMessaggio = [&] { alMessaggio = e.hs1().valore(); };
  dialoghi.attendiMessaggio("MERLUC\r\nnon tovato", Icona::Esclamazione, Pulsanti::Ok);
  e.findChild<QPushButton*>("Command12")->click();
  EXPECT_EQ(alMessaggio, 2);
  EXPECT_EQ(e.hs1().valore(), 2);
  dialoghi
      .attendiInput("Immettere il Nome Latino", QString("Thunnus"), QString("MERLUC"),
                    "Cerca Nome Latino")
      .attendiMessaggio("Thunnus\r\nnon tovato", Icona::Esclamazione, Pulsanti::Ok);
  e.Command9_Click();
  EXPECT_EQ(alMessaggio, 2);
  EXPECT_EQ(e.hs1().valore(), 2);
  EXPECT_EQ(boxes(1), campi(kAgente[1]));
}

TEST_F(BancoEditor, LatinSuccessivoFindsTheNextRecord) {
  prepara();
  ModDescr& e = apri();
  e.UltimoLatinoCercato = "o";  // Octopus, Sepia officinalis, Salmo
  // Each click starts after the record shown: from 1 it passes record 2 and stops on 3, then goes
  // from 3 to 4.
  e.Command12_Click();
  EXPECT_EQ(e.hs1().valore(), 3);
  e.Command12_Click();
  EXPECT_EQ(e.hs1().valore(), 4);
}

// HsGruvo stands at 2 because record 2 of the agent's list has the code HKE. A search of the
// reference list writes the boxes alone, so afterwards they show record 4 while the scroll bar and
// Label7 still say 2.
TEST_F(BancoEditor, ReferenceSearchesFillTheBoxesWithoutMovingHsGruvo) {
  prepara();
  ModDescr& e = apri(1);
  ASSERT_EQ(e.HsGruvo().valore(), 2);
  dialoghi.attendiInput("Immettere il codice ALFA", QString(" ctc"), QString(), "Cerca ALFA");
  e.findChild<QPushButton*>("Command10")->click();
  EXPECT_EQ(boxes(2), campi(kGruvo[3]));
  EXPECT_EQ(e.HsGruvo().valore(), 2);
  EXPECT_EQ(etichetta("Label7"), "2/6");
  EXPECT_EQ(pickList().List1().indice(), 0);

  dialoghi.attendiInput("Immettere il Nome latino", QString("merluccius"), QString(),
                        "Cerca Nome Latino");
  e.findChild<QPushButton*>("Command11")->click();
  EXPECT_EQ(boxes(2), campi(kGruvo[1]));
  dialoghi.attendiInput("Immettere il Nome", QString("Seppia grande"), QString(), "Cerca Nome");
  e.findChild<QPushButton*>("Command16")->click();
  EXPECT_EQ(boxes(2), campi(kGruvo[3]));

  // Nothing found: the boxes stay.
  dialoghi.attendiInput("Immettere il codice ALFA", QString("zz"), QString(), "Cerca ALFA")
      .attendiMessaggio("ZZ\r\nnon trovato", Icona::Esclamazione, Pulsanti::Ok)
      .attendiInput("Immettere il Nome latino", QString("Thunnus"), QString(), "Cerca Nome Latino")
      .attendiMessaggio("Thunnus\r\nnon trovato", Icona::Nessuna, Pulsanti::Ok)
      .attendiInput("Immettere il Nome", QString("Tonno"), QString(), "Cerca Nome")
      .attendiMessaggio("Tonno\r\nnon trovato", Icona::Nessuna, Pulsanti::Ok);
  // The three failures differ in form: the code is shown in upper case with a warning icon, the
  // two names as typed and without an icon.
  e.Command10_Click();
  e.Command11_Click();
  e.Command16_Click();
  EXPECT_EQ(boxes(2), campi(kGruvo[3]));
}

// A failed search shows only where it ends: the records it tries are held back, so a box is
// written once for the scan, whatever the list's length, besides the moves before and after it.
struct CasoScansione {
  const char* nome;
  void (ModDescr::*comando)();
  const char* prompt;  // the "Trova" input box; nullptr for "Successivo"
  const char* titolo;
  const char* risposta;
  const char* messaggio;
  Pulsanti pulsanti;
  int scritture;  // of each box over the whole command
};
void PrintTo(const CasoScansione& c, std::ostream* os) { *os << c.nome; }

class ScansioneFallita : public BancoEditor, public ::testing::WithParamInterface<CasoScansione> {
};

TEST_P(ScansioneFallita, WritesEachBoxOnceForTheWholeScan) {
  const CasoScansione& c = GetParam();
  // Forty records, each description its own, their codes in turn on four reference records.
  const char* codici[] = {"SOL", "HKE", "CTC", "SAL"};
  QStringList agente;
  for (int k = 1; k <= 40; ++k)
    agente << QString("10\tSpecie %1\tGenus species%1\tPesci\tA%1\tSpecie %1\t%1\t%2")
                  .arg(k)
                  .arg(codici[k % 4]);
  prepara(agente);
  ModDescr& e = apri(2);
  ASSERT_EQ(e.hs1().valore(), 3);
  e.UltimoAlfaCercato = "TUN";
  e.UltimoLatinoCercato = "Thunnus";
  int agenteScritto = 0;
  int gruvoScritto = 0;
  QObject::connect(e.Text1(1), &QLineEdit::textChanged, [&] { ++agenteScritto; });
  QObject::connect(e.Text2(1), &QLineEdit::textChanged, [&] { ++gruvoScritto; });
  if (c.prompt) dialoghi.attendiInput(c.prompt, QString(c.risposta), QString(c.risposta), c.titolo);
  dialoghi.attendiMessaggio(c.messaggio, Icona::Esclamazione, c.pulsanti);
  (e.*c.comando)();
  dialoghi.verificaFinito();
  EXPECT_EQ(agenteScritto, c.scritture);
  EXPECT_EQ(gruvoScritto, c.scritture);
  EXPECT_TRUE(e.updatesEnabled());
}

// "Trova" first moves to record 1 and, failing, back to record 3; the ALFA "Successivo" stays
// on the last record, the Latin one goes back.
INSTANTIATE_TEST_SUITE_P(
    Ricerche, ScansioneFallita,
    ::testing::Values(CasoScansione{"AlfaTrova", &ModDescr::Command8_Click,
                                    "Immettere il codice ALFA", "Cerca ALFA", "TUN",
                                    "TUN\r\nnon trovato", Pulsanti::OkAnnulla, 3},
                      CasoScansione{"AlfaSuccessivo", &ModDescr::Command13_Click, nullptr, "",
                                    "", "TUN\r\nnon trovato", Pulsanti::OkAnnulla, 1},
                      CasoScansione{"LatinoTrova", &ModDescr::Command9_Click,
                                    "Immettere il Nome Latino", "Cerca Nome Latino", "Thunnus",
                                    "Thunnus\r\nnon tovato", Pulsanti::Ok, 3},
                      CasoScansione{"LatinoSuccessivo", &ModDescr::Command12_Click, nullptr, "",
                                    "", "Thunnus\r\nnon tovato", Pulsanti::Ok, 2}),
    [](const auto& info) { return std::string(info.param.nome); });

// A reference record with an empty name would pass the two-way test for every text.
TEST_F(BancoEditor, ReferenceNameSearchesSkipEmptyFields) {
  QStringList gruvo = kGruvo;
  // The record with both names empty stands at index 2, ahead of the salmon at index 4. If empty
  // fields were not skipped, both searches below would stop on it.
  gruvo[2] = "10\t\t\tAltro\tX1\tVario\t103\tXXX";
  prepara(kAgente, gruvo);
  ModDescr& e = apri();
  // The text is longer than the stored name "Salmo salar", so the match comes from the stored name
  // being part of the text, the reverse of the usual test.
  dialoghi.attendiInput("Immettere il Nome latino", QString("Salmo salar atlantico"), QString(),
                        "Cerca Nome Latino");
  e.Command11_Click();
  EXPECT_EQ(boxes(2), campi(gruvo[4]));
  dialoghi.attendiInput("Immettere il Nome", QString("Salmone affumicato"), QString(),
                        "Cerca Nome");
  e.Command16_Click();
  EXPECT_EQ(boxes(2), campi(gruvo[4]));
}

// The code is matched without its outer blanks and case aside, and a hit moves HsGruvo, unlike the
// Command10 search. The first look-up goes through a real mouse event to prove the connection; the
// later ones call the handler directly.
TEST_F(BancoEditor, AlfaLookUpByDoubleClick) {
  prepara();
  ModDescr& e = apri();
  e.Text1(7)->setText("  Hke ");
  QTest::mouseDClick(e.Text1(7), Qt::LeftButton);
  EXPECT_EQ(e.HsGruvo().valore(), 2);
  EXPECT_EQ(boxes(2), campi(kGruvo[1]));
  e.Text1(7)->setText("TUN");
  e.Text1_DblClick(7);
  // A code without match leaves "Assente" in the first box and empties the other seven, but
  // HsGruvo keeps its place, so Label7 still reads 2/6.
  QStringList attesi(8);
  attesi[0] = "Assente";
  EXPECT_EQ(boxes(2), attesi);
  EXPECT_EQ(etichetta("Label7"), "2/6");
  // Nothing while the editor moves the pick list.
  prog().SincroLista = true;
  // Both calls would have an effect with the flag down: SAL has a reference record, and box 4
  // would become "AAAAA".
  e.Text1(7)->setText("SAL");
  e.Text1_DblClick(7);
  e.Text1_DblClick(4);
  prog().SincroLista = false;
  EXPECT_EQ(boxes(2), attesi);
  EXPECT_EQ(e.Text1(4)->text(), "A1");
}

// The Latin look-up also ignores outer blanks and case, but it fills the boxes alone: HsGruvo
// stays at 1 although the record found is the fifth.
TEST_F(BancoEditor, LatinLookUpShowsTheReferenceRecordWithoutMovingHsGruvo) {
  prepara();
  ModDescr& e = apri();
  e.Text1(2)->setText(" salmo SALAR ");
  e.Text1_DblClick(2);
  EXPECT_EQ(boxes(2), campi(kGruvo[4]));
  EXPECT_EQ(e.HsGruvo().valore(), 1);
  EXPECT_EQ(pickList().List1().indice(), 0);
}

TEST_F(BancoEditor, PlaceholdersAndTheFamilyCycle) {
  prepara();
  ModDescr& e = apri();
  // The family is compared whole and case aside, so "pesci" moves on to the next one. Text that is
  // not exactly a family, such as " Pesci" with its leading blank, starts the cycle again at
  // "Altro".
  const struct {
    const char* prima;
    const char* dopo;
  } famiglie[] = {{"Altro", "Crostacei"},
                  {"Crostacei", "Molluschi"},
                  {"Molluschi", "Pesci"},
                  {"pesci", "Prodotti della pesca"},
                  {"Prodotti della pesca", "Altro"},
                  {"", "Altro"},
                  {"Molluschi bivalvi", "Altro"},
                  {" Pesci", "Altro"}};
  for (const auto& f : famiglie) {
    e.Text1(3)->setText(f.prima);
    QTest::mouseDClick(e.Text1(3), Qt::LeftButton);
    EXPECT_EQ(e.Text1(3)->text(), f.dopo) << f.prima;
  }
  e.Text1_DblClick(4);
  e.Text1_DblClick(6);
  EXPECT_EQ(e.Text1(4)->text(), "AAAAA");
  EXPECT_EQ(e.Text1(6)->text(), "99999");
  const QStringList prima = boxes(1);
  // Boxes 0, 1 and 5 have no double-click action, so the whole row must come through unchanged.
  for (int i : {0, 1, 5}) e.Text1_DblClick(i);
  EXPECT_EQ(boxes(1), prima);
}

// The indexed look-up gives the record of the plain scan, also for codes stored with
// blanks or in other cases, and for a list changed in place after the index was built.
TEST(LookUpAlfa, IndexAgreesWithThePlainScan) {
  Programma prog;
  // Positions count from 1. SOL stands at 1 and 3, and CTC at 4 with a blank and at 5 in lower
  // case, so an index that kept the last of several equal codes, or normalised them differently
  // from the scan, would disagree.
  const char* codici[] = {"SOL", "hke", "SOL", " CTC", "ctc", "", "Sal", "SAL", "XX"};
  for (const char* c : codici) {
    Voce v;
    v[CodiceALFA] = c;
    prog.ListaGruvo.aggiungi(v);
  }
  const char* cercati[] = {"sol", "HKE", "CTC", " CTC", "ctc", "", "sal", "xx", "TUN", "SO"};
  for (const char* c : cercati)
    EXPECT_EQ(PrimoGruvoConAlfa(prog, c), PrimoConAlfa(prog.ListaGruvo, c)) << c;
  // The loop above has already used the index. Once record 1 becomes TUN, a stale index would
  // still answer 1 for SOL; the right answer is 3.
  prog.ListaGruvo.impostaCampo(CodiceALFA, 1, "TUN");
  EXPECT_EQ(PrimoGruvoConAlfa(prog, "SOL"), 3);
}

}  // namespace

namespace {
// What the window shows: the displays, both scroll bars and the pick list.
QStringList statoMostrato(ModDescr& e, ModDescrLista& lista) {
  // All values are flattened to strings in a fixed order, so two states can be compared with a
  // single EXPECT_EQ. The four labels of the editor must exist, as they are used without a check,
  // while Label1 of the pick list is added if found.
  QStringList s;
  for (int i = 0; i < 8; ++i) s << e.Text1(i)->text() << e.Text2(i)->text();
  for (const char* nome : {"Label2", "Label3", "Label4", "Label7"})
    s << e.findChild<QLabel*>(nome)->text();
  s << QString::number(e.hs1().valore()) << QString::number(e.HsGruvo().valore())
    << QString::number(lista.List1().indice());
  if (auto* codice = lista.findChild<QLabel*>("Label1")) s << codice->text();
  return s;
}

// An ALFA "Successivo" that finds nothing, scanning on from record 1 to the last one.
struct CasoFine {
  const char* nome;
  QStringList agente;
  int gruvoFinale;  // HsGruvo after the scan; the pick list's line is one less
};
void PrintTo(const CasoFine& c, std::ostream* os) { *os << c.nome; }

class FineRicerca : public BancoEditor, public ::testing::WithParamInterface<CasoFine> {
 public:
  QStringList stato() { return statoMostrato(editor(), pickList()); }
};

// The search holds its displays back while it scans; it must end as the record-by-record
// moves end, the reference side of a code without match and the pick list included.
TEST_P(FineRicerca, SearchEndsAsThePlainMovesEnd) {
  const CasoFine& c = GetParam();
  prepara(c.agente);
  ModDescr& e = apri();
  ASSERT_EQ(pickList().List1().indice(), 0);
  e.UltimoAlfaCercato = "TUN";
  dialoghi.attendiMessaggio("TUN\r\nnon trovato", Icona::Esclamazione, Pulsanti::OkAnnulla);
  e.Command13_Click();
  const QStringList dopoRicerca = stato();
  EXPECT_EQ(e.hs1().valore(), 4);
  EXPECT_EQ(e.HsGruvo().valore(), c.gruvoFinale);
  EXPECT_EQ(pickList().List1().indice(), c.gruvoFinale - 1);

  e.hs1().impostaValore(1);
  for (int r = 2; r <= 4; ++r) e.hs1().impostaValore(r);
  EXPECT_EQ(stato(), dopoRicerca);
}

INSTANTIATE_TEST_SUITE_P(
    Liste, FineRicerca,
    ::testing::Values(
        // The last code has no reference record: the side stays on SOL, record 1.
        CasoFine{"LastCodeWithoutMatch", {kAgente[1], kAgente[3], kAgente[0], kAgente[2]}, 1},
        // The last code is CTC: the pick list must move on from line 0 to line 3.
        CasoFine{"LastCodeAwayFromLineZero", {kAgente[1], kAgente[0], kAgente[2], kAgente[3]}, 4}),
    [](const auto& info) { return std::string(info.param.nome); });
}  // namespace
