#pragma once
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

#include "platform/dialoghi.h"

// Scripted boxes: each expected box in strict order, with its exact text (CR LF included),
// icon and buttons, and the answer to give. An unexpected or a missing box fails the test.
class DialoghiFinti : public Dialoghi {
 public:
  ~DialoghiFinti() override;

  DialoghiFinti& attendiMessaggio(const QString& testo, Icona icona, Pulsanti pulsanti,
                                  Risposta risposta = Risposta::Ok);
  // `risposta` nothing = Cancel. The title is checked too: the program's boxes carry none
  // unless it gives one.
  DialoghiFinti& attendiInput(const QString& prompt, std::optional<QString> risposta,
                              std::optional<QString> predefinito = std::nullopt,
                              const QString& titolo = QString());
  DialoghiFinti& attendiSceltaProgramma(const QString& file, std::optional<QString> programma);

  // Fails the test for every expected box that has not come; clears the script.
  void verificaFinito();
  bool vuoto() const { return attese_.empty(); }
  // Every box seen, in order, as "messaggio|<icona>|<pulsanti>|<testo>" and the like.
  QStringList visti;

  Risposta messaggio(const QString& testo, Icona icona, Pulsanti pulsanti,
                     const QString& titolo) override;
  std::optional<QString> inputBox(const QString& prompt, const QString& titolo,
                                  const QString& predefinito) override;
  std::optional<QString> scegliProgramma(const QString& file) override;

 private:
  enum class Tipo { Messaggio, Input, Programma };
  struct Attesa {
    Tipo tipo;
    QString testo;
    Icona icona = Icona::Nessuna;
    Pulsanti pulsanti = Pulsanti::Ok;
    Risposta risposta = Risposta::Ok;
    std::optional<QString> testoRisposta;
    std::optional<QString> predefinito;
    QString titolo;
  };
  std::deque<Attesa> attese_;
};

const char* nomeIcona(Dialoghi::Icona icona);
const char* nomePulsanti(Dialoghi::Pulsanti pulsanti);
