/*
 * Tests the replacement of one rate by another in the whole agent's list, from the two boxes and
 * the button to the file, the list lines and the open editor. esegui fills the boxes and presses
 * the button; a test that expects the closing message announces it first with attendiFatto and
 * checks afterwards that it came. A successful run rewrites the file and reads it back, which
 * drops the record with the empty rate: five records become four, and "Tonno" moves from record 5
 * to record 4.
 */
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "prova_lista.h"

namespace {
using Icona = Dialoghi::Icona;
using Pulsanti = Dialoghi::Pulsanti;

// Rates "10" (records 1 and 3), one in small letters, an empty one that the writer drops, and
// one that only begins like "10".
const QStringList kAliquote = {
    "10\tSogliola\tSolea solea\tPesci\tA1\tSogliola\t201\tSOL",
    "4a\tPolpo\tOctopus vulgaris\tMolluschi\tA3\tPolpo\t203\tOCC",
    "10\tNasello\tMerluccius merluccius\tPesci\tA2\tNasello\t202\tHKE",
    "\tVuoto\tVacuus\tPesci\tA9\tVuoto\t209\tXXX",
    "100\tTonno\tThunnus thynnus\tPesci\tA6\tTonno\t206\tBFT",
};

class ProvaAliquota : public ProvaLista {
 protected:
  // Texts first, then a real click: the button takes it only if the texts just set have enabled
  // it.
  void esegui(const QString& vecchia, const QString& nuova) {
    elenco().Text2()->setText(vecchia);
    elenco().Text3()->setText(nuova);
    QTest::mouseClick(elenco().Command2(), Qt::LeftButton);
  }
  void attendiFatto() {
    dialoghi.attendiMessaggio(QStringLiteral("fatto..."), Icona::Informazione, Pulsanti::Ok);
  }
};
}  // namespace

TEST_F(ProvaAliquota, EseguiSiAbilitaSoloConTestoInUnaDelleCaselle) {
  prepara(kAliquote);
  Descrizioni& d = finestre.prendi<Descrizioni>();
  ASSERT_FALSE(d.Command2()->isEnabled());
  // The boxes open with "10" and "11", yet the button starts disabled: it takes an edit to enable
  // it. Backspace at the end leaves "1".
  QTest::keyClick(d.Text3(), Qt::Key_End);
  QTest::keyClick(d.Text3(), Qt::Key_Backspace);
  EXPECT_TRUE(d.Command2()->isEnabled());
  // With Text2 emptied, Text3 still holds its "1"; the button goes off only once both are empty.
  for (QLineEdit* e : {d.Text2(), d.Text3()}) {
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Delete);
  }
  EXPECT_FALSE(d.Command2()->isEnabled());
  QTest::keyClicks(d.Text2(), QStringLiteral(" "));
  EXPECT_TRUE(d.Command2()->isEnabled());  // a blank is a character too
}

TEST_F(ProvaAliquota, AliquoteRifiutateNonCambianoNulla) {
  struct Caso {
    const char* vecchia;
    const char* nuova;
  };
  // Each pair has one bad side. Four have a new rate that is refused (zero, letters, empty, "-0"),
  // four an old one. "x10" is refused while "4A" is accepted in a later test: a letter may follow
  // the number but not come before it.
  const Caso casi[] = {{"10", "0"},  {"10", "abc"}, {"10", ""},   {"", "11"},
                       {"  ", "11"}, {"0,5", "11"}, {"10", "-0"}, {"x10", "11"}};
  prepara(kAliquote);
  const QByteArray prima = fileAgente();
  Descrizioni& d = finestre.prendi<Descrizioni>();
  const QStringList righe = righeElenco();
  for (const Caso& caso : casi) {
    SCOPED_TRACE(std::string(caso.vecchia) + " -> " + caso.nuova);
    esegui(QString::fromLatin1(caso.vecchia), QString::fromLatin1(caso.nuova));
    // The file still holds the record with the empty rate, which a rewrite would drop, so this
    // also catches a save that changed no rate.
    EXPECT_EQ(fileAgente(), prima);
    EXPECT_EQ(prog().ListaCommissionario.campo(AliquotaIVA, 1), QStringLiteral("10"));
    EXPECT_EQ(righeElenco(), righe);
    EXPECT_TRUE(d.isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // A refused text stays in its box, whereas a successful run empties both.
    EXPECT_EQ(d.Text3()->text(), QString::fromLatin1(caso.nuova));
  }
  EXPECT_TRUE(dialoghi.visti.isEmpty());
}

TEST_F(ProvaAliquota, EseguiCambiaLAliquotaInTuttaLaLista) {
  prepara(kAliquote);
  Descrizioni& d = finestre.prendi<Descrizioni>();
  // A line is selected beforehand, so that the -1 checked below shows that the run cleared the
  // selection.
  d.ListaDescr().impostaIndice(2);
  attendiFatto();
  // The blanks around both rates do not count: " 10 " finds "10", and the file receives "22".
  // "100" stays as it is because the whole rate is compared, not its beginning.
  esegui(QStringLiteral(" 10 "), QStringLiteral(" 22 "));
  dialoghi.verificaFinito();
  EXPECT_EQ(fileAgente(),
            QByteArray("22\tSogliola\tSolea solea\tPesci\tA1\tSogliola\t201\tSOL\r\n"
                       "4a\tPolpo\tOctopus vulgaris\tMolluschi\tA3\tPolpo\t203\tOCC\r\n"
                       "22\tNasello\tMerluccius merluccius\tPesci\tA2\tNasello\t202\tHKE\r\n"
                       "100\tTonno\tThunnus thynnus\tPesci\tA6\tTonno\t206\tBFT\r\n"));
  EXPECT_EQ(righeElenco(), (QStringList{"22 - SOL Sogliola", "4a - OCC Polpo", "22 - HKE Nasello",
                                        "100 - BFT Tonno"}));
  EXPECT_EQ(d.ListaDescr().indice(), -1);
  EXPECT_EQ(d.Text2()->text(), QString());
  EXPECT_EQ(d.Text3()->text(), QString());
  EXPECT_FALSE(d.Command2()->isEnabled());
  EXPECT_TRUE(d.isEnabled());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // Case aside; the new rate goes in as typed, with no "00" pattern.
  attendiFatto();
  esegui(QStringLiteral("4A"), QStringLiteral("5"));
  dialoghi.verificaFinito();
  // Index 1 is record 2; splitting at LF leaves the CR at the end of each line.
  EXPECT_EQ(fileAgente().split('\n').at(1),
            QByteArray("5\tPolpo\tOctopus vulgaris\tMolluschi\tA3\tPolpo\t203\tOCC\r"));
}

TEST_F(ProvaAliquota, SenzaRecordAllAliquotaIlFileERiscrittoComunque) {
  prepara(kAliquote);
  finestre.prendi<Descrizioni>();
  attendiFatto();
  esegui(QStringLiteral("33"), QStringLiteral("11"));
  dialoghi.verificaFinito();
  // Rewritten and read back: the record without a rate is gone.
  QStringList attese = kAliquote;
  // Texts count from 0 and records from 1, so index 3 is record 4.
  attese.removeAt(3);
  EXPECT_EQ(fileAgente(), byteDi(attese));
  EXPECT_EQ(prog().ListaCommissionario.conta(), 4);
}

TEST_F(ProvaAliquota, SalvataggioFallitoLasciaTuttoComEraSenzaFatto) {
  prepara(kAliquote);
  Descrizioni& d = finestre.prendi<Descrizioni>();
  const QStringList righe = righeElenco();
  // A folder where the file should be: the rewrite cannot take its place.
  const QString file = prog().FileListaCommissionario;
  ASSERT_TRUE(QFile::remove(file));
  ASSERT_TRUE(QDir().mkdir(file));
  // The only message expected: a "fatto..." after the failed save would make the test fail.
  dialoghi.attendiMessaggio(QStringLiteral("Impossibile scrivere il file:\r\n") + file,
                            Icona::Esclamazione, Pulsanti::Ok);
  esegui(QStringLiteral("10"), QStringLiteral("22"));
  dialoghi.verificaFinito();
  // Both records with rate "10" are checked, and the count of 5 shows that the empty-rate record
  // is still in memory as well.
  EXPECT_EQ(prog().ListaCommissionario.campo(AliquotaIVA, 1), QStringLiteral("10"));
  EXPECT_EQ(prog().ListaCommissionario.campo(AliquotaIVA, 3), QStringLiteral("10"));
  EXPECT_EQ(prog().ListaCommissionario.conta(), 5);
  EXPECT_EQ(righeElenco(), righe);
  // Unlike after a success, the boxes keep their texts, so the same change can be tried again.
  EXPECT_EQ(d.Text2()->text(), QStringLiteral("10"));
  EXPECT_EQ(d.Text3()->text(), QStringLiteral("22"));
  EXPECT_TRUE(d.isEnabled());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ProvaAliquota, TabEACapoNelleCaselleDiventanoBlanchi) {
  prepara(kAliquote);
  Descrizioni& d = finestre.prendi<Descrizioni>();
  // Pasted, then typed as a character of its own: neither reaches the file as a TAB.
  QGuiApplication::clipboard()->setText(QStringLiteral("2\t2\r\n"));
  d.Text3()->clear();
  d.Text3()->paste();
  // One blank for each separator: the TAB gives the one in the middle, CR and LF the two at the
  // end.
  EXPECT_EQ(d.Text3()->text(), QStringLiteral("2 2  "));
  d.Text2()->clear();
  QTest::keyClicks(d.Text2(), QStringLiteral("1"));
  d.Text2()->insert(QStringLiteral("\n"));
  QTest::keyClicks(d.Text2(), QStringLiteral("0"));
  EXPECT_EQ(d.Text2()->text(), QStringLiteral("1 0"));
  // Text set by code goes through the same replacement as pasted or inserted text.
  d.Text2()->setText(QStringLiteral("10\t"));
  EXPECT_EQ(d.Text2()->text(), QStringLiteral("10 "));

  attendiFatto();
  QTest::mouseClick(d.Command2(), Qt::LeftButton);
  dialoghi.verificaFinito();
  const QList<QByteArray> righe = fileAgente().split('\n');
  // "2 2  " loses its outer blanks but keeps the inner one, and "10 " still finds the rate "10".
  EXPECT_EQ(righe.at(0), QByteArray("2 2\tSogliola\tSolea solea\tPesci\tA1\tSogliola\t201\tSOL\r"));
  for (const QByteArray& r : righe) {
    // The file ends with CR LF, so the last piece of the split is empty. Each of the others has
    // eight fields, hence seven TABs.
    if (r.isEmpty()) continue;
    EXPECT_EQ(r.count('\t'), 7) << r.constData();
  }
}

TEST_F(ProvaAliquota, LEditorApertoMostraDiNuovoIlSuoRecordDopoEsegui) {
  prepara(kAliquote);
  apri();
  elenco().ListaDescr().impostaIndice(2);
  ASSERT_EQ(hs1(), 3);
  ASSERT_EQ(editor().Text1(0)->text(), QStringLiteral("10"));
  attendiFatto();
  esegui(QStringLiteral("10"), QStringLiteral("22"));
  dialoghi.verificaFinito();
  EXPECT_EQ(editor().hs1().massimo(), 4);
  // The dropped record was number 4, so record 3 keeps its number while the maximum falls from 5
  // to 4.
  EXPECT_EQ(hs1(), 3);
  EXPECT_EQ(editor().Text1(0)->text(), QStringLiteral("22"));
  EXPECT_EQ(editor().Text1(1)->text(), QStringLiteral("Nasello"));

  // So "&Modifica" stores what the file now holds, not the rate shown before.
  editor().Text1(3)->setText(QStringLiteral("Pesci"));
  editor().Command3_Click();
  EXPECT_EQ(fileAgente().split('\n').at(2),
            QByteArray("22\tNasello\tMerluccius merluccius\tPesci\tA2\tNasello\t202\tHKE\r"));
}

TEST_F(ProvaAliquota, LEditorSullUltimoRecordSegueIlNuovoConteggio) {
  prepara(kAliquote);
  apri();
  elenco().ListaDescr().impostaIndice(4);
  ASSERT_EQ(hs1(), 5);
  attendiFatto();
  esegui(QStringLiteral("10"), QStringLiteral("22"));
  dialoghi.verificaFinito();
  // The empty-rate record went: record 5 is no more, the last one is shown.
  EXPECT_EQ(editor().hs1().massimo(), 4);
  EXPECT_EQ(hs1(), 4);
  // Still the record shown before the run, now under number 4; its rate "100" was not touched.
  EXPECT_EQ(editor().Text1(1)->text(), QStringLiteral("Tonno"));
  EXPECT_EQ(editor().Text1(0)->text(), QStringLiteral("100"));
}
