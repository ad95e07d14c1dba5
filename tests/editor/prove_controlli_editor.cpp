// The menu "Controlli" and the help: boxes in order, busy state, caption, the report files in
// the reports folder, the opening of the third report.
#include <QAction>
#include <QDir>
#include <QListWidget>

#include "banco_editor.h"
#include "checks/campione_controlli.h"
#include "platform/cp1252.h"
#include "reference_data/righe_file.h"
#include "support/guasti_file.h"

namespace {
using D = Dialoghi;

QStringList righeDi(const ListaSpecie& lista) {
  QStringList r;
  for (const Voce& v : lista.voci()) r << campiDi(v).join('\t');
  return r;
}

const QString kIntro1 =
    "Confronta la lista del commissionario con la lista Gruvo (rev.11)\r\n"
    "Trova le voci con lo stesso codice ALFA ma nomi latini diversi\r\n"
    "a sinistra la lista dei commissionari\r\n"
    "a destra la lista di Gruvo rev.11\r\n"
    "Non apporta modifiche (non fa danni)";
const QString kIntro2 =
    "Confronta la lista del commissionario con la lista Gruvo (rev.11)\r\n"
    "a sinistra la lista del commissionario\r\n"
    "a destra la lista di Gruvo rev.11\r\n"
    "Non apporta modifiche (non fa danni)";
const QString kIntro3 = QString::fromUtf8(
    "Trova i nomi latini presenti nella lista del commissionario\r\n"
    "ma non più presenti nella lista Gruvo (rev.11)\r\n"
    "Non apporta modifiche (non fa danni)\r\n"
    "\r\n"
    "Queste specie non possono essere fatturate.");

struct Controllo {
  const char* voce;
  void (ModDescr::*gestore)();
  QString intro;
  const char* file;
  const char* copia;  // empty: none
  QByteArray atteso;
  int intestazione;  // lines before the data lines
  int coda;          // lines after them
};

const Controllo kControlli[] = {
    {"MenuLatiniDiversi", &ModDescr::MenuLatiniDiversi_Click, kIntro1,
     "__2020_stesso_ALFA_Latini_Diversi.txt", "__2020_stesso_ALFA_Latini_Diversi.xls",
     RapportoLatiniDiversiCampione, 8, 0},
    {"MenuALFADiversi", &ModDescr::MenuALFADiversi_Click, kIntro2,
     "__2020_stesso_Latino_Alfa_Diversi.txt", "__2020_stesso_Latino_Alfa_Diversi.xls",
     RapportoAlfaDiversiCampione, 7, 0},
    {"MenuLatiniUnici", &ModDescr::MenuLatiniUnici_Click, kIntro3, "_2014_Latini_mancanti.txt", "",
     RapportoLatiniUniciCampione, 7, 3},
};

// The agent's sample file sorted by code, as check 3 leaves it: read back, so the blanks round
// record 1's Latin name are gone.
QByteArray campioneOrdinato() {
  QStringList r = righeDi(CommissionarioCampione());
  r[0].replace("\t Merluccius merluccius \t", "\tMerluccius merluccius\t");
  QStringList ordinate;
  for (int i : {1, 2, 3, 7, 8, 0, 4, 5, 6}) ordinate << r[i];
  return righe(ordinate);
}

class ProveControlliEditor : public BancoEditor, public testing::WithParamInterface<Controllo> {
 protected:
  void SetUp() override {
    preparaListe();
    apri();
    prima = fileAgente();
    // The state of the window at each box, for the busy state.
    dialoghi.alMessaggio = [this] { abilitata << editor().isEnabled(); };
  }
  virtual void preparaListe() {
    prepara(righeDi(CommissionarioCampione()), righeDi(GruvoCampione()));
  }
  QString errori(const QString& nome) const { return "Liste_errori/" + nome; }
  void esegui() { editor().azione(GetParam().voce)->trigger(); }
  bool terzo() const { return GetParam().copia[0] == '\0'; }
  // The data lines of the expected report, and the buffer's lines, as the file holds them.
  QList<QByteArray> righeDati() const {
    const QList<QByteArray> r = RigheCrLf(GetParam().atteso);
    return r.mid(GetParam().intestazione, r.size() - GetParam().intestazione - GetParam().coda);
  }
  QList<QByteArray> datiList2() {
    QList<QByteArray> r;
    for (int i = 0; i < editor().List2()->count(); ++i)
      r << cp1252::codifica(editor().List2()->item(i)->text());
    return r;
  }
  // The closing text of check 2 while Interattivo.
  void attendiChiusura() {
    if (QString(GetParam().voce) == "MenuALFADiversi")
      dialoghi.attendiMessaggio("controllo fatto...", D::Icona::Informazione, D::Pulsanti::Ok);
  }

  QByteArray prima;
  QList<bool> abilitata;
};

std::string nomeCaso(const testing::TestParamInfo<Controllo>& info) { return info.param.voce; }

INSTANTIATE_TEST_SUITE_P(Controlli, ProveControlliEditor, testing::ValuesIn(kControlli), nomeCaso);

TEST_P(ProveControlliEditor, WritesItsReportAfterItsIntroduction) {
  const Controllo& k = GetParam();
  dialoghi.attendiMessaggio(k.intro, D::Icona::Informazione, D::Pulsanti::OkAnnulla);
  attendiChiusura();
  esegui();
  dialoghi.verificaFinito();
  EXPECT_EQ(cartella.leggi(errori(k.file)), k.atteso);
  if (!terzo()) {
    EXPECT_EQ(cartella.leggi(errori(k.copia)), k.atteso);
  }
  // The buffer holds the data lines; the caption the last record number.
  EXPECT_EQ(datiList2(), righeDati());
  EXPECT_EQ(editor().windowTitle(), "9");
  EXPECT_TRUE(editor().isEnabled());
  // Check 3 sorts and saves the agent's list and opens its report; the others touch nothing.
  if (terzo()) {
    EXPECT_EQ(fileAgente(), campioneOrdinato());
    EXPECT_EQ(aperture.aperti, QStringList{cartella.percorso(errori(k.file))});
  } else {
    EXPECT_EQ(fileAgente(), prima);
    EXPECT_TRUE(aperture.aperti.isEmpty());
  }
  // Boxes come while the window is not busy.
  EXPECT_FALSE(abilitata.contains(false));
}
}  // namespace

namespace {
TEST_P(ProveControlliEditor, WithoutInteractionNoIntroductionNorClosingText) {
  const Controllo& k = GetParam();
  prog().Interattivo = false;
  esegui();
  dialoghi.verificaFinito();
  EXPECT_TRUE(dialoghi.visti.isEmpty()) << dialoghi.visti.join('|').toStdString();
  EXPECT_EQ(cartella.leggi(errori(k.file)), k.atteso);
  EXPECT_EQ(aperture.aperti.size(), terzo() ? 1 : 0);
}

// Cancel leaves everything as it was: lists, files, buffer, caption, the window not busy.
TEST_P(ProveControlliEditor, CancelChangesNothing) {
  const Controllo& k = GetParam();
  ModDescr& e = editor();
  e.List2()->addItem("riga di prima");
  e.hs1().impostaValore(4);
  const ListaSpecie agente = prog().ListaCommissionario;
  const QStringList elencoPrima = elenco().ListaDescr().righe();
  const QString didascalia = e.windowTitle();
  dialoghi.attendiMessaggio(k.intro, D::Icona::Informazione, D::Pulsanti::OkAnnulla,
                            D::Risposta::Annulla);
  esegui();
  dialoghi.verificaFinito();
  EXPECT_EQ(prog().ListaCommissionario.voci(), agente.voci());
  EXPECT_EQ(fileAgente(), prima);
  EXPECT_TRUE(QDir(prog().CartellaErrori).entryList(QDir::Files).isEmpty());
  EXPECT_EQ(e.List2()->count(), 1);
  EXPECT_EQ(e.windowTitle(), didascalia);
  EXPECT_TRUE(e.isEnabled());
  EXPECT_EQ(e.hs1().valore(), 4);
  EXPECT_EQ(elenco().ListaDescr().righe(), elencoPrima);
  EXPECT_TRUE(aperture.aperti.isEmpty());
}

// A report that cannot be written is told, whatever Interattivo is; no success text follows
// and nothing is opened.
TEST_P(ProveControlliEditor, ReportNotWrittenIsToldInBothModes) {
  const Controllo& k = GetParam();
  QDir().mkpath(cartella.percorso(errori(k.file)));
  for (bool interattivo : {true, false}) {
    SCOPED_TRACE(interattivo);
    prog().Interattivo = interattivo;
    if (interattivo)
      dialoghi.attendiMessaggio(k.intro, D::Icona::Informazione, D::Pulsanti::OkAnnulla);
    dialoghi.attendiMessaggio(
        "Impossibile scrivere il file:\r\n" + cartella.percorso(errori(k.file)),
        D::Icona::Esclamazione, D::Pulsanti::Ok);
    abilitata.clear();
    esegui();
    dialoghi.verificaFinito();
    EXPECT_TRUE(aperture.aperti.isEmpty());
    EXPECT_TRUE(editor().isEnabled());
    if (!terzo()) {
      EXPECT_FALSE(cartella.esiste(errori(k.copia)));
    }
    // The failure comes while the check is busy; check 3's sort has ended the busy state.
    ASSERT_FALSE(abilitata.isEmpty());
    EXPECT_EQ(abilitata.last(), terzo());
  }
}

}  // namespace

namespace {
// Lists that agree (the agent's list a copy of the reference list).
class ProveNienteTrovato : public ProveControlliEditor {
 protected:
  void preparaListe() override { prepara(kGruvo, kGruvo); }
};

INSTANTIATE_TEST_SUITE_P(Controlli, ProveNienteTrovato, testing::ValuesIn(kControlli), nomeCaso);

// No file is written, an earlier report and its copy stay whole; check 2 still says it is
// done, check 3 says "Tutto OK" (also without interaction) and opens nothing.
TEST_P(ProveNienteTrovato, WritesNothingAndKeepsTheEarlierReport) {
  const Controllo& k = GetParam();
  cartella.scrivi(errori(k.file), "earlier report");
  if (!terzo()) cartella.scrivi(errori(k.copia), "earlier copy");
  for (bool interattivo : {true, false}) {
    SCOPED_TRACE(interattivo);
    prog().Interattivo = interattivo;
    if (interattivo) {
      dialoghi.attendiMessaggio(k.intro, D::Icona::Informazione, D::Pulsanti::OkAnnulla);
      attendiChiusura();
    }
    if (terzo()) dialoghi.attendiMessaggio("Tutto OK", D::Icona::Informazione, D::Pulsanti::Ok);
    esegui();
    dialoghi.verificaFinito();
    EXPECT_EQ(cartella.leggi(errori(k.file)), "earlier report");
    if (!terzo()) {
      EXPECT_EQ(cartella.leggi(errori(k.copia)), "earlier copy");
    }
    EXPECT_EQ(QDir(prog().CartellaErrori).entryList(QDir::Files).size(), terzo() ? 1 : 2);
    EXPECT_EQ(editor().List2()->count(), 0);
    EXPECT_TRUE(aperture.aperti.isEmpty());
    EXPECT_TRUE(editor().isEnabled());
  }
}
}  // namespace

namespace {
// Check 3 right after check 1 writes and counts only its own findings, and sorts the agent's
// list as the user's "Ordina" -> "ALFA" does: saved, read back, no line selected, record 1.
TEST_F(BancoEditor, MissingSpeciesAfterAnotherCheckSortsAndReportsItsOwn) {
  prepara(righeDi(CommissionarioCampione()), righeDi(GruvoCampione()));
  ModDescr& e = apri(4);
  prog().Interattivo = false;
  e.MenuLatiniDiversi_Click();
  ASSERT_EQ(e.List2()->count(), 2);
  e.MenuLatiniUnici_Click();
  EXPECT_EQ(cartella.leggi("Liste_errori/_2014_Latini_mancanti.txt"), RapportoLatiniUniciCampione);
  EXPECT_EQ(e.List2()->count(), 3);
  EXPECT_EQ(fileAgente(), campioneOrdinato());
  EXPECT_EQ(elenco().ListaDescr().indice(), -1);
  EXPECT_EQ(elenco().ListaDescr().riga(0), VoceLista(prog(), 1));
  EXPECT_EQ(e.hs1().valore(), 1);
  EXPECT_EQ(e.Text1(1)->text(), QString::fromUtf8("Alìci"));
  EXPECT_EQ(e.windowTitle(), "9");
}

// The sort's save fails: told there, the file stays as it was, and the check goes on with the
// list as read back, writing and opening its report.
TEST_F(BancoEditor, MissingSpeciesGoesOnWhenTheSortCannotBeSaved) {
  prepara(righeDi(CommissionarioCampione()), righeDi(GruvoCampione()));
  ModDescr& e = apri();
  prog().Interattivo = false;
  const QByteArray prima = fileAgente();
  const QString agente = prog().FileListaCommissionario;
  GuastiFile guasti;
  RinominaFallisceSu(guasti.op, agente);
  dialoghi.attendiMessaggio("Impossibile scrivere il file:\r\n" + agente, D::Icona::Esclamazione,
                            D::Pulsanti::Ok);
  e.MenuLatiniUnici_Click();
  dialoghi.verificaFinito();
  EXPECT_EQ(fileAgente(), prima);
  EXPECT_EQ(prog().ListaCommissionario.campo(CodiceALFA, 1), "HKE");  // as the file holds it
  EXPECT_EQ(cartella.leggi("Liste_errori/_2014_Latini_mancanti.txt"), RapportoLatiniUniciCampione);
  EXPECT_EQ(aperture.aperti.size(), 1);
  EXPECT_TRUE(e.isEnabled());
}

// An empty agent list: no report; check 3 still sorts, says "Tutto OK" and keeps its caption.
TEST_F(BancoEditor, EmptyAgentListFindsNothing) {
  prepara({}, righeDi(GruvoCampione()));
  ModDescr& e = apri();
  prog().Interattivo = false;
  e.MenuLatiniDiversi_Click();
  e.MenuALFADiversi_Click();
  dialoghi.attendiMessaggio("Tutto OK", D::Icona::Informazione, D::Pulsanti::Ok);
  e.MenuLatiniUnici_Click();
  dialoghi.verificaFinito();
  EXPECT_EQ(e.windowTitle(), "ordina per ALFA");
  EXPECT_TRUE(QDir(prog().CartellaErrori).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(aperture.aperti.isEmpty());
}

TEST_F(BancoEditor, HelpShowsTheWholeText) {
  prepara();
  ModDescr& e = apri();
  dialoghi.attendiMessaggio(
      QString::fromUtf8(
          "Lo scopo è adattare la lista delle descrizioni delle specie alla nuova versione.\r\n"
          "\r\n"
          "Il modo più semplice per procedere è premere il bottone Correggi Tutto e quindi "
          "interveniremanulamente per correggere le specie non definiite.\r\n"
          "o si trova un codice o conviene cancellarele.\r\n"
          "\r\n"
          "Altrimenti Procedere come segue:\r\n"
          "Attivare i comandi del menu Controlli (tutti a partire dal primo) \r\n"
          "I tre comandi producono dei report con un certo numero di errori.\r\n"
          "Attivare i comandi del menu Strumenti \r\n"
          "Sistema_nomi_in_Fattura e spp è automatico e obbligatorio. \r\n"
          "Sisteam Codici ALFA è automatico. \r\n"
          "Sistema_Latini è automatico. \r\n"
          "Attivare nuovamente i comandi del menu Controlli e controllare gli errori rimasti.\r\n"
          "Se ci sono ancora errori si deve intervenire manualmente.\r\n"
          "\r\n"
          "I codici ALFA non presenti nella lista Gruvo non possono essere fatturati."),
      D::Icona::Informazione, D::Pulsanti::Ok);
  e.azione("MenuAiuto")->trigger();
  dialoghi.verificaFinito();
}
}  // namespace
