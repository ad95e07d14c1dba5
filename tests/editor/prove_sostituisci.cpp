// The code replacement dialog: its load from the editor's boxes, "Esegui" and "Annulla".
#include <QDir>
#include <QPushButton>
#include <QTimer>

#include "aiuti_correzioni.h"
#include "editor/Sostituisci.h"

namespace {
using Icona = Dialoghi::Icona;
using Pulsanti = Dialoghi::Pulsanti;
using Risposta = Dialoghi::Risposta;

// Codes in three cases; the file's last line is not ended, so a rewrite shows in its bytes.
const QStringList kCodici = {
    "10\tSogliola\tSolea solea\tPesci\tA1\tSogliola\t201\tSOL",
    "10\tSogliola piccola\tSolea solea\tPesci\tA2\tSogliola\t202\tsol",
    "10\tSogliola grande\tSolea solea\tPesci\tA3\tSogliola\t203\tSol",
    "10\tNasello\tMerluccius merluccius\tPesci\tA4\tNasello\t204\tHKE",
    "10\tSogliola bis\tSolea solea\tPesci\tA5\tSogliola\t205\tSOL",
};

// Every line of `r` with the code of the records listed taken to `codice`.
QStringList conCodice(QStringList r, std::initializer_list<int> record, const QString& codice) {
  for (int i : record) {
    QStringList c = r[i - 1].split('\t');
    c[7] = codice;
    r[i - 1] = c.join('\t');
  }
  return r;
}

class BancoSostituisci : public BancoEditor {
 protected:
  Sostituisci& apriDialogo(const QStringList& agente = kCodici) {
    prepara(agente);
    cartella.scrivi(kFileAgente, senzaUltimoACapo(agente));
    apri(0);
    return finestre.prendi<Sostituisci>();
  }
  Sostituisci* dialogo() { return finestre.seCaricata<Sostituisci>(); }
};

TEST_F(BancoSostituisci, LoadTakesTheEditorsTwoAlfaBoxesAsTheyStand) {
  prepara();  // agent record 1 holds " sol ", its reference record "SOL"
  apri(0);
  Sostituisci& s = finestre.prendi<Sostituisci>();
  EXPECT_EQ(s.Text1()->text(), " sol ");
  EXPECT_EQ(s.Text2()->text(), "SOL");
  EXPECT_EQ(s.Label1()->text(), "Sostituisci il codice ALFA: ");
  EXPECT_EQ(s.Label2()->text(), "con: ");
  EXPECT_EQ(s.windowTitle(), "Form1");
  EXPECT_EQ(s.Command2()->text(), "Esegui");
  EXPECT_EQ(s.Command1()->text(), "Annulla");
}

TEST_F(BancoSostituisci, ControlsNamesLargeTextAndFixedBorder) {
  Sostituisci& s = apriDialogo();
  for (const char* nome : {"Label1", "Text1", "Label2", "Text2", "Command2", "Command1"}) {
    auto* w = s.findChild<QWidget*>(nome);
    ASSERT_NE(w, nullptr) << nome;
    EXPECT_DOUBLE_EQ(w->font().pointSizeF(), 13.5) << nome;
  }
  EXPECT_EQ(s.Text1()->accessibleName(), "Text1");
  EXPECT_EQ(s.Text2()->accessibleName(), "Text2");
  EXPECT_EQ(s.Label1()->accessibleDescription(), "Label1");
  EXPECT_EQ(s.Label2()->accessibleDescription(), "Label2");
  const Qt::WindowFlags f = s.windowFlags();
  EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
}

// A TAB, CR or LF typed, pasted or set into either box becomes one blank.
TEST_F(BancoSostituisci, SeparatorsInTheBoxesBecomeBlanks) {
  Sostituisci& s = apriDialogo();
  for (QLineEdit* box : {s.Text1(), s.Text2()}) {
    box->setText("S\tO\r\nL");
    EXPECT_EQ(box->text(), "S O  L");
    box->clear();
    box->insert("A\tB");
    EXPECT_EQ(box->text(), "A B");
  }
}

struct CasoEsegui {
  const char* nome;
  QString vecchio;
  QString nuovo;
  Risposta risposta;
  bool troppoLungo;
  // The file's lines after; empty when the file must not have been rewritten.
  QStringList file;
};

const CasoEsegui kEsegui[] = {
    {"CaseKeptApart", "SOL", "SOX", Risposta::Ok, false, conCodice(kCodici, {1, 5}, "SOX")},
    {"SmallLetters", "sol", "SOX", Risposta::Ok, false, conCodice(kCodici, {2}, "SOX")},
    {"BlanksAroundBothCodes", " SOL  ", "  SOX ", Risposta::Ok, false,
     conCodice(kCodici, {1, 5}, "SOX")},
    {"EmptyNewCode", "SOL", "", Risposta::Ok, false, conCodice(kCodici, {1, 5}, "")},
    {"SameCodeStillRewrites", "SOL", "SOL", Risposta::Ok, false, kCodici},
    {"CodeInNoRecordStillRewrites", "ZZZ", "SOX", Risposta::Ok, false, kCodici},
    {"FourCharactersRefused", "SOL", "SOXX", Risposta::Ok, true, {}},
    {"FourWithBlanksRefused", "SOL", " SO X ", Risposta::Ok, true, {}},
    {"CancelChangesNothing", "SOL", "SOX", Risposta::Annulla, false, {}},
};

void PrintTo(const CasoEsegui& c, std::ostream* os) { *os << c.nome; }

class EseguiCasi : public BancoSostituisci, public ::testing::WithParamInterface<CasoEsegui> {};

TEST_P(EseguiCasi, FileDialogAndList) {
  const CasoEsegui& c = GetParam();
  Sostituisci& s = apriDialogo();
  s.Text1()->setText(c.vecchio);
  s.Text2()->setText(c.nuovo);
  // The confirmation shows the boxes' texts as typed, blanks included.
  dialoghi.attendiMessaggio(confermaSostituzione(c.vecchio, c.nuovo), Icona::Esclamazione,
                            Pulsanti::OkAnnulla, c.risposta);
  if (c.troppoLungo)
    dialoghi.attendiMessaggio("Codice troppo lungo...", Icona::Esclamazione, Pulsanti::Ok);
  s.Command2()->click();
  dialoghi.verificaFinito();
  if (c.file.isEmpty()) {
    EXPECT_EQ(fileAgente(), senzaUltimoACapo(kCodici));
    // The dialog stays open with the boxes as they were.
    ASSERT_EQ(dialogo(), &s);
    EXPECT_EQ(s.Text1()->text(), c.vecchio);
    EXPECT_EQ(s.Text2()->text(), c.nuovo);
    EXPECT_FALSE(s.eseguita());
    EXPECT_EQ(prog().ListaCommissionario.campo(CodiceALFA, 1), "SOL");
    return;
  }
  EXPECT_EQ(fileAgente(), righe(c.file));
  EXPECT_EQ(dialogo(), nullptr);
  EXPECT_TRUE(s.eseguita());
  EXPECT_TRUE(s.isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // The list was read back: a code shorter than 3 characters reads as "-".
  const ListaSpecie letta = LeggiFileLista(prog().FileListaCommissionario, true);
  ASSERT_EQ(prog().ListaCommissionario.conta(), letta.conta());
  for (int r = 1; r <= letta.conta(); ++r) {
    EXPECT_EQ(prog().ListaCommissionario.campo(CodiceALFA, r), letta.campo(CodiceALFA, r));
    EXPECT_EQ(elenco().ListaDescr().riga(r - 1), VoceLista(prog(), r));
  }
}

INSTANTIATE_TEST_SUITE_P(Sostituzioni, EseguiCasi, ::testing::ValuesIn(kEsegui),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(BancoSostituisci, EmptyNewCodeReadsBackAsADash) {
  Sostituisci& s = apriDialogo();
  s.Text1()->setText("HKE");
  s.Text2()->setText("");
  dialoghi.attendiMessaggio(confermaSostituzione("HKE", ""), Icona::Esclamazione,
                            Pulsanti::OkAnnulla);
  s.Command2_Click();
  EXPECT_EQ(prog().ListaCommissionario.campo(CodiceALFA, 4), "-");
}

// The caption shows every twentieth record; the last one stays.
TEST_F(BancoSostituisci, CaptionCountsByTwenty) {
  QStringList agente;
  for (int r = 1; r <= 45; ++r)
    agente << QString("10\tVoce %1\tSolea solea\tPesci\tA1\tSogliola\t201\tSOL").arg(r);
  Sostituisci& s = apriDialogo(agente);
  Titoli titoli;
  s.installEventFilter(&titoli);
  dialoghi.attendiMessaggio(confermaSostituzione("SOL", "SOL"), Icona::Esclamazione,
                            Pulsanti::OkAnnulla);
  s.Command2_Click();
  s.removeEventFilter(&titoli);
  EXPECT_EQ(titoli.visti, QStringList({"20", "40"}));
  EXPECT_EQ(s.windowTitle(), "40");
  // The next opening starts from its own caption again.
  finestre.prendi<Sostituisci>();
  EXPECT_EQ(s.windowTitle(), "Form1");
}

TEST_F(BancoSostituisci, AnnullaAndTheCloseButtonChangeNothing) {
  Sostituisci& s = apriDialogo();
  s.Command1()->click();
  EXPECT_EQ(dialogo(), nullptr);
  EXPECT_FALSE(s.eseguita());
  finestre.prendi<Sostituisci>().close();
  EXPECT_EQ(dialogo(), nullptr);
  EXPECT_FALSE(s.eseguita());
  EXPECT_EQ(fileAgente(), senzaUltimoACapo(kCodici));
}

// A save that fails says so; the list in memory is what the file still holds.
TEST_F(BancoSostituisci, FailedSaveIsNotCountedAsDone) {
  Sostituisci& s = apriDialogo();
  const QString vero = prog().FileListaCommissionario;
  const QString cartellaAlPosto = cartella.percorso("cartella_al_posto_del_file");
  QDir().mkpath(cartellaAlPosto);
  s.Text1()->setText("SOL");
  s.Text2()->setText("SOX");
  // A folder stands where the file should be while it is saved; the read-back finds the file.
  dialoghi.alMessaggio = [&] {
    prog().FileListaCommissionario = dialoghi.visti.isEmpty() ? cartellaAlPosto : vero;
  };
  dialoghi
      .attendiMessaggio(confermaSostituzione("SOL", "SOX"), Icona::Esclamazione,
                        Pulsanti::OkAnnulla)
      .attendiMessaggio("Impossibile scrivere il file:\r\n" + cartellaAlPosto, Icona::Esclamazione,
                        Pulsanti::Ok);
  s.Command2_Click();
  dialoghi.verificaFinito();
  EXPECT_FALSE(s.eseguita());
  EXPECT_EQ(dialogo(), nullptr);
  EXPECT_TRUE(s.isEnabled());
  EXPECT_EQ(fileAgente(), senzaUltimoACapo(kCodici));
  EXPECT_EQ(prog().ListaCommissionario.campo(CodiceALFA, 1), "SOL");
  EXPECT_EQ(prog().ListaCommissionario.campo(CodiceALFA, 5), "SOL");
}

// Shown modally, it returns once a button closed it.
TEST_F(BancoSostituisci, ModalUntilClosed) {
  Sostituisci& s = apriDialogo();
  s.scarica();
  QTimer::singleShot(0, &s, [&s] {
    EXPECT_TRUE(s.isVisible());
    EXPECT_TRUE(s.isModal());
    s.Command1()->click();
  });
  s.mostraModale();
  EXPECT_EQ(dialogo(), nullptr);
  EXPECT_FALSE(s.isVisible());
}

}  // namespace
