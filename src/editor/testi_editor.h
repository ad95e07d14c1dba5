#pragma once
#include <QString>

#include "store/pulizia_testo.h"

class QLineEdit;

struct Programma;

// Small text rules of the agent list editor.

// Keeps a box free of TAB, CR and LF whatever is typed, pasted or set into it: each becomes
// one blank, since it would split a field or a line of the list files.
void ProteggiCasella(QLineEdit* casella);
// The rate as "&Modifica" stores it: the whole part padded to two digits ("4" -> "04",
// "4,5" -> "04,5"); the decimals stay as typed, so a rate is never rounded. A text that is
// not a number is returned unchanged.
QString FormatoAliquota(const QString& testo, const QString& sepDecimale);
// The family that a double click puts in place of `famiglia`.
QString FamigliaSeguente(const QString& famiglia);
// The first reference record whose ALFA code equals `alfa`, case aside; 0 when none.
int PrimoGruvoConAlfa(const Programma& prog, const QString& alfa);
