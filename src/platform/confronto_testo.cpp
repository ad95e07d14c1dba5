#include "platform/confronto_testo.h"

#include <QCollator>
#include <QLocale>

namespace {
QLocale localeConfronto() {
  QLocale sistema = QLocale::system();
  // Under C/POSIX Qt's collator ignores the case setting in sortKey(), so use Italian.
  if (sistema.language() == QLocale::C) return QLocale(QLocale::Italian, QLocale::Italy);
  return sistema;
}

const QCollator& collatore() {
  static const QCollator c = [] {
    QCollator col(localeConfronto());
    col.setCaseSensitivity(Qt::CaseInsensitive);
    col.setNumericMode(false);
    col.setIgnorePunctuation(false);
    return col;
  }();
  return c;
}
}  // namespace

namespace testo {

bool uguali(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool contiene(const QString& t, const QString& parte) {
  return t.contains(parte, Qt::CaseInsensitive);
}

namespace {
int segno(int r) { return r < 0 ? -1 : (r > 0 ? 1 : 0); }
}  // namespace

// The collator holds a blank and a no-break blank, or "a" and "ª", equal where folding does
// not: without the folded texts deciding, equal texts would not stand together once sorted.
int confronta(const QString& a, const QString& b) {
  const int r = collatore().compare(a, b);
  return r != 0 ? segno(r) : segno(a.compare(b, Qt::CaseInsensitive));
}

Chiave::Chiave(const QString& a) : collatore_(collatore().sortKey(a)), testo_(a) {}

int Chiave::compare(const Chiave& altra) const {
  const int r = collatore_.compare(altra.collatore_);
  return r != 0 ? r : testo_.compare(altra.testo_, Qt::CaseInsensitive);
}

Chiave chiaveOrdine(const QString& a) { return Chiave(a); }

QString piegato(const QString& a) { return a.toCaseFolded(); }

}  // namespace testo
