#pragma once
#include <QString>

struct Programma;

// Writes records primo..ultimo of ListaBase to `percorso`, one line each: the eight fields
// joined by `sep`, CR LF, in CP1252. `accoda` appends (a missing file is created), otherwise the
// file is made anew. A path that cannot be opened is left alone: nothing is written or shown.
void ScriviListaBase(const QString& percorso, int primo, int ultimo, bool accoda,
                     const QString& sep);

// The four batches, always run 1, 2, 3, 4 on the same path: batch 1 creates or empties the
// file, 2 to 4 append. Each sets SepCampi to TAB and reports nothing.
void GeneraListaGruvo1(Programma& prog, const QString& percorso);
void GeneraListaGruvo2(Programma& prog, const QString& percorso);
void GeneraListaGruvo3(Programma& prog, const QString& percorso);
void GeneraListaGruvo4(Programma& prog, const QString& percorso);
// All four in order, for callers that show no progress between them.
void GeneraListaGruvo(Programma& prog, const QString& percorso);
