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

bool uguali(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool contiene(const QString& t, const QString& parte) {
  return t.contains(parte, Qt::CaseInsensitive);
}

int confronta(const QString& a, const QString& b) {
  const int r = collatore().compare(a, b);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

QCollatorSortKey chiaveOrdine(const QString& a) { return collatore().sortKey(a); }

QString piegato(const QString& a) { return a.toCaseFolded(); }

}  // namespace testo
