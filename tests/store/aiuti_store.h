#pragma once
#include <QStringList>
#include <initializer_list>

#include "store/lista_file.h"
#include "store/lista_specie.h"

// The list window's lines as CaricaLista and OrdinaLista leave them.
struct RigheFinte : RigheElenco {
  void svuotaRighe() override {
    ++svuotate;
    righe.clear();
  }
  void aggiungiRighe(const QStringList& nuove) override { righe += nuove; }
  int svuotate = 0;
  QStringList righe;
};

inline Voce voceDi(std::initializer_list<QString> campi) {
  Voce v;
  // Fields count from 1, so in {"10", "Zeo"} the text "10" goes to v[1] and "Zeo" to v[2].
  int c = 1;
  for (const QString& s : campi) v[c++] = s;
  return v;
}

inline QStringList campiDi(const Voce& v) { return QStringList(v.campi.begin(), v.campi.end()); }

inline ListaSpecie listaDi(std::initializer_list<Voce> voci) {
  ListaSpecie l;
  for (const Voce& v : voci) l.aggiungi(v);
  return l;
}

#include <ostream>

// Readable failures: CR, LF and TAB shown as escapes.
inline void PrintTo(const QString& s, std::ostream* os) {
  // Copied first, because replace changes the string it is called on.
  QString t = s;
  t.replace("\r", "\\r").replace("\n", "\\n").replace("\t", "\\t");
  *os << '"' << t.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '{';
  for (const QString& s : l) {
    PrintTo(s, os);
    *os << ' ';
  }
  *os << '}';
}
