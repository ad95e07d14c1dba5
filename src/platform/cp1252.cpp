/*
 * Converts between Windows-1252 bytes and UTF-16 text. Decoding is one lookup per byte in a
 * 256-entry table built at compile time; encoding passes ASCII straight through and leaves other
 * characters to a search of the 32 high entries. The whole-string functions call the piecewise
 * ones, so both forms give the same result.
 */
#include "platform/cp1252.h"

#include <array>

namespace {
// Bytes 0x80-0x9F; the five unused ones (0x81, 0x8D, 0x8F, 0x90, 0x9D) pass through
// as the C1 code points of the same value, so every byte reads back as itself.
constexpr std::array<char16_t, 32> kAlti = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Only 0x80-0x9F differ from Latin-1: byte 0x80 reads kAlti[0], 0x20AC, while 0xE8 stays 0x00E8.
constexpr std::array<char16_t, 256> kDecodifica = [] {
  std::array<char16_t, 256> t{};
  for (int b = 0; b < 256; ++b)
    t[static_cast<std::size_t>(b)] =
        (b >= 0x80 && b < 0xA0) ? kAlti[static_cast<std::size_t>(b - 0x80)] : char16_t(b);
  return t;
}();

char byteDi(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  // The search runs the table backwards: 0x20AC is found at index 0 and gives byte 0x80.
  for (std::size_t i = 0; i < kAlti.size(); ++i)
    if (kAlti[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}
}  // namespace

namespace cp1252 {

QString decodificaDa(const char* byte, qsizetype n) {
  if (n <= 0) return {};
  QString testo(n, Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(testo.data());
  for (qsizetype i = 0; i < n; ++i) out[i] = kDecodifica[static_cast<unsigned char>(byte[i])];
  return testo;
}

QString decodifica(const QByteArray& byte) { return decodificaDa(byte.constData(), byte.size()); }

void codificaIn(QByteArray& uscita, QStringView testo) {
  const qsizetype inizio = uscita.size();
  // One byte per UTF-16 unit is the most needed. A surrogate pair takes one byte for two units, so
  // the truncate at the end drops the surplus.
  uscita.resize(inizio + testo.size());
  char* out = uscita.data() + inizio;
  const char16_t* in = testo.utf16();
  const qsizetype n = testo.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = in[i];
    if (c < 0x80) {
      *out++ = static_cast<char>(c);
    } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(in[i + 1])) {
      ++i;  // one character outside the code page, one "?"
      *out++ = '?';
    } else {
      *out++ = byteDi(c);
    }
  }
  uscita.truncate(out - uscita.constData());
}

QByteArray codifica(const QString& testo) {
  QByteArray byte;
  byte.reserve(testo.size());
  codificaIn(byte, testo);
  return byte;
}

}  // namespace cp1252
