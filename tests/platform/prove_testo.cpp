// The code page of the list files and the one comparison of texts.
#include <gtest/gtest.h>

#include <QCollator>
#include <QStringDecoder>

#include "platform/confronto_testo.h"
#include "platform/cp1252.h"

namespace {
QByteArray tuttiIByte() {
  QByteArray b;
  for (int i = 0; i < 256; ++i) b.append(static_cast<char>(i));
  return b;
}

TEST(Cp1252, OgniByteLettoEScrittoUgualeECodificaDiSistema) {
  const QByteArray byte = tuttiIByte();
  const QString testo = cp1252::decodifica(byte);
  ASSERT_EQ(testo.size(), 256);
  EXPECT_EQ(cp1252::codifica(testo), byte);
  // The five unused bytes pass through as the C1 code points of the same value.
  for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) EXPECT_EQ(testo[b].unicode(), b);
  EXPECT_EQ(testo[0x80].unicode(), 0x20AC);
  EXPECT_EQ(testo[0x9F].unicode(), 0x0178);
  // Every used byte as the system's own codec reads it.
  QStringDecoder sistema("windows-1252");
  if (!sistema.isValid()) GTEST_SKIP() << "no windows-1252 codec here";
  for (int b = 0; b < 256; ++b) {
    if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) continue;
    const QString atteso = sistema.decode(byte.mid(b, 1));
    EXPECT_EQ(QString(testo[b]), atteso) << "byte " << b;
  }
}

TEST(Cp1252, LettereItalianeEApostrofo) {
  EXPECT_EQ(cp1252::codifica(QString::fromUtf8("à è ì ò ù ’")),
            QByteArray("\xE0 \xE8 \xEC \xF2 \xF9 \x92"));
  EXPECT_EQ(cp1252::decodifica("\xE0\xE8\xEC\xF2\xF9\x92"), QString::fromUtf8("àèìòù’"));
}

TEST(Cp1252, CarattereFuoriDallaTabellaDiventaPuntoInterrogativo) {
  struct Caso {
    QString testo;
    QByteArray byte;
  };
  const Caso casi[] = {
      {QString::fromUtf8("Ω"), "?"},
      {QString::fromUtf8("a😀b"), "a?b"},     // one character, two UTF-16 units, one "?"
      {QString(QChar(0xD800)) + "x", "?x"},  // a lone half of a pair
      {QString(QChar(0x0080)), "?"},         // a C1 code point the table does not use
      {QString::fromUtf8("€ŠŽšžŸ"), "\x80\x8A\x8E\x9A\x9E\x9F"},
  };
  for (const Caso& c : casi) EXPECT_EQ(cp1252::codifica(c.testo), c.byte);
  QByteArray coda = "ab";
  cp1252::codificaIn(coda, QString::fromUtf8("ç😀"));
  EXPECT_EQ(coda, QByteArray("ab\xE7?"));
  EXPECT_EQ(cp1252::decodificaDa("xyz", 2), "xy");
}

TEST(ConfrontoTesto, MaiuscoleIgnorateOrdineDelLocale) {
  EXPECT_TRUE(testo::uguali("Cyttus SPP.", "cyttus spp."));
  EXPECT_FALSE(testo::uguali("abc", "abd"));
  EXPECT_FALSE(testo::uguali(QString::fromUtf8("à"), "a"));
  EXPECT_TRUE(testo::contiene("Zeo (Cyttus spp.)", "CYTTUS"));
  EXPECT_TRUE(testo::contiene("x", ""));
  EXPECT_FALSE(testo::contiene("Zeo", "zeoo"));
  EXPECT_EQ(testo::confronta("ABC", "abc"), 0);
  EXPECT_EQ(testo::confronta("a", "B"), -1);  // by code the capital would come first
  EXPECT_EQ(testo::confronta("b", "A"), 1);
  // An accented letter between its base letter and the next, not after "z" as by code.
  EXPECT_EQ(testo::confronta("a", QString::fromUtf8("à")), -1);
  EXPECT_EQ(testo::confronta(QString::fromUtf8("à"), "b"), -1);
  EXPECT_EQ(testo::confronta(QString::fromUtf8("È"), "z"), -1);
  EXPECT_EQ(testo::piegato("ABC"), testo::piegato("abc"));
}

// Under C/POSIX Qt's collator ignores the case in its keys; the unit uses Italian then.
TEST(ConfrontoTesto, ChiaviDiOrdineSenzaMaiuscoleAncheSottoC) {
  const QStringList parole = {"Zeo", "zeo", "ZEO", "alfa", "Beta", QString::fromUtf8("àla")};
  for (const QString& a : parole)
    for (const QString& b : parole) {
      const int k = testo::chiaveOrdine(a).compare(testo::chiaveOrdine(b));
      EXPECT_EQ((k > 0) - (k < 0), testo::confronta(a, b))
          << a.toStdString() << " " << b.toStdString();
    }
  if (QLocale::system().language() == QLocale::C) {
    QCollator c(QLocale::system());
    c.setCaseSensitivity(Qt::CaseInsensitive);
    EXPECT_NE(c.sortKey("Zeo").compare(c.sortKey("zeo")), 0) << "the reason for Italian";
  }
}
}  // namespace
