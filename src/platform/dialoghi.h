#pragma once
#include <QString>
#include <optional>

// Every message box, input box and modal choice of the program goes through here, so a
// test can script them in order. Texts keep their CR LF exactly as built.
class Dialoghi {
 public:
  enum class Icona { Nessuna, Informazione, Esclamazione, Domanda, Critico };
  enum class Pulsanti { Ok, OkAnnulla, SiNo, SiNoAnnulla };
  enum class Risposta { Ok, Annulla, Si, No };

  virtual ~Dialoghi() = default;
  virtual Risposta messaggio(const QString& testo, Icona icona = Icona::Nessuna,
                             Pulsanti pulsanti = Pulsanti::Ok, const QString& titolo = {}) = 0;
  // The text typed, or nothing when the user pressed Cancel.
  virtual std::optional<QString> inputBox(const QString& prompt, const QString& titolo = {},
                                          const QString& predefinito = {}) = 0;
  // Our "open with" dialog: the program chosen for `file`, or nothing.
  virtual std::optional<QString> scegliProgramma(const QString& file) = 0;
};
