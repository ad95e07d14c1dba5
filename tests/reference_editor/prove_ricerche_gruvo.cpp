// The reference editor's searches, sorts and help text.
#include <QApplication>
#include <string>

#include "banco_gruvo.h"

namespace {
using Icona = Dialoghi::Icona;
using Pulsanti = Dialoghi::Pulsanti;
using Risposta = Dialoghi::Risposta;

// Drives the record window's searches, sorts and help text through its buttons, menu actions and
// handlers, and compares what the window then shows with an expected state string. The boxes a
// command will open are queued before the command runs, because it opens them and takes their
// answers before it returns; verificaFinito() follows once it is back. Positions count from 1
// while kRif counts from 0, so record 4 is kRif[3]. The parameterized suites run one body over a
// table of cases whose `nome` becomes the test name.
const QString kPromptAlfa = "Immettere il codice ALFA";
const QString kPromptLatino = "Immettere il nome Latino";

class RicercheGruvo : public BancoGruvo {
 protected:
  // The input box as the program shows it: no title, no default answer.
  void risponde(const QString& prompt, std::optional<QString> risposta) {
    // An empty optional stands for Cancel, while a QString, even one of blanks only, is an answer
    // given with OK.
    dialoghi.attendiInput(prompt, std::move(risposta), QString());
  }
};

TEST_F(RicercheGruvo, AlfaTrovaFindsTheCodeInAnyCaseAndSuccessivoTheNext) {
  for (const char* risposta : {"sol", "  SOL "}) {
    prepara();
    ModDescrGruvo& g = apri();
    // Starting from 4 and ending on 1 shows that "Trova" scans from the first record, not from the
    // one shown. "Successivo" then goes on from 1 to 6, and the next press finds nothing in 7 and
    // stays there.
    g.hs1().impostaValore(4);
    risponde(kPromptAlfa, QString(risposta));
    clic("Command8");
    EXPECT_EQ(stato(), statoDi(1, 7, kRif[0])) << risposta;
    // The remembered text is trimmed but keeps its case: "sol" stays "sol", though the message
    // further down shows SOL.
    EXPECT_EQ(g.UltimoAlfaCercato, QString(risposta).trimmed());
    clic("Command7");
    EXPECT_EQ(stato(), statoDi(6, 7, kRif[5])) << risposta;
    // None after it: the code in capitals, OK and Cancel, either answer only closes the box.
    dialoghi.attendiMessaggio("SOL\r\nnon trovato", Icona::Esclamazione, Pulsanti::OkAnnulla,
                              Risposta::Annulla);
    clic("Command7");
    dialoghi.verificaFinito();
    EXPECT_EQ(stato(), statoDi(7, 7, kRif[6])) << risposta;
    g.scarica();
  }
}

TEST_F(RicercheGruvo, AlfaTrovaOfAnAbsentCodeEndsSilentlyOnTheLastRecord) {
  prepara();
  ModDescrGruvo& g = apri();
  // From 3 the failed search ends on 7 and does not come back, unlike the Latin one. No message is
  // queued, as none is expected.
  g.hs1().impostaValore(3);
  risponde(kPromptAlfa, QString("QQQ"));
  g.Command8_Click();
  dialoghi.verificaFinito();
  EXPECT_EQ(stato(), statoDi(7, 7, kRif[6]));
}

TEST_F(RicercheGruvo, ACodeStoredWithABlankIsNotFound) {
  QStringList gruvo = kRif;
  // Only the answer is trimmed, not the stored code, so "CTC" is compared with "CTC " and the two
  // differ.
  gruvo[3].replace("\tCTC", "\tCTC ");
  prepara(gruvo);
  ModDescrGruvo& g = apri();
  risponde(kPromptAlfa, QString("ctc"));
  g.Command8_Click();
  EXPECT_EQ(g.hs1().valore(), 7);
  g.hs1().impostaValore(2);
  // The failed "Trova" has still left its text behind, which is what "Successivo" seeks here from
  // record 2, past record 4 and on to the end.
  dialoghi.attendiMessaggio("CTC\r\nnon trovato", Icona::Esclamazione, Pulsanti::OkAnnulla);
  g.Command7_Click();
  dialoghi.verificaFinito();
  EXPECT_EQ(g.hs1().valore(), 7);
}

TEST_F(RicercheGruvo, SuccessivoOnTheLastRecordTellsAtOnce) {
  prepara();
  ModDescrGruvo& g = apri();
  // Sets the remembered texts directly, so both "Successivo" commands can run with no "Trova"
  // before them. At 7 of 7 no record follows, and the position must not change.
  g.UltimoAlfaCercato = "ANE";
  g.UltimoLatinoCercato = "Engraulis";
  g.hs1().impostaValore(7);
  dialoghi.attendiMessaggio("ANE\r\nnon trovato", Icona::Esclamazione, Pulsanti::OkAnnulla);
  g.Command7_Click();
  dialoghi.attendiMessaggio("Engraulis\r\nnon tovato", Icona::Esclamazione, Pulsanti::Ok);
  g.Command12_Click();
  dialoghi.verificaFinito();
  EXPECT_EQ(stato(), statoDi(7, 7, kRif[6]));
}

TEST_F(RicercheGruvo, LatinTrovaFindsTheWordInAnyCaseAndGoesBackWhenNoneFollows) {
  prepara();
  ModDescrGruvo& g = apri();
  g.hs1().impostaValore(2);
  risponde(kPromptLatino, QString(" thunnus "));
  clic("Command9");
  EXPECT_EQ(stato(), statoDi(3, 7, kRif[2]));
  clic("Command12");
  EXPECT_EQ(stato(), statoDi(5, 7, kRif[4]));
  // After the last one: the text as typed, trimmed, over the record where it started.
  dialoghi.alMessaggio = [&] { EXPECT_EQ(stato(), statoDi(5, 7, kRif[4])); };
  dialoghi.attendiMessaggio("thunnus\r\nnon tovato", Icona::Esclamazione, Pulsanti::Ok);
  clic("Command12");
  dialoghi.verificaFinito();
  EXPECT_EQ(stato(), statoDi(5, 7, kRif[4]));
}

TEST_F(RicercheGruvo, LatinTrovaWithoutMatchGoesBackToTheRecordShown) {
  prepara();
  ModDescrGruvo& g = apri();
  g.hs1().impostaValore(4);
  // Runs while the message is up, so it proves that record 4 is back before the user reads the
  // text. The check after the command alone would miss a window left on another record behind the
  // box.
  dialoghi.alMessaggio = [&] { EXPECT_EQ(stato(), statoDi(4, 7, kRif[3])); };
  risponde(kPromptLatino, QString("Octopus"));
  dialoghi.attendiMessaggio("Octopus\r\nnon tovato", Icona::Esclamazione, Pulsanti::Ok);
  g.Command9_Click();
  dialoghi.verificaFinito();
  EXPECT_EQ(stato(), statoDi(4, 7, kRif[3]));
}

// Cancel or blanks empty the remembered text: its "Successivo" then does nothing.
struct CasoVuoto {
  const char* nome;
  bool alfa;
  std::optional<QString> risposta;
};
void PrintTo(const CasoVuoto& c, std::ostream* os) { *os << c.nome; }

class RispostaVuota : public RicercheGruvo, public ::testing::WithParamInterface<CasoVuoto> {};

TEST_P(RispostaVuota, EmptiesTheRememberedTextAndMovesNothing) {
  const CasoVuoto& c = GetParam();
  prepara();
  ModDescrGruvo& g = apri();
  // Both texts are filled first, so the test can tell that a search empties its own and leaves the
  // other's alone.
  g.UltimoAlfaCercato = "SOL";
  g.UltimoLatinoCercato = "solea";
  g.hs1().impostaValore(3);
  risponde(c.alfa ? kPromptAlfa : kPromptLatino, c.risposta);
  if (c.alfa)
    clic("Command8");
  else
    clic("Command9");
  EXPECT_EQ(c.alfa ? g.UltimoAlfaCercato : g.UltimoLatinoCercato, "");
  EXPECT_EQ(c.alfa ? g.UltimoLatinoCercato : g.UltimoAlfaCercato, c.alfa ? "solea" : "SOL");
  if (c.alfa)
    clic("Command7");
  else
    clic("Command12");
  // Only the input box was queued, so "Successivo" with an empty text has to stay silent as well
  // as leave record 3 in place.
  dialoghi.verificaFinito();
  EXPECT_EQ(stato(), statoDi(3, 7, kRif[2]));
}

INSTANTIATE_TEST_SUITE_P(Casi, RispostaVuota,
                         ::testing::Values(CasoVuoto{"AlfaCancel", true, std::nullopt},
                                           CasoVuoto{"AlfaBlanks", true, QString("   ")},
                                           CasoVuoto{"LatinCancel", false, std::nullopt},
                                           CasoVuoto{"LatinBlanks", false, QString("  ")}),
                         [](const auto& info) { return std::string(info.param.nome); });

// Kept as it was: on the record already shown the box is compared as the user left it.
TEST_F(RicercheGruvo, TrovaComparesTheEditedBoxOfTheRecordShown) {
  prepara();
  ModDescrGruvo& g = apri();
  // Box 7 is the one the ALFA search reads. The edit is not saved, so a match on record 1 can come
  // only from the box, and the text must still be there afterwards because the record was not
  // loaded again.
  g.Text1(7)->setText("hke");
  risponde(kPromptAlfa, QString("HKE"));
  g.Command8_Click();
  EXPECT_EQ(g.hs1().valore(), 1);
  EXPECT_EQ(g.Text1(7)->text(), "hke");
  // The Latin search reads box 2 and accepts a part of it: "octopus" matches "Octopus vulgaris",
  // whereas the ALFA search wants the whole code.
  g.Text1(2)->setText("Octopus vulgaris");
  risponde(kPromptLatino, QString("octopus"));
  g.Command9_Click();
  dialoghi.verificaFinito();
  EXPECT_EQ(g.hs1().valore(), 1);
}

// Each search holds its displays back over its scan, the moves before and after it included:
// a box shows only the record where it ends, written once with the repaints off.
struct CasoScansione {
  const char* nome;
  // The handler to run, held as a member pointer so that one body serves the four commands.
  void (ModDescrGruvo::*comando)();
  const char* prompt;  // the "Trova" input box; nullptr for "Successivo", which seeks `cercato`
  bool alfa;
  const char* cercato;
};
void PrintTo(const CasoScansione& c, std::ostream* os) { *os << c.nome; }

class Scansione : public RicercheGruvo, public ::testing::WithParamInterface<CasoScansione> {};

TEST_P(Scansione, ShowsItsEndStateOnce) {
  const CasoScansione& c = GetParam();
  prepara(numerate(300));
  ModDescrGruvo& g = apri();
  if (c.prompt)
    risponde(c.prompt, QString(c.cercato));
  else
    (c.alfa ? g.UltimoAlfaCercato : g.UltimoLatinoCercato) = c.cercato;
  QList<bool> ridisegnoAcceso;  // one entry a write
  // Connected after the window is open, so the writes made while opening it are not counted.
  // textChanged fires only when the text really changes.
  QObject::connect(g.Text1(1), &QLineEdit::textChanged,
                   [&] { ridisegnoAcceso << g.updatesEnabled(); });
  (g.*c.comando)();
  dialoghi.verificaFinito();
  // Record 250 is element 249 of the list. The target lies far from both ends, so a scan that
  // showed its steps would write the box many times on the way.
  EXPECT_EQ(stato(), QString("250 250/300 | ") + campi(numerate(300)[249]).join('|'));
  EXPECT_EQ(etichetta("Label3"), "Precedente:  Specie 249");
  // One entry means one write, and false means the repaints were off when it happened. A display
  // of each record passed would add entries to the list.
  EXPECT_EQ(ridisegnoAcceso, QList<bool>{false});
  EXPECT_TRUE(g.updatesEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Ricerche, Scansione,
    ::testing::Values(
        CasoScansione{"AlfaTrova", &ModDescrGruvo::Command8_Click, "Immettere il codice ALFA",
                      true, "A250"},
        CasoScansione{"AlfaSuccessivo", &ModDescrGruvo::Command7_Click, nullptr, true, "A250"},
        CasoScansione{"LatinoTrova", &ModDescrGruvo::Command9_Click, "Immettere il nome Latino",
                      false, "species250"},
        CasoScansione{"LatinoSuccessivo", &ModDescrGruvo::Command12_Click, nullptr, false,
                      "species250"}),
    [](const auto& info) { return std::string(info.param.nome); });

struct CasoOrdine {
  const char* nome;
  const char* menu;
  // Numbers from 1: a leading 5 means that kRif[4] comes first. Records 1 and 6 share the code
  // SOL, and the "Alfa" case expects them to keep their order.
  std::vector<int> ordine;  // records of kRif in the sorted order
};
void PrintTo(const CasoOrdine& c, std::ostream* os) { *os << c.nome; }

class Ordinamento : public BancoGruvo, public ::testing::WithParamInterface<CasoOrdine> {};

TEST_P(Ordinamento, SortsSavesReadsBackAndShowsRecordOne) {
  prepara();
  ModDescrGruvo& g = apri();
  // Starting away from record 1 makes the later check on position 1 prove that the sort moved the
  // window there.
  g.hs1().impostaValore(4);
  g.azione(GetParam().menu)->trigger();
  QStringList attese;
  for (int r : GetParam().ordine) attese << kRif[r - 1];
  EXPECT_EQ(fileGruvo(), righe(attese));
  EXPECT_EQ(stato(), statoDi(1, 7, attese[0]));
  EXPECT_EQ(etichetta("Label4"), "Successivo:  " + campi(attese[1])[1]);
  EXPECT_TRUE(g.isEnabled());
  // Null only when each override cursor set during the sort has been taken off again.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// "Nome in fattura" orders by the description: by the invoice names (Alice, Merluzzo,
// Seppia, Sogliola, Sogliola bis, Tonno, Tonno bianco) it would give 7 2 4 1 6 3 5.
INSTANTIATE_TEST_SUITE_P(
    Menu, Ordinamento,
    ::testing::Values(CasoOrdine{"Alfa", "MenuOrdinaAlfa", {5, 7, 3, 4, 2, 1, 6}},
                      CasoOrdine{"Latino", "MenuTL", {7, 2, 4, 1, 6, 5, 3}},
                      CasoOrdine{"NomeInFattura", "MenuONF", {7, 5, 2, 4, 1, 6, 3}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(BancoGruvo, SortOfASingleRecordStillShowsIt) {
  prepara({kRif[2]});
  ModDescrGruvo& g = apri();
  // With one record the position is 1 before and after, so no move refills the boxes; the sort
  // itself has to replace the unsaved "scritto" with the stored text.
  g.Text1(1)->setText("scritto");
  g.MenuTL_Click();
  EXPECT_EQ(stato(), statoDi(1, 1, kRif[2]));
}

TEST_F(BancoGruvo, SortDropsTheRecordsWithoutARate) {
  QStringList gruvo = kRif;
  // Puts a lone tab in place of the first three characters, which leaves the first field of record
  // 2 empty.
  gruvo[1] = "\t" + gruvo[1].mid(3);
  prepara(gruvo);
  ModDescrGruvo& g = apri();
  g.MenuOrdinaAlfa_Click();
  // The "Alfa" order 5 7 3 4 2 1 6 without record 2, that is 5 7 3 4 1 6, written as indices one
  // lower.
  EXPECT_EQ(fileGruvo(), righe({kRif[4], kRif[6], kRif[2], kRif[3], kRif[0], kRif[5]}));
  EXPECT_EQ(g.hs1().massimo(), 6);
  EXPECT_EQ(etichetta("Label2"), "1/6");
}

TEST_F(BancoGruvo, AiutoShowsTheHelpText) {
  prepara();
  ModDescrGruvo& g = apri();
  dialoghi.attendiMessaggio(
      "L'Ente Mercato ha elaborato la lista delle descrizioni delle Specie\r\n"
      "Non è improbabile che questa, nel tempo, possa essere modificata.  \r\n"
      "Se succede si può usare questa procedura per modificare, aggiungere, cancellare...le "
      "voci.\r\n\r\n"
      "Questa lista deve rimanere conforme alla lista ufficiale.\r\n",
      Icona::Informazione, Pulsanti::Ok);
  g.azione("MenuAiuto")->trigger();
  dialoghi.verificaFinito();
  // Reading the help must leave the file as it was.
  EXPECT_EQ(fileGruvo(), righe(kRif));
}

}  // namespace
