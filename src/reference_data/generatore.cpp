/*
 * Turns the built-in list into file bytes, batch by batch, each batch being a range of record
 * numbers. ScriviListaBase gathers the batches in memory and writes once. The GeneraListaGruvo
 * functions write one batch each, so batch 1 must come first: it replaces the file the others
 * append to.
 */
#include "reference_data/generatore.h"

#include "platform/cp1252.h"
#include "reference_data/lista_base.h"
#include "store/lista_file.h"
#include "store/programma.h"

namespace {
const QString kTab = QStringLiteral("\t");

// Records primo..ultimo of ListaBase as file lines.
QByteArray righe(int primo, int ultimo) {
  const std::vector<Voce>& lista = ListaBase();
  QString testo;
  // An estimate of 110 characters a record, to spare reallocations; longer records still fit.
  testo.reserve((ultimo - primo + 1) * 110);
  for (int r = primo; r <= ultimo; ++r) {
    // Records count from 1, the vector from 0: record 1 is lista[0].
    const Voce& v = lista[static_cast<std::size_t>(r - 1)];
    for (int c = 1; c <= NumeroCampi; ++c) {
      if (c > 1) testo += kTab;
      testo += v[c];
    }
    testo += QStringLiteral("\r\n");
  }
  return cp1252::codifica(testo);
}

QByteArray righeLotto(int lotto) {
  const LottoBase& l = LottiBase[static_cast<std::size_t>(lotto - 1)];
  return righe(l.primo, l.ultimo);
}

void generaLotto(Programma& prog, const QString& percorso, int lotto) {
  prog.SepCampi = kTab;
  // Batch 1 makes the file anew, the others append; both through a whole save.
  if (lotto == 1)
    ScriviFileIntero(percorso, righeLotto(1));
  else
    AccodaAlFile(percorso, righeLotto(lotto));
}
}  // namespace

bool ScriviListaBase(const QString& percorso, const std::function<void(int lotto)>& primaDelLotto) {
  QByteArray dati;
  for (int lotto = 1; lotto <= static_cast<int>(std::size(LottiBase)); ++lotto) {
    // Called before the batch is built; the file is not touched until all batches are ready.
    if (primaDelLotto) primaDelLotto(lotto);
    dati += righeLotto(lotto);
  }
  return ScriviFileIntero(percorso, dati);
}

void GeneraListaGruvo1(Programma& prog, const QString& percorso) { generaLotto(prog, percorso, 1); }
void GeneraListaGruvo2(Programma& prog, const QString& percorso) { generaLotto(prog, percorso, 2); }
void GeneraListaGruvo3(Programma& prog, const QString& percorso) { generaLotto(prog, percorso, 3); }
void GeneraListaGruvo4(Programma& prog, const QString& percorso) { generaLotto(prog, percorso, 4); }

void GeneraListaGruvo(Programma& prog, const QString& percorso) {
  for (int lotto = 1; lotto <= 4; ++lotto) generaLotto(prog, percorso, lotto);
}
