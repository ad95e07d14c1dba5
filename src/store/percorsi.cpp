/*
 * Builds and splits path texts with "/" as the separator, tells whether a file is there, and hands
 * files to the programs that open them. Nothing here keeps state: results go back to the caller,
 * and what the user must be told goes through the Dialoghi object passed in. ApriConProgramma
 * takes its folder from CartellaFile.
 */
#include "store/percorsi.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include "platform/apertura_file.h"
#include "platform/dialoghi.h"

QString UnisciPercorso(const QString& cartella, const QString& nome) {
  if (cartella.endsWith(u'/')) return cartella + nome;
  return cartella + u'/' + nome;
}

QString CartellaFile(const QString& percorso) {
  const qsizetype i = percorso.lastIndexOf(u'/');
  if (i <= 0) return {};
  return percorso.left(i);
}

QString TogliEstensione(const QString& testo) {
  if (testo.size() < 4) return {};
  // The cut goes by count and not by the dot: "a.txt" gives "a", but "a.html" gives "a.".
  return testo.left(testo.size() - 4);
}

bool EsisteFile(const QString& percorso) {
  if (percorso.isEmpty()) return false;
  const QFileInfo info(percorso);
  // Wildcards count in the last part of the path only; the folder before it is taken literally.
  const bool jolly = info.fileName().contains(u'*') || info.fileName().contains(u'?');
  if (!jolly) return info.isFile() && !info.isHidden();
  // Hidden files and folders are left out, as the search for ordinary files does.
  const QDir cartella = info.dir();
  if (!cartella.exists()) return false;
  return !cartella.entryList({info.fileName()}, QDir::Files).isEmpty();
}

QString CartellaWindows() {
  const QStringList cartelle = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
  // The locations run from the user's own folder to the shared ones, hence the last.
  QString c = cartelle.isEmpty() ? QStringLiteral("/usr/share") : cartelle.last();
  if (!c.endsWith(u'/')) c += u'/';
  return c;
}

QString SeparatoreDecimale() {
  const QString testo = QLocale().toString(1.1, 'f', 1);
  return testo.size() >= 2 ? testo.mid(1, 1) : QStringLiteral(".");
}

int ApriConProgramma(ApertureFile& aperture, Dialoghi& dialoghi, const QString& percorso,
                     QString& cartella) {
  // Set before the attempt, so the caller has the folder after a failure too; for "/a.txt" it is
  // "/".
  cartella = CartellaFile(percorso) + u'/';
  switch (aperture.apri(percorso)) {
    case ApertureFile::Esito::Aperto:
      return 0;
    case ApertureFile::Esito::NessunProgramma:
      // The result stays 1 even when the user picks a program and it is started.
      if (const auto programma = dialoghi.scegliProgramma(percorso))
        aperture.avvia(*programma, percorso);
      return 1;
    case ApertureFile::Esito::Mancante:
    case ApertureFile::Esito::Errore:
      dialoghi.messaggio(QStringLiteral("Impossibile trovare o lanciare il programma associato .... "),
                         Dialoghi::Icona::Esclamazione, Dialoghi::Pulsanti::Ok);
      return 1;
  }
  return 1;
}

void AvvisaScritturaFallita(Dialoghi& dialoghi, const QString& percorso) {
  dialoghi.messaggio(QStringLiteral("Impossibile scrivere il file:\r\n") + percorso,
                     Dialoghi::Icona::Esclamazione, Dialoghi::Pulsanti::Ok);
}
