/*
 * Shows the program's messages, text prompts and program choice as modal Qt dialogs and turns each
 * outcome into the values `Dialoghi` declares. Each method holds a `PuntatoreNormale` while its
 * dialog runs, so an hourglass set for busy work gives way to the arrow and comes back afterwards.
 * Dismissing a dialog is an ordinary answer here, not an error.
 */
#include "platform/dialoghi_qt.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

#include "platform/finestra_utili.h"

namespace {
QString titoloDi(const QString& titolo) {
  return titolo.isEmpty() ? QCoreApplication::applicationName() : titolo;
}
// Works on its own copy, so the caller's text keeps its CR LF. A lone CR or LF passes unchanged.
QString perSchermo(QString testo) { return testo.replace("\r\n", "\n"); }
}  // namespace

Dialoghi::Risposta DialoghiQt::messaggio(const QString& testo, Icona icona, Pulsanti pulsanti,
                                         const QString& titolo) {
  QMessageBox box;
  box.setWindowTitle(titoloDi(titolo));
  box.setText(perSchermo(testo));
  // Left to itself Qt guesses the format, and a text holding tags could be shown as rich text.
  box.setTextFormat(Qt::PlainText);
  switch (icona) {
    case Icona::Nessuna: box.setIcon(QMessageBox::NoIcon); break;
    case Icona::Informazione: box.setIcon(QMessageBox::Information); break;
    case Icona::Esclamazione: box.setIcon(QMessageBox::Warning); break;
    case Icona::Domanda: box.setIcon(QMessageBox::Question); break;
    case Icona::Critico: box.setIcon(QMessageBox::Critical); break;
  }
  switch (pulsanti) {
    case Pulsanti::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Pulsanti::OkAnnulla: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Pulsanti::SiNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Pulsanti::SiNoAnnulla:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  // It needs a name: a temporary would be destroyed, and the hourglass back, before the box opens.
  const PuntatoreNormale freccia;
  switch (box.exec()) {
    case QMessageBox::Ok: return Risposta::Ok;
    case QMessageBox::Yes: return Risposta::Si;
    case QMessageBox::No: return Risposta::No;
    default:
      // Esc or the close box: the last button of the box, as Cancel or No would be.
      if (pulsanti == Pulsanti::Ok) return Risposta::Ok;
      if (pulsanti == Pulsanti::SiNo) return Risposta::No;
      return Risposta::Annulla;
  }
}

std::optional<QString> DialoghiQt::inputBox(const QString& prompt, const QString& titolo,
                                            const QString& predefinito) {
  bool ok = false;
  const PuntatoreNormale freccia;
  const QString testo = QInputDialog::getText(nullptr, titoloDi(titolo), perSchermo(prompt),
                                              QLineEdit::Normal, predefinito, &ok);
  // An empty text confirmed with OK is returned as an empty string; only `ok` tells it from
  // Cancel.
  if (!ok) return std::nullopt;
  return testo;
}

std::optional<QString> DialoghiQt::scegliProgramma(const QString& file) {
  const PuntatoreNormale freccia;
  const QString programma = QFileDialog::getOpenFileName(
      nullptr, "Scegliere il programma per aprire " + QFileInfo(file).fileName(), "/usr/bin");
  if (programma.isEmpty()) return std::nullopt;
  return programma;
}
