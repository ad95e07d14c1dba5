#pragma once
#include <QString>

class QLineEdit;

// Small text rules the windows apply to what the user typed.
namespace campi {
// The number the text begins with, blanks, TABs and LFs inside it ignored, a point as the
// decimal separator; 0 when the text begins with no number.
double valore(const QString& s);
// Keeps a box free of TAB, CR and LF whatever is typed, pasted or set into it: each becomes
// one blank, since it would split a field or a line of the list files.
void proteggi(QLineEdit* casella);
}  // namespace campi
