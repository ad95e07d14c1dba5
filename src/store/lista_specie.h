#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// Field numbers of a record, counted from 1 as the files and the windows count them.
enum Campo : int {
  AliquotaIVA = 1,
  DescrizionePersonalizzata = 2,
  NomeLatino = 3,
  Famiglia = 4,
  Codice = 5,
  NomeInFattura = 6,
  CodiceNumerico = 7,
  CodiceALFA = 8,
};
constexpr int NumeroCampi = 8;

// One species record: eight free texts in field order.
struct Voce {
  std::array<QString, NumeroCampi> campi;

  QString& operator[](int campo) { return campi[static_cast<std::size_t>(campo - 1)]; }
  const QString& operator[](int campo) const { return campi[static_cast<std::size_t>(campo - 1)]; }
  bool operator==(const Voce&) const = default;
};

// A species list: records 1..conta(). Every access by number is checked: a number outside
// the list reads an empty text and stores nothing.
// Every access that can change the list (the `modifica...` ones among them) gives it a new
// version number, unique across all lists, so an index over it knows when to rebuild. A
// reference or pointer taken from such an access is for the change at hand: ask again.
class ListaSpecie {
 public:
  ListaSpecie() : versione_(nuovaVersione()) {}
  int conta() const { return static_cast<int>(voci_.size()); }
  bool valido(int record) const { return record >= 1 && record <= conta(); }
  bool campoValido(int campo, int record) const {
    return valido(record) && campo >= 1 && campo <= NumeroCampi;
  }

  QString campo(int campo, int record) const;
  bool impostaCampo(int campo, int record, const QString& valore);
  // The record, or nullptr out of range.
  const Voce* voce(int record) const;
  // The same, to change it: the list takes a new version.
  Voce* modificaVoce(int record);

  void aggiungi(Voce v) {
    cambiata();
    voci_.push_back(std::move(v));
  }
  void svuota() {
    cambiata();
    voci_.clear();
  }
  std::vector<Voce>& modificaVoci() {
    cambiata();
    return voci_;
  }
  const std::vector<Voce>& voci() const { return voci_; }

  std::uint64_t versione() const { return versione_; }

 private:
  static std::uint64_t nuovaVersione();
  void cambiata() { versione_ = nuovaVersione(); }
  std::vector<Voce> voci_;
  std::uint64_t versione_;
};
