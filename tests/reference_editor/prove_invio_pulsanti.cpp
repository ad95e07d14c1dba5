// Enter on a push button that has the focus presses it, on every window of the program, as
// Space does; a box that gives Enter a meaning of its own keeps it.
#include <QPushButton>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include "banco_gruvo.h"
#include "editor/Sostituisci.h"

namespace {
// Crosses six focus cases with two Enter keys, giving twelve tests that run one body. Each case
// opens its window in `apri` and hands back the control to focus; the body focuses it, sends the
// key, then lets `verifica` read the effect from the same RegistroFinestre. The two halves of a
// case share nothing but that registry, so `verifica` fetches its windows again by type. Five
// cases expect a button to be pressed, and the last one expects the focus to move and the record
// to stay as it was.
struct CasoInvio {
  const char* nome;
  // Opens what the case needs and gives the control that gets the focus.
  std::function<QWidget*(RegistroFinestre&)> apri;
  std::function<void(RegistroFinestre&)> verifica;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the std::function members.
void PrintTo(const CasoInvio& caso, std::ostream* os) { *os << caso.nome; }

struct Tasto {
  const char* nome;
  Qt::Key tasto;
  Qt::KeyboardModifiers modificatori;
};

void PrintTo(const Tasto& tasto, std::ostream* os) { *os << tasto.nome; }

// The agent editor as the start window's "Inizio" opens it.
ModDescr& editoreAperto(RegistroFinestre& f) {
  f.prendi<Inizio>().Command1_Click();
  return f.istanza<ModDescr>();
}
// Gives nullptr when the window has no QPushButton of that object name; the ASSERT_NE in the test
// body stops there, before the pointer is used.
QPushButton* pulsanteDi(QWidget& finestra, const char* nome) {
  return finestra.findChild<QPushButton*>(QString::fromLatin1(nome));
}

const CasoInvio kCasi[] = {
    {"InizioDellaFinestraDiAvvio",
     [](RegistroFinestre& f) {
       f.prendi<Inizio>().mostra();
       return pulsanteDi(f.istanza<Inizio>(), "Command1");
     },
     [](RegistroFinestre& f) {
       EXPECT_FALSE(f.istanza<Inizio>().isVisible());
       EXPECT_TRUE(f.istanza<ModDescr>().isVisible());
     }},
    {"CopiaDellEditore",
     [](RegistroFinestre& f) -> QWidget* {
       ModDescr& e = editoreAperto(f);
       // Typed just before the press, so a Text2 still filled from the opening would not match it.
       e.Text1(1)->setText("scritto");
       return pulsanteDi(e, "Command14_1");
     },
     [](RegistroFinestre& f) {
       ModDescr& e = f.istanza<ModDescr>();
       EXPECT_EQ(e.Text1(1)->text(), e.Text2(1)->text());
     }},
    {"CercaDellElenco",
     [](RegistroFinestre& f) -> QWidget* {
       editoreAperto(f);
       f.istanza<Descrizioni>().Text1()->setText("Seppia");
       return f.istanza<Descrizioni>().Command1();
     },
     [](RegistroFinestre& f) { EXPECT_EQ(f.istanza<Descrizioni>().ListaDescr().indice(), 3); }},
    {"PulisciDellEditorGruvo",
     [](RegistroFinestre& f) {
       f.istanza<ModDescrGruvo>().mostra();
       return pulsanteDi(f.istanza<ModDescrGruvo>(), "Command4");
     },
     [](RegistroFinestre& f) {
       for (int i = 0; i < 8; ++i) EXPECT_EQ(f.istanza<ModDescrGruvo>().Text1(i)->text(), "") << i;
     }},
    {"AnnullaDelDialogoSostituisci",
     [](RegistroFinestre& f) -> QWidget* {
       editoreAperto(f);
       f.istanza<Sostituisci>().mostra();
       return f.istanza<Sostituisci>().Command1();
     },
     [](RegistroFinestre& f) { EXPECT_FALSE(f.istanza<Sostituisci>().caricata()); }},
    // The first two boxes of a record pass the focus to each other; nothing is pressed.
    {"CasellaCheLoPassaAllaSeconda",
     [](RegistroFinestre& f) -> QWidget* {
       f.istanza<ModDescrGruvo>().mostra();
       return f.istanza<ModDescrGruvo>().Text1(0);
     },
     [](RegistroFinestre& f) {
       ModDescrGruvo& g = f.istanza<ModDescrGruvo>();
       EXPECT_EQ(g.focusWidget(), g.Text1(1));
       EXPECT_EQ(g.Text1(1)->text(), "Sogliola");
       EXPECT_TRUE(g.isVisible());
     }},
};

// Qt reports the main key as Key_Return and the keypad one as Key_Enter with KeypadModifier, so a
// handler that knows only one of them fails half the cases.
const Tasto kTasti[] = {
    {"Invio", Qt::Key_Return, Qt::NoModifier},
    {"InvioDelTastierino", Qt::Key_Enter, Qt::KeypadModifier},
};

class InvioSulControllo : public BancoGruvo,
                          public ::testing::WithParamInterface<std::tuple<CasoInvio, Tasto>> {};

TEST_P(InvioSulControllo, PremeIlPulsanteOLasciaLaCasellaFareIlSuo) {
  const auto& [caso, tasto] = GetParam();
  cartella.scrivi("_2020_Descri32.txt", righe(kRif));
  prepara();
  QWidget* controllo = caso.apri(finestre);
  ASSERT_NE(controllo, nullptr);
  controllo->setFocus();
  // Asks the window for its focus widget instead of calling hasFocus(), which would also need the
  // window to be the active one.
  ASSERT_EQ(controllo->window()->focusWidget(), controllo);
  QTest::keyClick(controllo, tasto.tasto, tasto.modificatori);
  caso.verifica(finestre);
  dialoghi.verificaFinito();
}

INSTANTIATE_TEST_SUITE_P(
    Finestre, InvioSulControllo,
    ::testing::Combine(::testing::ValuesIn(kCasi), ::testing::ValuesIn(kTasti)),
    [](const ::testing::TestParamInfo<std::tuple<CasoInvio, Tasto>>& info) {
      // Gives names such as CopiaDellEditore_Invio. GoogleTest wants them unique and made of
      // letters, digits and underscores, so the `nome` texts hold no blanks.
      return std::string(std::get<0>(info.param).nome) + "_" + std::get<1>(info.param).nome;
    });
}  // namespace
