#pragma once
#include <QStringList>
#include <functional>

class ListaSpecie;

// The three comparisons of the agent's list with the reference list. Each gives the data lines
// of its report in report order (the buffer's order, see OrdinaRighe), repeats already removed
// where its report removes them; an empty result means nothing was found.
//
// Each comes twice: the program's version looks the reference records up in hash indexes;
// the "Scansione" version compares every agent record with every reference record. Both give
// the same lines; the scans stay as the measure and the proof of the indexes.

// Called with each agent record's number before it is compared, for the window's progress.
using Avanzamento = std::function<void(int record)>;

// Same ALFA code (both as stored), different Latin names (both trimmed). Lines:
// description, Latin name, code of the agent record, then Latin name and description of
// the reference record, joined by TAB. Equal lines are written once.
QStringList StessoAlfaLatiniDiversi(const ListaSpecie& commissionario, const ListaSpecie& gruvo,
                                    const Avanzamento& avanzamento = {});
QStringList StessoAlfaLatiniDiversiScansione(const ListaSpecie& commissionario,
                                             const ListaSpecie& gruvo,
                                             const Avanzamento& avanzamento = {});

// Same Latin name (both trimmed), different ALFA codes (the agent's as stored, the reference
// one trimmed). Lines: description, Latin name, code of the agent record, then code, Latin name
// and description of the reference record, each followed by TAB. Repeats all stay.
QStringList StessoLatinoAlfaDiversi(const ListaSpecie& commissionario, const ListaSpecie& gruvo,
                                    const Avanzamento& avanzamento = {});
QStringList StessoLatinoAlfaDiversiScansione(const ListaSpecie& commissionario,
                                             const ListaSpecie& gruvo,
                                             const Avanzamento& avanzamento = {});

// Agent records whose trimmed Latin name no reference record holds as stored. Lines: code,
// Latin name, description, joined by one blank. Of the lines of one species (the code as
// stored and the trimmed Latin name, case aside) only the first in report order stays.
QStringList LatiniMancanti(const ListaSpecie& commissionario, const ListaSpecie& gruvo,
                           const Avanzamento& avanzamento = {});
QStringList LatiniMancantiScansione(const ListaSpecie& commissionario, const ListaSpecie& gruvo,
                                    const Avanzamento& avanzamento = {});

// The report buffer's order: ascending by the program's text comparison, case aside; lines
// that compare equal keep the order in which they were found, and lines equal but for case
// always end up side by side.
void OrdinaRighe(QStringList& righe);
