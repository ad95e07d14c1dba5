#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include "platform/finestra_utili.h"
#include "prova_lista.h"
#include "support/righe_vista.h"

namespace {
QString blanchi(int n) { return QString(n, u' '); }

// Selects a line as the editor does, without the click moving anything.
void selezionaSenzaClic(Programma& p, ModDescrLista& l, int riga) {
  p.SincroLista = true;
  l.List1().impostaIndice(riga);
  p.SincroLista = false;
}
}  // namespace

TEST_F(ProvaLista, RigheDellaListaDiRiferimento) {
  const QString sessantuno =
      QStringLiteral("Descrizione di sessantuno caratteri, uno oltre il limite: XYZ");
  ASSERT_EQ(sessantuno.size(), 61);
  const QString sessanta = sessantuno.left(60);
  prepara(kAgente, {"10\t" + sessantuno + "\tSolea solea\tPesci\tS1\tSogliola\t101\tSOL",
                    "10\t" + sessanta + "\tSalmo salar\tPesci\tL1\tSalmone\t105\tSAL",
                    "10\t\tVarius\tAltro\tX1\tVario\t103\tAB",
                    "10\t Breve \t Thunnus \tPesci\tT1\t\t106\t  TUN  "});
  apri();
  const QStringList righe = pickList().List1().righe();
  ASSERT_EQ(righe.size(), 4);
  EXPECT_EQ(righe[0], "SOL " + sessanta + " Solea solea____Sogliola ");
  EXPECT_EQ(righe[1], "SAL " + sessanta + " Salmo salar____Salmone ");
  EXPECT_EQ(righe[2], "AB " + blanchi(60) + " Varius____Vario ");
  // Fields as stored: the reader trims fields 1 to 7, not the code.
  EXPECT_EQ(righe[3], "  TUN   Breve" + blanchi(55) + " Thunnus____ ");
  for (int i = 0; i < 2; ++i) EXPECT_EQ(righe[i].indexOf(u'_') - righe[i].indexOf(u' '), 62 + 11);
  EXPECT_EQ(righe[0].mid(3 + 62, 11), QStringLiteral("Solea solea"));
  EXPECT_EQ(ModDescrLista::RigaVoce(*prog().ListaGruvo.voce(3)), righe[2]);
}

TEST_F(ProvaLista, CaricamentoDellaListaDiRiferimento) {
  prepara();
  apri();
  ModDescrLista& l = pickList();
  EXPECT_TRUE(l.isVisible());
  EXPECT_EQ(l.windowTitle(), QStringLiteral("Descrizioni ufficiali - click per selezionare"));
  EXPECT_EQ(l.List1().conteggio(), kRiferimento.size());
  EXPECT_EQ(l.List1().indice(), 0);
  EXPECT_EQ(l.Label1()->text(), QStringLiteral("SOL"));
  EXPECT_TRUE(l.Option1()->isChecked());
  EXPECT_FALSE(l.Option2()->isChecked());
  EXPECT_EQ(l.Text1()->text(), QString());
  const QRect schermo = l.screen()->geometry();
  EXPECT_EQ(l.y(), schermo.y() + daTwips(120));
  // Outer sizes, frame included.
  EXPECT_EQ(l.frameGeometry().width(), schermo.width() - daTwips(240));
  EXPECT_EQ(l.x(), schermo.x() + daTwips(120));
  EXPECT_EQ(l.frameGeometry().height(), daTwips(3630));
  // Right below its frame, though it loaded hidden, before its frame was known.
  EXPECT_EQ(editor().frameGeometry().top(), l.frameGeometry().bottom() + 1);
  EXPECT_TRUE(l.isEnabled());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  QFont f = l.List1().widget()->font();
  EXPECT_DOUBLE_EQ(f.pointSizeF(), 9.75);
  EXPECT_TRUE(f.fixedPitch());
  // Agent record 1 is "SOL": the reference side on its first record.
  EXPECT_EQ(hsGruvo(), 1);
}

TEST_F(ProvaLista, ClicSuUnaRigaMuoveHsGruvoAlPrimoRecordDelCodice) {
  struct Caso {
    int riga;
    const char* etichetta;
    int hsGruvo;    // 0: stays where it was
    int selezione;  // where the editor leaves the pick list's selection
  };
  const Caso casi[] = {
      {1, "HKE", 2, 1},
      {3, "SOL", 1, 0},  // an earlier record holds the code: the editor selects its line
      {5, "SAL", 5, 4},
      {2, "AB ", 0, 2},  // a two-letter code: no record, nothing moves
  };
  prepara();
  apri();
  QListView* lista = pickList().List1().widget();
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.riga);
    const int prima = hsGruvo();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, centroRiga(lista, caso.riga));
    EXPECT_EQ(pickList().Label1()->text(), QString::fromLatin1(caso.etichetta));
    EXPECT_EQ(hsGruvo(), caso.hsGruvo ? caso.hsGruvo : prima);
    EXPECT_EQ(pickList().List1().indice(), caso.selezione);
  }
}

TEST_F(ProvaLista, ConSincroListaIlClicNonMuoveLEditore) {
  prepara();
  apri();
  selezionaSenzaClic(prog(), pickList(), 4);
  EXPECT_EQ(pickList().Label1()->text(), QStringLiteral("SAL"));
  EXPECT_EQ(hsGruvo(), 1);
}

TEST_F(ProvaLista, LaListaSegueHsGruvoSoloSeVisibile) {
  prepara();
  apri();
  // Record 4 is the second "SOL": the pick list must not send the editor back to record 1.
  auto sulSecondoSol = [this] {
    EXPECT_EQ(pickList().List1().indice(), 3);
    EXPECT_EQ(pickList().Label1()->text(), QStringLiteral("SOL"));
    EXPECT_EQ(hsGruvo(), 4);
    EXPECT_EQ(editor().Text2(1)->text(), QStringLiteral("Sogliola bis"));
    EXPECT_FALSE(prog().SincroLista);
  };
  pickList().hide();
  editor().HsGruvo().impostaValore(5);
  EXPECT_EQ(pickList().List1().indice(), 0);
  pickList().show();
  editor().HsGruvo().impostaValore(4);
  sulSecondoSol();
  // Onto the line it already has: the click still runs, under `SincroLista`, and only writes
  // the code again.
  editor().HsGruvo().impostaValore(1);
  selezionaSenzaClic(prog(), pickList(), 3);
  pickList().Label1()->clear();
  editor().HsGruvo().impostaValore(4);
  sulSecondoSol();
}

struct CasoCercaGruvo {
  const char* nome;
  bool alfa3;
  bool ancora;
  const char* testo;
  int partenza;
  int attesa;
  int hsGruvo;  // 3: where the case leaves it, nothing moved
};

TEST_F(ProvaLista, CercaECercaAncoraNellaListaDiRiferimento) {
  const CasoCercaGruvo casi[] = {
      {"Tutto: il codice in testa non conta", false, false, "hke", 0, 0, 3},
      {"Ancora, Tutto: il codice conta", false, true, "hke", 0, 1, 2},
      {"Cerca parte dalla prima riga", false, false, "  salmo ", 5, 4, 5},
      {"Cerca trova sempre la stessa", false, false, "solea", 3, 0, 1},
      {"Ancora parte dopo la selezione", false, true, "solea", 0, 3, 1},
      {"Ancora non ricomincia", false, true, "solea", 3, 3, 3},
      {"ALFA3 primo codice uguale", true, false, "sal", 0, 4, 5},
      {"ALFA3 Ancora il seguente", true, true, "SAL", 4, 5, 5},
      {"ALFA3 Ancora dopo l'ultimo: fermo", true, true, "SAL", 5, 5, 3},
      {"ALFA3 codice di due lettere", true, false, "AB", 0, 0, 3},
      {"ALFA3 sul testo intero no", true, false, "Sogliola", 1, 1, 3},
      {"testo vuoto", false, true, "   ", 2, 2, 3},
      {"nulla trovato", false, false, "zzz", 2, 2, 3},
      // Found again on the line already selected: its click still moves the editor.
      {"Cerca trova la riga gia' selezionata", false, false, "solea", 0, 0, 1},
      {"ALFA3 trova la riga gia' selezionata", true, false, "hke", 1, 1, 2},
  };
  prepara();
  apri();
  ModDescrLista& l = pickList();
  // Hidden, the list keeps the line found: the editor does not select its code's first line.
  l.hide();
  for (const CasoCercaGruvo& caso : casi) {
    SCOPED_TRACE(caso.nome);
    QTest::mouseClick(caso.alfa3 ? l.Option2() : l.Option1(), Qt::LeftButton);
    selezionaSenzaClic(prog(), l, caso.partenza);
    editor().HsGruvo().impostaValore(3);
    l.Text1()->setText(QString::fromUtf8(caso.testo));
    QTest::mouseClick(caso.ancora ? l.Command2() : l.Command1(), Qt::LeftButton);
    EXPECT_EQ(l.List1().indice(), caso.attesa);
    // The line found moves the editor's reference side; a search that finds nothing moves
    // nothing.
    EXPECT_EQ(hsGruvo(), caso.hsGruvo);
  }
  EXPECT_TRUE(dialoghi.visti.isEmpty());
}

// Shown, the pick list follows the editor again after the line found moved it, and no more.
TEST_F(ProvaLista, CercaSullaRigaGiaSelezionataConLaListaVisibile) {
  prepara();
  apri();
  ModDescrLista& l = pickList();
  ASSERT_TRUE(l.isVisible());
  selezionaSenzaClic(prog(), l, 1);
  ASSERT_EQ(hsGruvo(), 1);
  l.Text1()->setText(QStringLiteral("nasello"));
  QTest::mouseClick(l.Command1(), Qt::LeftButton);
  EXPECT_EQ(l.List1().indice(), 1);
  EXPECT_EQ(l.Label1()->text(), QStringLiteral("HKE"));
  EXPECT_EQ(hsGruvo(), 2);
  EXPECT_EQ(editor().Text2(1)->text(), QStringLiteral("Nasello"));
  EXPECT_FALSE(prog().SincroLista);
}

TEST_F(ProvaLista, InvioEdEscNelleCaselleNonFannoNulla) {
  prepara();
  apri();
  pickList().Text1()->setText(QStringLiteral("salmo"));
  QTest::keyClick(pickList().Text1(), Qt::Key_Return);
  QTest::keyClick(pickList().Text1(), Qt::Key_Escape);
  QTest::mouseClick(pickList().Option2(), Qt::LeftButton);
  QTest::keyClick(pickList().Option2(), Qt::Key_Escape);
  EXPECT_EQ(pickList().List1().indice(), 0);
  EXPECT_TRUE(pickList().isVisible());
  // On the window itself Esc unloads it.
  QTest::keyClick(&pickList(), Qt::Key_Escape);
  EXPECT_FALSE(pickList().caricata());
  EXPECT_TRUE(editor().isVisible());
}

TEST_F(ProvaLista, CercaScorreLaListaSullaRigaTrovata) {
  QStringList gruvo;
  for (int i = 0; i < 80; ++i)
    gruvo << QStringLiteral("10\tVoce %1\tLatinus\tPesci\tC\tVoce\t1\tC%2")
                 .arg(i)
                 .arg(i, 2, 10, QChar(u'0'));
  prepara(kAgente, gruvo);
  apri();
  ModDescrLista& l = pickList();
  QListView* lista = l.List1().widget();
  auto primaVisibile = [lista] { return lista->indexAt(QPoint(2, 2)).row(); };
  l.Text1()->setText(QStringLiteral("voce 40"));
  l.Command1_Click();
  EXPECT_EQ(l.List1().indice(), 40);
  EXPECT_EQ(primaVisibile(), 39);
  l.Option2()->setChecked(true);
  l.Text1()->setText(QStringLiteral("c50"));
  l.Command1_Click();
  EXPECT_EQ(l.List1().indice(), 50);
  EXPECT_EQ(primaVisibile(), 50);
}

TEST_F(ProvaLista, EscScaricaLaListaCheRicordaLaRiga) {
  prepara();
  apri();
  ModDescrLista& l = pickList();
  l.Text1()->setText(QStringLiteral("salmerino"));
  l.Command2_Click();
  l.Option2()->setChecked(true);
  l.List1().widget()->setFocus();
  // Line 5's click moved the editor to record 5, and the editor's selection followed it.
  ASSERT_EQ(l.List1().indice(), 4);
  QTest::keyClick(l.List1().widget(), Qt::Key_Escape);
  EXPECT_FALSE(l.caricata());
  EXPECT_EQ(prog().IndiceLista, 4);
  EXPECT_TRUE(editor().isVisible());

  editor().HsGruvo().impostaValore(2);
  // Asked by the editor while not loaded: loaded hidden, on the remembered line.
  EXPECT_TRUE(l.caricata());
  EXPECT_FALSE(l.isVisible());
  EXPECT_EQ(l.List1().indice(), 4);
  EXPECT_EQ(hsGruvo(), 5);
  EXPECT_EQ(l.Text1()->text(), QString());
  EXPECT_TRUE(l.Option1()->isChecked());
  l.scarica();

  // A remembered line past the end selects nothing and moves nothing.
  prog().IndiceLista = 6;
  editor().HsGruvo().impostaValore(2);
  EXPECT_EQ(l.List1().indice(), -1);
  EXPECT_EQ(hsGruvo(), 2);
  l.scarica();
  EXPECT_EQ(prog().IndiceLista, 0);
}

TEST_F(ProvaLista, RidimensionareAdattaLaLista) {
  prepara();
  apri();
  ModDescrLista& l = pickList();
  l.resize(600, 300);
  QListView* lista = l.List1().widget();
  EXPECT_EQ(lista->width(), 600 - daTwips(240));
  EXPECT_EQ(lista->x(), daTwips(60));
  EXPECT_EQ(lista->geometry().bottom() + 1, 300);
  l.resize(600, 5);  // lower than the tool strip
  EXPECT_EQ(lista->height(), 0);
}
