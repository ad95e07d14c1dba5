/*
 * Answers the program's dialog boxes from a script and checks them on the way. The attendi calls
 * queue the expected boxes in attese_; each box shown is logged in visti and then compared with
 * the front of the queue. A box of the wrong kind fails the test and leaves the queue as it was,
 * while one of the right kind uses up its entry even if the texts differ. Entries still queued
 * when verificaFinito runs, at the latest in the destructor, are failures too.
 */
#include "support/dialoghi_finti.h"

#include <gtest/gtest.h>

namespace {
// Makes line breaks and TABs readable in failure messages: a CR LF shows as \r\n on one line. Both
// sides of a comparison pass through it.
std::string mostra(const QString& s) {
  QString t = s;
  t.replace("\r", "\\r").replace("\n", "\\n").replace("\t", "\\t");
  return t.toStdString();
}
}  // namespace

const char* nomeIcona(Dialoghi::Icona icona) {
  switch (icona) {
    case Dialoghi::Icona::Nessuna:
      return "nessuna";
    case Dialoghi::Icona::Informazione:
      return "informazione";
    case Dialoghi::Icona::Esclamazione:
      return "esclamazione";
    case Dialoghi::Icona::Domanda:
      return "domanda";
    case Dialoghi::Icona::Critico:
      return "critico";
  }
  return "?";
}

const char* nomePulsanti(Dialoghi::Pulsanti pulsanti) {
  switch (pulsanti) {
    case Dialoghi::Pulsanti::Ok:
      return "ok";
    case Dialoghi::Pulsanti::OkAnnulla:
      return "ok-annulla";
    case Dialoghi::Pulsanti::SiNo:
      return "si-no";
    case Dialoghi::Pulsanti::SiNoAnnulla:
      return "si-no-annulla";
  }
  return "?";
}

DialoghiFinti::~DialoghiFinti() { verificaFinito(); }

DialoghiFinti& DialoghiFinti::attendiMessaggio(const QString& testo, Icona icona, Pulsanti pulsanti,
                                               Risposta risposta) {
  // The values follow the field order of Attesa, so a field moved or added there must be matched
  // in the three attendi methods.
  attese_.push_back({Tipo::Messaggio, testo, icona, pulsanti, risposta, {}, {}, {}});
  return *this;
}

DialoghiFinti& DialoghiFinti::attendiInput(const QString& prompt, std::optional<QString> risposta,
                                           std::optional<QString> predefinito,
                                           const QString& titolo) {
  // The icon, buttons and Risposta only fill their places here: inputBox checks none of them and
  // answers with testoRisposta.
  attese_.push_back({Tipo::Input, prompt, Icona::Nessuna, Pulsanti::OkAnnulla, Risposta::Ok,
                     std::move(risposta), std::move(predefinito), titolo});
  return *this;
}

DialoghiFinti& DialoghiFinti::attendiSceltaProgramma(const QString& file,
                                                     std::optional<QString> programma) {
  attese_.push_back({Tipo::Programma,
                     file,
                     Icona::Nessuna,
                     Pulsanti::Ok,
                     Risposta::Ok,
                     std::move(programma),
                     {},
                     {}});
  return *this;
}

void DialoghiFinti::verificaFinito() {
  for (const Attesa& a : attese_)
    ADD_FAILURE() << "box expected but not shown: " << mostra(a.testo);
  // Emptied so that the destructor does not report the same boxes again after an explicit call.
  attese_.clear();
}

Dialoghi::Risposta DialoghiFinti::messaggio(const QString& testo, Icona icona, Pulsanti pulsanti,
                                            const QString& titolo) {
  // Logged before the check, so unexpected boxes are in visti too. The arg call with several
  // values replaces them in one pass, which leaves a "%1" inside testo alone.
  visti.append(
      QStringLiteral("messaggio|%1|%2|%3").arg(nomeIcona(icona), nomePulsanti(pulsanti), testo));
  if (attese_.empty() || attese_.front().tipo != Tipo::Messaggio) {
    ADD_FAILURE() << "unexpected message box: " << mostra(testo);
    // The failure does not stop the test, so the caller still needs an answer: Ok where it is the
    // only button, else Annulla.
    return pulsanti == Pulsanti::Ok ? Risposta::Ok : Risposta::Annulla;
  }
  const Attesa a = attese_.front();
  attese_.pop_front();
  EXPECT_EQ(mostra(a.testo), mostra(testo));
  EXPECT_STREQ(nomeIcona(a.icona), nomeIcona(icona)) << mostra(testo);
  EXPECT_STREQ(nomePulsanti(a.pulsanti), nomePulsanti(pulsanti)) << mostra(testo);
  // The program's messages carry no title of their own.
  EXPECT_EQ(mostra(titolo), "") << mostra(testo);
  return a.risposta;
}

std::optional<QString> DialoghiFinti::inputBox(const QString& prompt, const QString& titolo,
                                               const QString& predefinito) {
  visti.append(QStringLiteral("input|%1|%2").arg(prompt, predefinito));
  if (attese_.empty() || attese_.front().tipo != Tipo::Input) {
    ADD_FAILURE() << "unexpected input box: " << mostra(prompt);
    return std::nullopt;
  }
  const Attesa a = attese_.front();
  attese_.pop_front();
  EXPECT_EQ(mostra(a.testo), mostra(prompt));
  EXPECT_EQ(mostra(a.titolo), mostra(titolo)) << mostra(prompt);
  // The proposed text is compared only when the script gives one; nullopt accepts whatever the
  // program proposes.
  if (a.predefinito) {
    EXPECT_EQ(mostra(*a.predefinito), mostra(predefinito)) << mostra(prompt);
  }
  return a.testoRisposta;
}

std::optional<QString> DialoghiFinti::scegliProgramma(const QString& file) {
  visti.append(QStringLiteral("programma|%1").arg(file));
  if (attese_.empty() || attese_.front().tipo != Tipo::Programma) {
    ADD_FAILURE() << "unexpected program choice for " << mostra(file);
    return std::nullopt;
  }
  const Attesa a = attese_.front();
  attese_.pop_front();
  EXPECT_EQ(mostra(a.testo), mostra(file));
  return a.testoRisposta;
}
