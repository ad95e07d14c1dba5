// The right-aligned label that keeps the beginning of a text too wide for it.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "platform/etichetta_destra.h"

namespace {
QImage disegno(QLabel& l, const QString& testo, int largo) {
  l.setText(testo);
  l.setFixedSize(largo, 20);
  return l.grab().toImage();
}

// Drawn as a plain label aligned right while the text fits, as one aligned left once it does
// not: the beginning stays in sight.
TEST(EtichettaDestra, TestoTroppoLargoMostraIlPrincipio) {
  struct Caso {
    const char* testo;
    int largo;
    bool troppo;
  };
  const Caso casi[] = {
      {"Successivo:  002", 300, false},
      {"Successivo:  002 Pesce gatto ibrido (Heterobranchus longifilis x Clarias gariepinus)", 150,
       true},
      {"", 50, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.testo);
    EtichettaDestra nostra;
    QLabel destra, sinistra;
    destra.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sinistra.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QImage atteso = disegno(c.troppo ? sinistra : destra, c.testo, c.largo);
    EXPECT_EQ(disegno(nostra, c.testo, c.largo), atteso);
    EXPECT_EQ(nostra.troppoLarga(), c.troppo);
    EXPECT_EQ(nostra.alignment(), Qt::AlignRight | Qt::AlignVCenter);
    if (c.troppo) {
      EXPECT_NE(disegno(destra, c.testo, c.largo), atteso);
    }
  }
}
}  // namespace
