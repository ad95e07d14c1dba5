// The reference editor's record commands and boxes: the file byte for byte, the messages, the
// record shown.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <vector>

#include "banco_gruvo.h"
#include "support/guasti_file.h"

namespace {
using Icona = Dialoghi::Icona;
using Pulsanti = Dialoghi::Pulsanti;

const QString kNuova = "10\tRombo\tScophthalmus maximus\tPesci\tR1\tRombo\t108\tTUR";

QString conAliquota(const QString& riga, const QString& aliquota) {
  return aliquota + riga.mid(riga.indexOf('\t'));
}

void attendiFallita(DialoghiFinti& d, const QString& percorso) {
  d.attendiMessaggio("Impossibile scrivere il file:\r\n" + percorso, Icona::Esclamazione,
                     Pulsanti::Ok);
}

TEST_F(BancoGruvo, AggiungiAppendsAsTypedAndStaysOnTheRecordShown) {
  prepara();
  ModDescrGruvo& g = apri();
  g.hs1().impostaValore(3);
  scriviBox(conAliquota(kNuova, " 4 "));
  clic("Command2");
  // The rate as typed, trimmed: no "00" pattern.
  EXPECT_EQ(fileGruvo(), righe(QStringList(kRif) << conAliquota(kNuova, "4")));
  EXPECT_EQ(prog().ListaGruvo.conta(), 8);
  // The record shown before is shown again; the counter keeps its total until hs1 moves.
  EXPECT_EQ(boxes(), campi(kRif[2]));
  EXPECT_EQ(g.hs1().valore(), 3);
  EXPECT_EQ(g.hs1().massimo(), 8);
  EXPECT_EQ(etichetta("Label2"), "3/7");
  g.hs1().impostaValore(8);
  EXPECT_EQ(stato(), statoDi(8, 8, conAliquota(kNuova, "4")));
}

// Fault mended: the new line never runs on into a last line left without its line end.
TEST_F(BancoGruvo, AggiungiEndsAnUnterminatedLastLineFirst) {
  QByteArray senzaFine = righe(kRif);
  senzaFine.chop(2);
  preparaByte(senzaFine);
  apri();
  scriviBox(kNuova);
  gruvo().Command2_Click();
  EXPECT_EQ(fileGruvo(), righe(QStringList(kRif) << kNuova));
  EXPECT_EQ(prog().ListaGruvo.campo(CodiceALFA, 7), "ANE");
  EXPECT_EQ(prog().ListaGruvo.campo(CodiceALFA, 8), "TUR");
}

// Fault mended: an append that cannot be written says so, keeps what was typed and reads
// nothing again.
TEST_F(BancoGruvo, AggiungiThatCannotWriteSaysSoAndKeepsTheBoxes) {
  prepara();
  ModDescrGruvo& g = apri();
  g.hs1().impostaValore(2);
  // A folder stands where the file should be; reading it would give an empty list.
  const QString percorso = cartella.percorso("cartella_al_posto_del_file");
  QDir().mkpath(percorso);
  prog().FileListaGruvo = percorso;
  scriviBox(kNuova);
  attendiFallita(dialoghi, percorso);
  g.Command2_Click();
  dialoghi.verificaFinito();
  EXPECT_EQ(boxes(), campi(kNuova));
  EXPECT_EQ(prog().ListaGruvo.conta(), 7);
  EXPECT_EQ(g.hs1().massimo(), 7);
  EXPECT_EQ(g.hs1().valore(), 2);
  EXPECT_EQ(fileGruvo(), righe(kRif));
}

TEST_F(BancoGruvo, ModificaStoresTheTrimmedBoxesAndMovesOn) {
  prepara();
  ModDescrGruvo& g = apri();
  g.hs1().impostaValore(3);
  scriviBox(" 4\tTonno rosso del Mediterraneo \tThunnus thynnus\tPesci\tT1\tTonno\t103\t BFT");
  clic("Command3");
  QStringList attese = kRif;
  attese[2] = "04\tTonno rosso del Mediterraneo\tThunnus thynnus\tPesci\tT1\tTonno\t103\tBFT";
  EXPECT_EQ(fileGruvo(), righe(attese));
  EXPECT_EQ(prog().ListaGruvo.campo(DescrizionePersonalizzata, 3), "Tonno rosso del Mediterraneo");
  EXPECT_EQ(stato(), statoDi(4, 7, kRif[3]));
  EXPECT_EQ(etichetta("Label3"), "Precedente:  Tonno rosso del Mediterraneo");
}

TEST_F(BancoGruvo, ModificaOnTheLastRecordStoresItAndStays) {
  prepara();
  ModDescrGruvo& g = apri();
  g.hs1().impostaValore(7);
  g.Text1(1)->setText("Acciuga del Cantabrico");
  g.Command3_Click();
  QStringList attese = kRif;
  attese[6].replace("Acciuga", "Acciuga del Cantabrico");
  EXPECT_EQ(fileGruvo(), righe(attese));
  EXPECT_EQ(stato(), statoDi(7, 7, attese[6]));
}

// The rewrite leaves out a record without a rate (hand-written into the file): the count
// falls, and hs1's range follows it so that no command acts beyond the list.
TEST_F(BancoGruvo, ModificaOnAFileWithABlankRateLowersTheCount) {
  QStringList gruvo = kRif;
  gruvo[1] = gruvo[1].mid(2);
  prepara(gruvo);
  ModDescrGruvo& g = apri();
  g.hs1().impostaValore(6);
  g.Command3_Click();
  QStringList attese = kRif;
  attese.removeAt(1);
  EXPECT_EQ(fileGruvo(), righe(attese));
  EXPECT_EQ(g.hs1().massimo(), 6);
  // Position 6 is now the last record: the move on is refused, the counter keeps its text.
  EXPECT_EQ(stato(), "6 6/7 | " + campi(kRif[6]).join('|'));
  EXPECT_FALSE(g.hs1().impostaValore(7));
}

struct CasoAliquota {
  const char* nome;
  const char* battuto;
  const char* salvato;
};
void PrintTo(const CasoAliquota& c, std::ostream* os) { *os << c.nome; }

class AliquotaModifica : public BancoGruvo, public ::testing::WithParamInterface<CasoAliquota> {};

TEST_P(AliquotaModifica, PatternPadsTheWholePartAndKeepsTheDecimals) {
  prepara();
  ModDescrGruvo& g = apri();
  g.Text1(0)->setText(GetParam().battuto);
  g.Command3_Click();
  QStringList attese = kRif;
  attese[0] = conAliquota(attese[0], GetParam().salvato);
  EXPECT_EQ(fileGruvo(), righe(attese));
}

INSTANTIATE_TEST_SUITE_P(Casi, AliquotaModifica,
                         ::testing::Values(CasoAliquota{"Intero", "4", "04"},
                                           CasoAliquota{"DueCifre", "10", "10"},
                                           CasoAliquota{"Decimali", "4,5", "04,5"},
                                           CasoAliquota{"Testo", "esente", "esente"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(BancoGruvo, EliminaOnRecordSevenOfAHundredShowsTheOneThatFollowed) {
  const QStringList cento = numerate(100);
  prepara(cento);
  ModDescrGruvo& g = apri();
  g.hs1().impostaValore(7);
  clic("Command5");
  QStringList attese = cento;
  attese.removeAt(6);
  EXPECT_EQ(fileGruvo(), righe(attese));
  EXPECT_EQ(prog().ListaGruvo.conta(), 99);
  EXPECT_EQ(g.hs1().massimo(), 99);
  // Position 7 now holds the former record 8; the counter keeps its total.
  EXPECT_EQ(stato(), QString("7 7/100 | ") + campi(cento[7]).join('|'));
  EXPECT_EQ(etichetta("Label3"), "Precedente:  Specie 6");
  EXPECT_TRUE(g.isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(BancoGruvo, EliminaOnTheLastRecordShowsTheNewLast) {
  prepara();
  ModDescrGruvo& g = apri();
  g.hs1().impostaValore(7);
  g.Command5_Click();
  EXPECT_EQ(fileGruvo(), righe(kRif.mid(0, 6)));
  EXPECT_EQ(stato(), statoDi(6, 6, kRif[5]));
  EXPECT_EQ(etichetta("Label4"), "");
}

TEST_F(BancoGruvo, EliminaOfEveryRecordLeavesAnEmptyList) {
  prepara(kRif.mid(0, 2));
  ModDescrGruvo& g = apri();
  g.Command5_Click();
  EXPECT_EQ(stato(), statoDi(1, 2, kRif[1]));
  g.Command5_Click();
  EXPECT_EQ(fileGruvo(), QByteArray());
  EXPECT_EQ(etichetta("Label2"), "0/0");
  EXPECT_EQ(boxes(), QStringList(8));
  EXPECT_FALSE(g.hs1().widget()->isEnabled());
  EXPECT_TRUE(g.isEnabled());
}

// Fault mended: a store, a delete or a sort whose save fails says so, keeps the list as the
// file holds it and what was typed, and does not move on.
struct CasoSalvataggio {
  const char* nome;
  std::function<void(ModDescrGruvo&)> comando;
};
void PrintTo(const CasoSalvataggio& c, std::ostream* os) { *os << c.nome; }

class SalvataggioFallito : public BancoGruvo,
                           public ::testing::WithParamInterface<CasoSalvataggio> {};

TEST_P(SalvataggioFallito, TellsAndLeavesListFileAndWindowAsTheyWere) {
  prepara();
  ModDescrGruvo& g = apri();
  g.hs1().impostaValore(3);
  const QString percorso = fileNonRiscrivibile();
  const QByteArray prima = LeggiByte(percorso);
  g.Text1(1)->setText("Tonno scritto");
  attendiFallita(dialoghi, percorso);
  GetParam().comando(g);
  dialoghi.verificaFinito();
  EXPECT_EQ(LeggiByte(percorso), prima);
  ListaSpecie attesa;
  for (const QString& r : kRif) {
    Voce v;
    for (int c = 1; c <= 8; ++c) v[c] = campi(r)[c - 1];
    attesa.aggiungi(v);
  }
  EXPECT_EQ(prog().ListaGruvo.voci(), attesa.voci());
  QStringList attese = campi(kRif[2]);
  attese[1] = "Tonno scritto";
  EXPECT_EQ(stato(), QString("3 3/7 | ") + attese.join('|'));
  EXPECT_TRUE(g.isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Comandi, SalvataggioFallito,
    ::testing::Values(CasoSalvataggio{"Modifica", [](ModDescrGruvo& g) { g.Command3_Click(); }},
                      CasoSalvataggio{"Elimina", [](ModDescrGruvo& g) { g.Command5_Click(); }},
                      CasoSalvataggio{"OrdinaAlfa",
                                      [](ModDescrGruvo& g) { g.MenuOrdinaAlfa_Click(); }},
                      CasoSalvataggio{"OrdinaLatino", [](ModDescrGruvo& g) { g.MenuTL_Click(); }},
                      CasoSalvataggio{"OrdinaNome", [](ModDescrGruvo& g) { g.MenuONF_Click(); }}),
    [](const auto& info) { return std::string(info.param.nome); });

// While the file is rewritten the window takes no input and shows the wait pointer, as seen
// from inside the save; after it, the arrow and the window are back.
struct CasoOccupato {
  const char* nome;
  void (ModDescrGruvo::*comando)();
};
void PrintTo(const CasoOccupato& c, std::ostream* os) { *os << c.nome; }

class Occupato : public BancoGruvo, public ::testing::WithParamInterface<CasoOccupato> {};

TEST_P(Occupato, WhileTheFileIsRewritten) {
  prepara();
  ModDescrGruvo& g = apri();
  g.hs1().impostaValore(3);
  GuastiFile guasti;
  QStringList visti;  // one entry a write
  guasti.op.scrivi = [&, sistema = guasti.op.scrivi](int fd, const char* dati, std::size_t n) {
    const QCursor* applicazione = QApplication::overrideCursor();
    visti << QStringLiteral("%1 %2 %3")
                 .arg(g.isEnabled() ? "abilitata" : "disabilitata")
                 .arg(g.cursor().shape())
                 .arg(applicazione ? applicazione->shape() : -1);
    return sistema(fd, dati, n);
  };
  (g.*GetParam().comando)();
  ASSERT_FALSE(visti.isEmpty());
  EXPECT_NE(fileGruvo(), righe(kRif));
  const QString occupata = QStringLiteral("disabilitata %1 %1").arg(Qt::WaitCursor);
  for (const QString& v : visti) EXPECT_EQ(v, occupata);
  EXPECT_TRUE(g.isEnabled());
  EXPECT_EQ(g.cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Comandi, Occupato,
    ::testing::Values(CasoOccupato{"Elimina", &ModDescrGruvo::Command5_Click},
                      CasoOccupato{"OrdinaAlfa", &ModDescrGruvo::MenuOrdinaAlfa_Click},
                      CasoOccupato{"OrdinaLatino", &ModDescrGruvo::MenuTL_Click},
                      CasoOccupato{"OrdinaNome", &ModDescrGruvo::MenuONF_Click}),
    [](const auto& info) { return std::string(info.param.nome); });

// The check as the agent editor's: trimmed in place, the first empty named box says so.
struct CasoControllo {
  const char* nome;
  std::vector<int> vuoti;  // boxes left with blanks only
  QStringList messaggi;    // before "Dati incompleti..."
};
void PrintTo(const CasoControllo& c, std::ostream* os) { *os << c.nome; }

class ControlloCampi : public BancoGruvo,
                       public ::testing::WithParamInterface<std::tuple<CasoControllo, bool>> {};

TEST_P(ControlloCampi, RefusesWithItsMessagesAndStoresNothing) {
  const auto& [caso, aggiungi] = GetParam();
  prepara();
  ModDescrGruvo& g = apri();
  g.hs1().impostaValore(2);
  QStringList c = campi(kNuova);
  for (QString& t : c) t = " " + t + " ";
  for (int i : caso.vuoti) c[i] = "  ";
  scriviBox(c.join('\t'));
  for (const QString& m : caso.messaggi)
    dialoghi.attendiMessaggio(m, Icona::Esclamazione, Pulsanti::Ok);
  dialoghi.attendiMessaggio("Dati incompleti...", Icona::Esclamazione, Pulsanti::Ok);
  if (aggiungi)
    clic("Command2");
  else
    clic("Command3");
  dialoghi.verificaFinito();
  EXPECT_EQ(fileGruvo(), righe(kRif));
  EXPECT_EQ(g.hs1().valore(), 2);
  // Trimmed up to the box where the check stopped; those after it keep their blanks.
  int fermo = 8;
  for (int i : caso.vuoti)
    if (i != 3 && i != 5 && i != 6) {
      fermo = i + 1;
      break;
    }
  for (int i = 0; i < 8; ++i) {
    const QString atteso = i < fermo ? c[i].trimmed() : c[i];
    EXPECT_EQ(g.Text1(i)->text(), atteso) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ControlloCampi,
    ::testing::Combine(::testing::Values(CasoControllo{"NomeLatino", {2}, {"manca Nome latino"}},
                                         CasoControllo{"Famiglia", {3}, {}},
                                         CasoControllo{"FamigliaECodice", {3, 4}, {"manca CODICE"}},
                                         CasoControllo{"CodiceAlfa", {7}, {"manca codice ALFA"}},
                                         CasoControllo{"Iva", {0}, {"manca IVA"}}),
                       ::testing::Bool()),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).nome) +
             (std::get<1>(info.param) ? "_Aggiungi" : "_Modifica");
    });

TEST_F(BancoGruvo, PulisciEmptiesTheBoxesOnly) {
  prepara();
  ModDescrGruvo& g = apri();
  g.hs1().impostaValore(4);
  clic("Command4");
  EXPECT_EQ(boxes(), QStringList(8));
  EXPECT_EQ(g.hs1().valore(), 4);
  EXPECT_EQ(prog().ListaGruvo.conta(), 7);
  EXPECT_EQ(fileGruvo(), righe(kRif));
}

TEST_F(BancoGruvo, DoubleClickFillsTheCodeAndNumericCodeOnly) {
  prepara();
  ModDescrGruvo& g = apri();
  for (int i = 0; i < 8; ++i) QTest::mouseDClick(g.Text1(i), Qt::LeftButton);
  QStringList attese = campi(kRif[0]);
  attese[4] = "AAAAA";
  attese[6] = "99999";
  EXPECT_EQ(boxes(), attese);
}

// Fault mended: the Enter that moves the focus goes no further, so the rate box's filter
// never turns it into a separator.
TEST_F(BancoGruvo, EnterMovesBetweenTheFirstTwoBoxesAndIsConsumed) {
  prepara();
  ModDescrGruvo& g = apri();
  QApplication::setActiveWindow(&g);
  g.Text1(0)->setFocus();
  QTest::keyClick(g.Text1(0), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), g.Text1(1));
  EXPECT_EQ(g.Text1(0)->text(), "10");
  QTest::keyClick(g.Text1(1), Qt::Key_Enter);
  EXPECT_EQ(QApplication::focusWidget(), g.Text1(0));
  g.Text1(2)->setFocus();
  QTest::keyClick(g.Text1(2), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), g.Text1(2));
  EXPECT_EQ(boxes(), campi(kRif[0]));
  EXPECT_TRUE(g.isVisible());
}

// Fault mended: where the filter would put a TAB, it puts nothing.
TEST_F(BancoGruvo, RateBoxTakesDigitsAndOneSeparator) {
  prepara();
  ModDescrGruvo& g = apri();
  QLineEdit* iva = g.Text1(0);
  iva->clear();
  QTest::keyClicks(iva, "10a5");
  EXPECT_EQ(iva->text(), "10,5");
  QTest::keyClicks(iva, "b,");
  QTest::keyClick(iva, Qt::Key_Backspace);
  EXPECT_EQ(iva->text(), "10,5");
  // Other boxes take every key.
  g.Text1(1)->clear();
  QTest::keyClicks(g.Text1(1), "a,5b");
  EXPECT_EQ(g.Text1(1)->text(), "a,5b");
}

// Fault mended: a TAB, CR or LF typed or pasted into a box would split the record in the
// file; it becomes one blank.
TEST_F(BancoGruvo, SeparatorsPastedIntoABoxBecomeBlanks) {
  prepara();
  ModDescrGruvo& g = apri();
  g.hs1().impostaValore(2);
  QApplication::clipboard()->setText("Nasello\tdel\r\nTirreno");
  g.Text1(1)->clear();
  g.Text1(1)->setFocus();
  QTest::keyClick(g.Text1(1), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(g.Text1(1)->text(), "Nasello del  Tirreno");
  g.Text1(5)->setText("Merluzzo\nnostrano");
  g.Command3_Click();
  QStringList attese = kRif;
  attese[1] =
      "10\tNasello del  Tirreno\tMerluccius merluccius\tPesci\tH1\tMerluzzo nostrano\t102\tHKE";
  EXPECT_EQ(fileGruvo(), righe(attese));
}

}  // namespace
