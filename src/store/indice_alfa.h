#pragma once
#include <QHash>
#include <QString>

class ListaSpecie;

// The first record of a list for each ALFA code as stored, case aside. Gives the same record
// as a scan from record 1 that compares the stored code with `testo::uguali`.
class IndiceAlfa {
 public:
  void ricostruisci(const ListaSpecie& lista);
  // 0 when no record holds the code.
  int primo(const QString& alfa) const;

 private:
  QHash<QString, int> primi_;
};

// The plain scan the index stands for.
int PrimoConAlfa(const ListaSpecie& lista, const QString& alfa);
