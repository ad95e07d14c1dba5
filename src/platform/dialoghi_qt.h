#pragma once
#include "platform/dialoghi.h"

// Message boxes without a parent, as the program's own boxes carry no owner.
class DialoghiQt : public Dialoghi {
 public:
  Risposta messaggio(const QString& testo, Icona icona, Pulsanti pulsanti,
                     const QString& titolo) override;
  std::optional<QString> inputBox(const QString& prompt, const QString& titolo,
                                  const QString& predefinito) override;
  std::optional<QString> scegliProgramma(const QString& file) override;
};
