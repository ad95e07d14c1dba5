/*
 * Reads the number at the start of a typed text by stepping over the characters that can belong to
 * it and converting only those, so "10%" gives 10.
 */
#include "browser/testo_campi.h"

namespace campi {

double valore(const QString& s) {
  QString t;
  for (QChar c : s)
    if (c != u' ' && c != u'\t' && c != u'\n') t += c;
  qsizetype i = 0;
  const qsizetype n = t.size();
  auto cifra = [&](qsizetype k, int base) {
    if (k >= n) return false;
    const char16_t c = t[k].toLower().unicode();
    const int d = (c >= u'0' && c <= u'9')   ? c - u'0'
                  : (c >= u'a' && c <= u'f') ? c - u'a' + 10
                                             : 99;
    return d < base;
  };
  // "&H1F" and "&O17" are numbers too.
  if (n >= 2 && t[0] == u'&') {
    const QChar tipo = t[1].toUpper();
    const int base = tipo == u'H' ? 16 : 8;
    // Without a letter after the & the digits are read as octal: "&17" gives 15.
    qsizetype k = (tipo == u'H' || tipo == u'O') ? 2 : 1;
    const qsizetype inizio = k;
    while (cifra(k, base)) ++k;
    return k > inizio ? static_cast<double>(t.mid(inizio, k - inizio).toLongLong(nullptr, base))
                      : 0.0;
  }
  if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
  const qsizetype inizioCifre = i;
  while (cifra(i, 10)) ++i;
  if (i < n && t[i] == u'.') ++i;
  while (cifra(i, 10)) ++i;
  // A lone sign or point, such as "-" or "+.", holds no digit and counts as no number.
  if (i == inizioCifre || (i == inizioCifre + 1 && t[inizioCifre] == u'.')) return 0.0;
  qsizetype fine = i;
  if (i < n && (t[i].toUpper() == u'E' || t[i].toUpper() == u'D')) {
    qsizetype k = i + 1;
    if (k < n && (t[k] == u'+' || t[k] == u'-')) ++k;
    const qsizetype cifreEsponente = k;
    while (cifra(k, 10)) ++k;
    // The exponent counts only if a digit follows: "5E" gives 5, "1.5D2" gives 150.
    if (k > cifreEsponente) fine = k;
  }
  QString numero = t.left(fine);
  numero.replace(u'D', u'E').replace(u'd', u'e');
  return numero.toDouble();
}

}  // namespace campi
