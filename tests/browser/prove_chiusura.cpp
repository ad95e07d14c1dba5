/*
 * Tests the ways to leave the list window. One parametrized test runs the same steps for a table
 * of commands and then checks one of two outcomes, chosen by the case's flag. Separate tests cover
 * Esc in the rate boxes, closing the editor while the list is hidden, and reopening after the file
 * has changed.
 */
#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <functional>

#include "prova_lista.h"
#include "support/righe_vista.h"

// How each command leaves the list window: hidden (still loaded, the editor open) or
// unloaded (with the editor and the pick list, the start window shown again).
struct CasoChiusura {
  const char* nome;
  std::function<void(Descrizioni&)> comando;
  bool scarica;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of CasoChiusura;
// without it a failing case would be shown as raw bytes.
inline void PrintTo(const CasoChiusura& caso, std::ostream* os) { *os << caso.nome; }

class ProvaChiusura : public ProvaLista, public ::testing::WithParamInterface<CasoChiusura> {};

TEST_P(ProvaChiusura, NascondeOScarica) {
  prepara();
  apri();
  // The starting state matters: if the start window were already visible, finding it shown after
  // an unload would prove nothing.
  ASSERT_FALSE(inizio().isVisible());
  ASSERT_TRUE(pickList().isVisible());
  GetParam().comando(elenco());
  if (GetParam().scarica) {
    EXPECT_FALSE(elenco().caricata());
    EXPECT_FALSE(elenco().isVisible());
    EXPECT_FALSE(editor().caricata());
    EXPECT_FALSE(editor().isVisible());
    EXPECT_FALSE(pickList().caricata());
    EXPECT_FALSE(pickList().isVisible());
    EXPECT_TRUE(inizio().isVisible());
  } else {
    EXPECT_TRUE(elenco().caricata());
    EXPECT_FALSE(elenco().isVisible());
    EXPECT_TRUE(editor().isVisible());
    EXPECT_TRUE(pickList().isVisible());
    EXPECT_FALSE(inizio().isVisible());
    // Still the editor's index: its line selection moves the editor.
    elenco().ListaDescr().impostaIndice(3);
    EXPECT_EQ(hs1(), 4);
  }
  EXPECT_TRUE(dialoghi.visti.isEmpty());
}

namespace {
void tasto(QWidget* w, Qt::Key k) {
  w->setFocus();
  QTest::keyClick(w, k);
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Comandi, ProvaChiusura,
    ::testing::Values(
        CasoChiusura{
            "MenuChiudi",
            [](Descrizioni& d) { d.findChild<QAction*>(QStringLiteral("MenuChiudi"))->trigger(); },
            false},
        CasoChiusura{"TastoDestro",
                     [](Descrizioni& d) {
                       QListView* l = d.ListaDescr().widget();
                       // An item view receives its mouse events on the viewport. No release is
                       // sent: the press alone must hide the window.
                       QTest::mousePress(l->viewport(), Qt::RightButton, {}, centroRiga(l, 1));
                       // The right button selects nothing.
                       EXPECT_EQ(d.ListaDescr().indice(), -1);
                     },
                     false},
        CasoChiusura{"EscInText1", [](Descrizioni& d) { tasto(d.Text1(), Qt::Key_Escape); }, false},
        CasoChiusura{"EscInPicture1", [](Descrizioni& d) { tasto(d.Picture1(), Qt::Key_Escape); },
                     false},
        CasoChiusura{
            "MenuCopia",
            [](Descrizioni& d) { d.findChild<QAction*>(QStringLiteral("MenuCopia"))->trigger(); },
            true},
        CasoChiusura{"CasellaDiChiusura", [](Descrizioni& d) { d.close(); }, true}));

TEST_F(ProvaLista, EscNelleCaselleDellAliquotaNonNasconde) {
  prepara();
  apri();
  // In Text1 and Picture1 the same key hides the window; the two rate boxes are the exception.
  for (QLineEdit* e : {elenco().Text2(), elenco().Text3()}) tasto(e, Qt::Key_Escape);
  EXPECT_TRUE(elenco().isVisible());
}

TEST_F(ProvaLista, ChiudereLEditorScaricaLaFinestraAncheNascosta) {
  prepara();
  apri();
  // Hidden first but still loaded, so closing the editor has to unload a window that is not on
  // screen.
  elenco().MenuChiudi_Click();
  ASSERT_TRUE(elenco().caricata());
  editor().Command1_Click();
  EXPECT_FALSE(elenco().caricata());
  EXPECT_FALSE(editor().caricata());
  EXPECT_FALSE(pickList().caricata());
  EXPECT_TRUE(inizio().isVisible());
}

TEST_F(ProvaLista, RiaprireRileggeIlFileEAzzeraIndiceLista) {
  prepara();
  apri();
  // A value other than 0, so that the 0 found after reopening can only come from a reset.
  pickList().List1().impostaIndice(4);
  elenco().MenuCopia_Click();
  ASSERT_EQ(prog().IndiceLista, 4);  // kept by the pick list as it closed
  // The file is replaced by one record while the windows are unloaded; a list kept from the first
  // run would still show five lines.
  c.scrivi(kFileAgente, byteDi({kAgente[2]}));
  apri();
  EXPECT_EQ(righeElenco(), QStringList{"4 - OCC Polpo"});
  EXPECT_EQ(prog().IndiceLista, 0);
  EXPECT_EQ(pickList().List1().indice(), 0);
  EXPECT_EQ(hs1(), 1);
  EXPECT_FALSE(inizio().isVisible());
}
