// The code page of the list files and the one comparison of texts.
#include <gtest/gtest.h>

#include <QCollator>
#include <QStringDecoder>
#include <algorithm>
#include <random>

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
// The characters of the list files: printable ASCII, Latin-1 and the code page's extras.
QList<QChar> caratteriDelleListe() {
  QList<QChar> car;
  for (char16_t c = 0x20; c <= 0x7E; ++c) car.append(QChar(c));
  for (char16_t c = 0xA0; c <= 0xFF; ++c) car.append(QChar(c));
  const QString altri = cp1252::decodifica(
      "\x80\x82\x83\x84\x86\x87\x88\x8A\x8B\x8C\x8E\x91\x92\x93"
      "\x94\x95\x96\x97\x98\x9A\x9B\x9C\x9E\x9F");
  for (QChar c : altri) car.append(c);
  return car;
}

// Equal texts are those that folding holds equal, in the order as in equality.
TEST(ConfrontoTesto, ZeroSoloPerTestiUguali) {
  const QList<QChar> car = caratteriDelleListe();
  std::vector<testo::Chiave> chiavi;
  for (QChar c : car) chiavi.push_back(testo::chiaveOrdine(QString(c) + u'x'));
  int coppie = 0;
  for (qsizetype i = 0; i < car.size(); ++i)
    for (qsizetype j = 0; j < car.size(); ++j) {
      const QString a = QString(car[i]) + u'x', b = QString(car[j]) + u'x';
      const int c = testo::confronta(a, b);
      const int k = chiavi[std::size_t(i)].compare(chiavi[std::size_t(j)]);
      if ((c == 0) != testo::uguali(a, b) || c != -testo::confronta(b, a) || (k > 0) - (k < 0) != c)
        ADD_FAILURE() << int(car[i].unicode()) << " " << int(car[j].unicode()) << ": " << c;
      else
        ++coppie;
    }
  EXPECT_EQ(coppie, car.size() * car.size());
}

// Pairs the collator alone holds equal, though they are different texts.
TEST(ConfrontoTesto, TestiCheIlCollatoreNonDistingue) {
  struct Caso {
    QString a, b;
  };
  const Caso casi[] = {
      {"Sparus aurata", "Sparus\u00A0aurata"},  // blank and no-break blank
      {"a", "\u00AA"},                          // "a" and the feminine ordinal
      {"N. 1o", "N. 1\u00BA"},
      {"Lotto 2", "Lotto \u00B2"},
      {"Zeo", "Z\u00ADeo"},  // a soft hyphen the collator skips
  };
  QCollator collatore(QLocale(QLocale::Italian, QLocale::Italy));
  collatore.setCaseSensitivity(Qt::CaseInsensitive);
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.b.toStdString());
    ASSERT_EQ(collatore.compare(c.a, c.b), 0) << "no longer a case for the folded texts";
    EXPECT_FALSE(testo::uguali(c.a, c.b));
    const int r = testo::confronta(c.a, c.b);
    EXPECT_NE(r, 0);
    EXPECT_EQ(testo::confronta(c.b, c.a), -r);
    EXPECT_EQ(testo::confronta(c.a.toUpper(), c.b), r);
    const int k = testo::chiaveOrdine(c.a).compare(testo::chiaveOrdine(c.b.toUpper()));
    EXPECT_EQ((k > 0) - (k < 0), r);
  }
}

// Sorted either way, texts equal case aside are neighbours.
TEST(ConfrontoTesto, TestiUgualiStannoInsiemeNellOrdine) {
  const QStringList varianti = {"Sparus aurata",
                                "SPARUS AURATA",
                                "Sparus\u00A0aurata",
                                "sparus\u00A0Aurata",
                                "a",
                                "A",
                                "\u00AA",
                                "Zeo",
                                "z\u00ADeo",
                                "ZEO",
                                "Sparus auratus"};
  QStringList testi;
  for (int volta = 0; volta < 4; ++volta) testi += varianti;
  std::mt19937 caso(7);
  for (int prova = 0; prova < 20; ++prova) {
    std::shuffle(testi.begin(), testi.end(), caso);
    QStringList perConfronto = testi;
    std::sort(perConfronto.begin(), perConfronto.end(),
              [](const QString& a, const QString& b) { return testo::confronta(a, b) < 0; });
    std::vector<std::pair<testo::Chiave, QString>> conChiavi;
    for (const QString& t : testi) conChiavi.emplace_back(testo::chiaveOrdine(t), t);
    std::sort(conChiavi.begin(), conChiavi.end(),
              [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    QStringList perChiave;
    for (const auto& [chiave, t] : conChiavi) perChiave.append(t);
    for (const QStringList& ordinati : {perConfronto, perChiave}) {
      QStringList visti;  // the folded texts in the order their groups begin
      for (qsizetype i = 0; i < ordinati.size(); ++i)
        if (i == 0 || !testo::uguali(ordinati[i - 1], ordinati[i])) {
          EXPECT_FALSE(visti.contains(testo::piegato(ordinati[i])))
              << ordinati.join('|').toStdString();
          visti.append(testo::piegato(ordinati[i]));
        }
      EXPECT_EQ(visti.size(), 7);
    }
  }
}
}  // namespace
