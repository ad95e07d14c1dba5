#pragma once
#include <QCollatorSortKey>
#include <QString>

// The one place that compares names and codes without regard to case. Order follows the
// user's locale (Italian when the system locale is C/POSIX); equality and "contains" use
// case folding, which gives the same answer as the collator for the lists' texts.
namespace testo {
bool uguali(const QString& a, const QString& b);
// Whether `testo` contains `parte`, case aside. An empty `parte` is contained in everything.
bool contiene(const QString& testo, const QString& parte);
// Less than 0, 0 or greater than 0, case aside, in the collation order.
int confronta(const QString& a, const QString& b);
// A precomputed key in the same order as `confronta`: sort many texts with it.
QCollatorSortKey chiaveOrdine(const QString& a);
// The folded text: equal for texts that `uguali` holds equal. For hash indexes.
QString piegato(const QString& a);
}  // namespace testo
