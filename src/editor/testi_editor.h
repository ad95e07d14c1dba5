#pragma once
#include <QString>

struct Programma;

// Small text rules of the agent list editor.

// TAB, CR and LF each become one blank: a box's text must never split a record in the file.
QString SenzaSeparatori(const QString& testo);
// Without leading and trailing blanks (the space character only).
QString SenzaBlanchi(const QString& testo);
// The rate as "&Modifica" stores it: the whole part padded to two digits ("4" -> "04",
// "4,5" -> "04,5"); the decimals stay as typed, so a rate is never rounded. A text that is
// not a number is returned unchanged.
QString FormatoAliquota(const QString& testo, const QString& sepDecimale);
// The family that a double click puts in place of `famiglia`.
QString FamigliaSeguente(const QString& famiglia);
// The first reference record whose ALFA code equals `alfa`, case aside; 0 when none.
int PrimoGruvoConAlfa(const Programma& prog, const QString& alfa);
