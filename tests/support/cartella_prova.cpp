/*
 * Gives a test its own temporary folder, with a Programma whose list paths lie in it, and moves
 * raw bytes in and out. The members take names relative to that folder, while LeggiByte takes a
 * whole path.
 */
#include "support/cartella_prova.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

CartellaProva::CartellaProva() {
  const QString c = dir.path();
  prog.CartellaProgramma = c;
  prog.NomeProgramma = QStringLiteral("descrizioni");
  prog.FileListaCommissionario = c + "/_2020_Descri32.txt";
  prog.FileListaGruvo = c + "/_2020_Descri32_Gruvo.txt";
  prog.CartellaErrori = c + "/Liste_errori";
  prog.CartellaWin = QStringLiteral("/usr/share/");
}

QString CartellaProva::percorso(const QString& nome) const { return dir.path() + "/" + nome; }

void CartellaProva::scrivi(const QString& nome, const QByteArray& byte) const {
  const QString p = percorso(nome);
  // QFile does not create folders, so a name with a subfolder needs its parents made first.
  QDir().mkpath(QFileInfo(p).path());
  QFile f(p);
  if (f.open(QIODevice::WriteOnly)) f.write(byte);
}

QByteArray LeggiByte(const QString& percorso) {
  QFile f(percorso);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QByteArray CartellaProva::leggi(const QString& nome) const { return LeggiByte(percorso(nome)); }

bool CartellaProva::esiste(const QString& nome) const { return QFileInfo::exists(percorso(nome)); }
