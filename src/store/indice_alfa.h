#pragma once
#include <QHash>
#include <QString>
#include <cstdint>

class ListaSpecie;

// The first record of a list for each ALFA code as stored, case aside. Gives the same record
// as a scan from record 1 that compares the stored code with `testo::uguali`. It rebuilds
// itself whenever the list changed since it was last built, so a code added or changed in
// place is found.
class IndiceAlfa {
 public:
  // 0 when no record holds the code.
  int primo(const ListaSpecie& lista, const QString& alfa) const;

 private:
  void ricostruisci(const ListaSpecie& lista) const;
  mutable QHash<QString, int> primi_;
  mutable std::uint64_t versione_ = 0;
  mutable bool costruito_ = false;
};

// The plain scan the index stands for.
int PrimoConAlfa(const ListaSpecie& lista, const QString& alfa);
