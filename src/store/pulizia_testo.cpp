/*
 * Both functions work on a copy: separators are replaced one for one, so the length stays, while
 * trimming shortens.
 */
#include "store/pulizia_testo.h"

QString SenzaSeparatori(const QString& testo) {
  QString t = testo;
  for (QChar& c : t)
    if (c == u'\t' || c == u'\r' || c == u'\n') c = u' ';
  return t;
}

QString SenzaBlanchi(const QString& testo) {
  qsizetype a = 0, b = testo.size();
  while (a < b && testo[a] == u' ') ++a;
  while (b > a && testo[b - 1] == u' ') --b;
  return testo.mid(a, b - a);
}
