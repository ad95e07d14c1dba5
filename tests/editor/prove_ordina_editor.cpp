// The menus "Ordina" (the agent's list sorted, saved, read back) and "OrdinaGruvo" (the
// reference list sorted in memory, the pick list opened again hidden).
#include <QAction>

#include "banco_editor.h"
#include "support/guasti_file.h"

namespace {
using D = Dialoghi;

// Each sort field gives its own order; records 2 and 5 hold one description and one invoice
// name but for case, so the sort must keep them in their order.
const QStringList kDaOrdinare = {
    "10\tDentice\tDentex dentex\tPesci\tD1\tBdentice\t301\tDEC",
    "10\tAcciuga\tEngraulis encrasicolus\tPesci\tE1\tDacciuga\t302\tane",
    "10\tBranzino\tDicentrarchus labrax\tPesci\tB1\tAbranzino\t303\tBSS",
    "10\tCefalo\tMugil cephalus\tPesci\tM1\tCcefalo\t304\tMUF",
    "10\tacciuga\tAnguilla anguilla\tPesci\tA1\tdacciuga\t305\tELE",
};
// The reference list with the codes of two of them.
QStringList gruvoDaOrdinare() {
  return kGruvo + QStringList{"10\tBranzino\tDicentrarchus labrax\tPesci\tB9\tSpigola\t107\tBSS",
                              "10\tAcciuga\tEngraulis encrasicolus\tPesci\tE9\tAlice\t108\tANE"};
}

struct Ordinamento {
  const char* voce;
  std::array<int, 5> ordine;  // positions in kDaOrdinare, sorted
  int gruvo;                  // 0-based reference line beside record 1, -1 for "Assente"
};
void PrintTo(const Ordinamento& c, std::ostream* os) { *os << c.voce; }

const Ordinamento kOrdinamenti[] = {
    {"MenuOrdinaAlfa", {1, 2, 0, 4, 3}, 7},
    {"MenuOrdinaLatino", {4, 0, 2, 1, 3}, -1},
    {"MenuOrdinaPersonalizzato", {1, 4, 2, 3, 0}, 7},
    {"MenuNIF", {2, 0, 3, 1, 4}, 6},
};

class ProveOrdina : public BancoEditor, public testing::WithParamInterface<Ordinamento> {};

std::string nomeCaso(const testing::TestParamInfo<Ordinamento>& info) { return info.param.voce; }

INSTANTIATE_TEST_SUITE_P(Ordina, ProveOrdina, testing::ValuesIn(kOrdinamenti), nomeCaso);

// Wherever hs1 stood, the sort ends on record 1 of the sorted list beside its reference
// record; the file, the list window (no line selected) and the list follow the new order.
TEST_P(ProveOrdina, SavesReadsBackAndShowsRecordOne) {
  const Ordinamento& k = GetParam();
  QStringList ordinate;
  for (int i : k.ordine) ordinate << kDaOrdinare[i];
  for (int partenza : {1, 2, 4}) {
    SCOPED_TRACE(partenza);
    prepara(kDaOrdinare, gruvoDaOrdinare());
    ModDescr& e = apri(partenza - 1);
    ASSERT_EQ(e.hs1().valore(), partenza);
    e.azione(k.voce)->trigger();
    EXPECT_EQ(fileAgente(), righe(ordinate));
    ASSERT_EQ(prog().ListaCommissionario.conta(), 5);
    EXPECT_EQ(elenco().ListaDescr().indice(), -1);
    EXPECT_EQ(elenco().ListaDescr().conteggio(), 5);
    for (int r = 1; r <= 5; ++r) {
      EXPECT_EQ(campiDi(*prog().ListaCommissionario.voce(r)), campi(ordinate[r - 1]));
      EXPECT_EQ(elenco().ListaDescr().riga(r - 1), VoceLista(prog(), r));
    }
    EXPECT_EQ(e.hs1().valore(), 1);
    EXPECT_EQ(etichetta("Label2"), "1/5");
    EXPECT_EQ(boxes(1), campi(ordinate[0]));
    if (k.gruvo >= 0)
      EXPECT_EQ(boxes(2), campi(gruvoDaOrdinare()[k.gruvo]));
    else
      EXPECT_EQ(boxes(2)[0], "Assente");
    EXPECT_TRUE(e.isEnabled());
    EXPECT_TRUE(dialoghi.visti.isEmpty());
    finestre.prendi<ModDescr>().scarica();
  }
}

// A list of one record: the file is rewritten and read back, yet neither move of hs1 changes
// it, so the boxes keep what the user typed and the reference side stays where it was.
TEST_P(ProveOrdina, SingleRecordKeepsWhatTheBoxesHold) {
  prepara({kDaOrdinare[3]}, gruvoDaOrdinare());
  QByteArray senzaFine = righe({kDaOrdinare[3]});
  senzaFine.chop(2);
  cartella.scrivi(kFileAgente, senzaFine);
  ModDescr& e = apri(0);
  e.HsGruvo().impostaValore(5);
  const QStringList gruvo = boxes(2);
  const QString battuto = "10\tCefalo dorato\tLiza aurata\tPesci\tM2\tCefalo\t309\tLZA";
  scriviBox(battuto);
  e.azione(GetParam().voce)->trigger();
  EXPECT_EQ(fileAgente(), righe({kDaOrdinare[3]}));
  EXPECT_EQ(elenco().ListaDescr().riga(0), VoceLista(prog(), 1));
  EXPECT_EQ(e.hs1().valore(), 1);
  EXPECT_EQ(etichetta("Label2"), "1/1");
  EXPECT_EQ(boxes(1), campi(battuto));
  EXPECT_EQ(boxes(2), gruvo);
  EXPECT_EQ(e.HsGruvo().valore(), 5);
  EXPECT_TRUE(e.isEnabled());
}

// A record with a blank rate is not written back: after the sort it is gone, and hs1's range
// follows the records that are left.
TEST_F(BancoEditor, SortDropsTheRecordWithBlankRate) {
  QStringList agente = kDaOrdinare;
  agente[0].replace(0, 2, " ");
  prepara(agente, gruvoDaOrdinare());
  ModDescr& e = apri();
  e.MenuOrdinaAlfa_Click();
  EXPECT_EQ(fileAgente(), righe({kDaOrdinare[1], kDaOrdinare[2], kDaOrdinare[4], kDaOrdinare[3]}));
  EXPECT_EQ(prog().ListaCommissionario.conta(), 4);
  EXPECT_EQ(elenco().ListaDescr().conteggio(), 4);
  EXPECT_EQ(e.hs1().massimo(), 4);
  EXPECT_EQ(boxes(1), campi(kDaOrdinare[1]));
}

// Two records, the one shown with a blank rate: one is left, and the boxes show it, not the
// record that is gone.
TEST_F(BancoEditor, SortDownToOneRecordShowsTheOneLeft) {
  QStringList agente = {kDaOrdinare[1], kDaOrdinare[0]};
  agente[0].replace(0, 2, " ");
  prepara(agente, gruvoDaOrdinare());
  ModDescr& e = apri(0);
  ASSERT_EQ(boxes(1)[7], "ane");
  e.MenuOrdinaAlfa_Click();
  EXPECT_EQ(fileAgente(), righe({kDaOrdinare[0]}));
  EXPECT_EQ(e.hs1().valore(), 1);
  EXPECT_EQ(e.hs1().massimo(), 1);
  EXPECT_EQ(boxes(1), campi(kDaOrdinare[0]));
}

TEST_F(BancoEditor, SortOfASingleRecordKeepsItShown) {
  prepara({kDaOrdinare[3]}, gruvoDaOrdinare());
  ModDescr& e = apri();
  e.MenuNIF_Click();
  EXPECT_EQ(e.hs1().valore(), 1);
  EXPECT_EQ(boxes(1), campi(kDaOrdinare[3]));
  EXPECT_EQ(fileAgente(), righe({kDaOrdinare[3]}));
  EXPECT_TRUE(e.isEnabled());
}

// A sort whose save fails is told once and the window leaves its busy state on record 1 of the
// list in memory: on a full disk the file keeps the former order and so do the list read back
// and the list window; with a folder where the file should be nothing can be read back, and
// the windows show the list as sorted in memory.
class SortNonSalvato : public BancoGuasto {};

INSTANTIATE_TEST_SUITE_P(Guasti, SortNonSalvato, testing::Bool(), nomeGuasto);

TEST_P(SortNonSalvato, ShowsRecordOneOfTheListInMemory) {
  prepara(kDaOrdinare, gruvoDaOrdinare());
  ModDescr& e = apri(2);
  const QString agente = prog().FileListaCommissionario;
  guastaFile();
  dialoghi.attendiMessaggio("Impossibile scrivere il file:\r\n" + agente, D::Icona::Esclamazione,
                            D::Pulsanti::Ok);
  e.MenuOrdinaLatino_Click();
  dialoghi.verificaFinito();
  pieno.reset();
  // By Latin name: Anguilla (record 5) comes first.
  const QString primo = kDaOrdinare[cartellaAlPosto() ? 4 : 0];
  if (!cartellaAlPosto()) {
    EXPECT_EQ(fileAgente(), righe(kDaOrdinare));
  }
  EXPECT_EQ(campiDi(*prog().ListaCommissionario.voce(1)), campi(primo));
  ASSERT_EQ(elenco().ListaDescr().conteggio(), 5);
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(elenco().ListaDescr().riga(r - 1), VoceLista(prog(), r));
  EXPECT_EQ(e.hs1().valore(), 1);
  EXPECT_EQ(boxes(1), campi(primo));
  EXPECT_TRUE(e.isEnabled());
}

// kGruvo sorted by code: CTC, HKE, SAL, SOL, SOL, XXX.
const QStringList kGruvoPerCodice = {kGruvo[3], kGruvo[1], kGruvo[4],
                                     kGruvo[0], kGruvo[5], kGruvo[2]};

// In memory only; HsGruvo not at 2 ends on record 1 of the sorted list; the pick list is
// hidden until "Lista Completa" shows it with its lines in the new order.
TEST_F(BancoEditor, ReferenceSortInMemoryShowsItsFirstRecord) {
  prepara();
  ModDescr& e = apri();
  ASSERT_NE(e.HsGruvo().valore(), 2);
  const QByteArray fileGruvo = cartella.leggi("_2020_Descri32_Gruvo.txt");
  const QByteArray agente = fileAgente();
  e.azione("MenuOG")->trigger();
  EXPECT_EQ(cartella.leggi("_2020_Descri32_Gruvo.txt"), fileGruvo);
  EXPECT_EQ(fileAgente(), agente);
  for (int r = 1; r <= 6; ++r)
    EXPECT_EQ(campiDi(*prog().ListaGruvo.voce(r)), campi(kGruvoPerCodice[r - 1]));
  EXPECT_EQ(e.HsGruvo().valore(), 1);
  EXPECT_EQ(boxes(2), campi(kGruvoPerCodice[0]));
  EXPECT_TRUE(pickList().caricata());
  EXPECT_FALSE(pickList().isVisible());
  EXPECT_TRUE(e.isEnabled());
  e.Command7_Click();
  ASSERT_TRUE(pickList().isVisible());
  for (int i = 0; i < 6; ++i)
    EXPECT_TRUE(pickList().List1().riga(i).startsWith(campi(kGruvoPerCodice[i])[7])) << i;
}

// HsGruvo at 2 with the pick list in step (its line 1 selected): the move to 2 changes
// nothing, the move to 1 opens the pick list again on its remembered line 1, whose code
// ("HKE") takes the reference side to record 2 of the sorted list.
TEST_F(BancoEditor, ReferenceSortFromRecordTwoEndsOnTheRememberedLine) {
  prepara();
  ModDescr& e = apri();
  e.HsGruvo().impostaValore(2);
  ASSERT_EQ(pickList().List1().indice(), 1);
  e.MenuOG_Click();
  EXPECT_EQ(prog().IndiceLista, 1);
  EXPECT_EQ(pickList().List1().indice(), 1);
  EXPECT_EQ(e.HsGruvo().valore(), 2);
  EXPECT_EQ(boxes(2), campi(kGruvoPerCodice[1]));
  EXPECT_FALSE(pickList().isVisible());
}

// Look-ups by code meet the reference records in their new order.
TEST_F(BancoEditor, ReferenceSortMovesTheLookUpToTheNewFirstRecord) {
  QStringList gruvo = kGruvo;
  gruvo[5].replace("\tSogliola bis\t106", "\tAzzurra\t106");  // the second "SOL" sorts first
  prepara(kAgente, gruvo);
  ModDescr& e = apri(1);
  e.MenuOGNF_Click();
  e.hs1().impostaValore(1);  // " sol "
  EXPECT_EQ(boxes(2), campi(gruvo[5]));
  e.MenuOGLAT_Click();  // both "Solea solea": their order stays
  e.hs1().impostaValore(2);
  e.hs1().impostaValore(1);
  EXPECT_EQ(boxes(2), campi(gruvo[5]));
}
}  // namespace
