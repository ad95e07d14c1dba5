// The pauses inside a command let paint events run but hold the user's input back.
#include <QCoreApplication>
#include <QWindow>

#include "banco_editor.h"

// The window system's queue, as the platform plugin feeds it (exported by QtGui; its header
// is not installed). Only the asynchronous key entry point is declared.
class QWindowSystemInterface {
 public:
  struct AsynchronousDelivery {};
  template <typename Delivery>
  static bool handleKeyEvent(QWindow* window, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                             const QString& text = QString(), bool autorep = false,
                             ushort count = 1);
};

namespace {

void accodaTasto(QWidget* finestra, int tasto) {
  QWindow* w = finestra->windowHandle();
  ASSERT_NE(w, nullptr);
  QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
      w, QEvent::KeyPress, tasto, Qt::NoModifier);
  QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
      w, QEvent::KeyRelease, tasto, Qt::NoModifier);
}

TEST_F(BancoEditor, EscPressedDuringASearchWaitsForItsEnd) {
  prepara();
  ModDescr& e = apri(4);
  e.activateWindow();
  e.Text1(1)->setFocus();
  accodaTasto(&e, Qt::Key_Escape);
  dialoghi.attendiInput("Immettere il codice ALFA", QString("HKE"), QString(), "Cerca ALFA");
  e.Command8_Click();
  // The search ran to its end in a window still open.
  EXPECT_TRUE(e.caricata());
  EXPECT_EQ(e.hs1().valore(), 2);
  EXPECT_FALSE(elenco().ListaDescr().widget()->isHidden());
  // The held key comes afterwards and closes the editor as Esc does.
  QCoreApplication::processEvents();
  EXPECT_FALSE(e.caricata());
}

}  // namespace
