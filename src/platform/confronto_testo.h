#pragma once
#include <QCollatorSortKey>
#include <QString>

// The one place that compares names and codes without regard to case. Equality and
// "contains" use case folding; order follows the user's locale (Italian when the system
// locale is C/POSIX), and texts the collator holds equal but folding tells apart are put in
// the order of their folded texts.
namespace testo {
bool uguali(const QString& a, const QString& b);
// Whether `testo` contains `parte`, case aside. An empty `parte` is contained in everything.
bool contiene(const QString& testo, const QString& parte);
// Less than 0, 0 or greater than 0, case aside, in the collation order; 0 only for texts
// that `uguali` holds equal.
int confronta(const QString& a, const QString& b);

// A precomputed key in the same order as `confronta`: sort many texts with it.
class Chiave {
 public:
  explicit Chiave(const QString& a);
  int compare(const Chiave& altra) const;

 private:
  QCollatorSortKey collatore_;
  QString testo_;  // shared with the caller's text, not copied
};
Chiave chiaveOrdine(const QString& a);

// The folded text: equal for texts that `uguali` holds equal. For hash indexes.
QString piegato(const QString& a);
}  // namespace testo
