// The hold-back of a window's displays: what a scan writes reaches the controls once, at its end.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include "platform/visore.h"

namespace {
TEST(Visore, HeldWritesReachTheControlsOnceAtTheOutermostEnd) {
  QLineEdit box;
  QLabel etichetta;
  Visore v;
  QStringList stati;
  v.alCambio = [&](bool trattiene) {
    // At the end the controls already hold the last texts.
    stati << QStringLiteral("%1:%2:%3").arg(trattiene).arg(box.text(), etichetta.text());
  };
  int scritture = 0;
  QObject::connect(&box, &QLineEdit::textChanged, [&] { ++scritture; });
  v.scrivi(&box, "prima");
  ASSERT_EQ(scritture, 1);
  {
    const Visore::Trattieni esterno(v);
    for (int r = 1; r <= 50; ++r) v.scrivi(&box, QString::number(r));
    {
      const Visore::Trattieni interno(v);
      v.scrivi(&etichetta, "1/50");
    }
    // The inner hold ended, the outer one still holds.
    EXPECT_TRUE(v.trattenuto());
    EXPECT_EQ(box.text(), "prima");
    EXPECT_EQ(etichetta.text(), "");
    // A scan reads what will be shown, not what the control still holds.
    EXPECT_EQ(v.testo(&box), "50");
  }
  EXPECT_FALSE(v.trattenuto());
  EXPECT_EQ(box.text(), "50");
  EXPECT_EQ(etichetta.text(), "1/50");
  EXPECT_EQ(scritture, 2);
  EXPECT_EQ(stati, QStringList({"1:prima:", "0:50:1/50"}));
  // Not held: each write goes straight through, shown from its start.
  box.setText("una riga molto lunga");
  box.end(false);
  v.scrivi(&box, "una riga molto lunga");
  EXPECT_EQ(box.cursorPosition(), 0);
  EXPECT_EQ(v.testo(&box), "una riga molto lunga");
}
}  // namespace
