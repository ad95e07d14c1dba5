#pragma once
#include <QString>

// Small text rules the windows apply to what the user typed.
namespace campi {
// The number the text begins with, blanks, TABs and LFs inside it ignored, a point as the
// decimal separator; 0 when the text begins with no number.
double valore(const QString& s);
}  // namespace campi
