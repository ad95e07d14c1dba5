#include "platform/apertura_file.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {
QString esegui(const QString& programma, const QStringList& argomenti) {
  QProcess p;
  p.start(programma, argomenti);
  if (!p.waitForFinished(5000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return {};
  return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}
}  // namespace

ApertureFile::Esito ApertureFileSistema::apri(const QString& percorso) {
  const QFileInfo info(percorso);
  if (!info.exists()) return Esito::Mancante;
  if (!info.isReadable()) return Esito::Errore;
  const QString xdgOpen = QStandardPaths::findExecutable("xdg-open");
  const QString xdgMime = QStandardPaths::findExecutable("xdg-mime");
  if (xdgOpen.isEmpty() || xdgMime.isEmpty()) return Esito::NessunProgramma;
  const QString tipo = esegui(xdgMime, {"query", "filetype", info.absoluteFilePath()});
  if (tipo.isEmpty() || esegui(xdgMime, {"query", "default", tipo}).isEmpty())
    return Esito::NessunProgramma;
  return QProcess::startDetached(xdgOpen, {info.absoluteFilePath()}) ? Esito::Aperto
                                                                      : Esito::Errore;
}

bool ApertureFileSistema::avvia(const QString& programma, const QString& percorso) {
  if (programma.isEmpty()) return false;
  return QProcess::startDetached(programma, {percorso});
}
