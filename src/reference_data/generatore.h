#pragma once
#include <QString>
#include <functional>

struct Programma;

// Writes the whole built-in reference list to `percorso` (1011 lines: the eight fields joined by
// TAB, CR LF, in CP1252) beside the old file, and puts it in place only once complete and synced:
// a failure or a kill leaves what stood at the path before, and no partial list. The one routine
// for every caller that makes the reference file from the built-in list (the first start,
// "Rigenera Lista UfficialeGruvo", "Ricrea la lista base"). `primaDelLotto`, when given, is
// called with 1 to 4 before each of the four batches is made, for callers that show progress.
// False when the file could not be written; the caller shows "Impossibile scrivere il file:".
bool ScriviListaBase(const QString& percorso,
                     const std::function<void(int lotto)>& primaDelLotto = {});

// The four batches, always run 1, 2, 3, 4 on the same path: batch 1 creates or empties the
// file, 2 to 4 append. Each sets SepCampi to TAB and reports nothing; each leaves the file as it
// was or with all of its lines.
void GeneraListaGruvo1(Programma& prog, const QString& percorso);
void GeneraListaGruvo2(Programma& prog, const QString& percorso);
void GeneraListaGruvo3(Programma& prog, const QString& percorso);
void GeneraListaGruvo4(Programma& prog, const QString& percorso);
// All four in order, for callers that show no progress between them.
void GeneraListaGruvo(Programma& prog, const QString& percorso);
