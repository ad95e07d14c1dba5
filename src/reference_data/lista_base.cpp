/*
 * Parses the tab-separated table compiled into the program the first time ListaBase is called, and
 * hands the same vector to later callers.
 */
#include "reference_data/lista_base.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <cstddef>

// The bytes of lista_base.tsv, compiled in (see incorpora.cmake).
extern const unsigned char ListaBaseTsv[];
extern const std::size_t ListaBaseTsvByte;

namespace {
std::vector<Voce> leggiTabella() {
  const QString testo = QString::fromUtf8(reinterpret_cast<const char*>(ListaBaseTsv),
                                          static_cast<qsizetype>(ListaBaseTsvByte));
  std::vector<Voce> voci;
  voci.reserve(1011);
  for (QStringView riga : QStringView(testo).split(u'\n', Qt::SkipEmptyParts)) {
    Voce v;
    // Fields count from 1 and empty values are kept, so "a", tab, tab, "b" puts "b" in field 3,
    // not 2; values past NumeroCampi are dropped.
    int campo = 1;
    for (QStringView valore : riga.split(u'\t')) {
      if (campo > NumeroCampi) break;
      v[campo++] = valore.toString();
    }
    voci.push_back(std::move(v));
  }
  return voci;
}
}  // namespace

const std::vector<Voce>& ListaBase() {
  static const std::vector<Voce> voci = leggiTabella();
  return voci;
}
