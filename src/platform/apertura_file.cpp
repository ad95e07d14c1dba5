#include "platform/apertura_file.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <memory>

namespace {
constexpr int kAttesaDomanda = 5000;  // ms for one xdg-mime query

// Runs the event loop, user input held back, until `p` ends or `ms` pass. True once it ended.
bool attendiFine(QProcess& p, int ms) {
  if (p.state() == QProcess::NotRunning) return true;
  QEventLoop ciclo;
  QTimer scadenza;
  scadenza.setSingleShot(true);
  QObject::connect(&p, &QProcess::finished, &ciclo, &QEventLoop::quit);
  QObject::connect(&p, &QProcess::errorOccurred, &ciclo, &QEventLoop::quit);
  QObject::connect(&scadenza, &QTimer::timeout, &ciclo, &QEventLoop::quit);
  scadenza.start(ms);
  // Ended between the check and the connections: no signal would come.
  if (p.state() != QProcess::NotRunning) ciclo.exec(QEventLoop::ExcludeUserInputEvents);
  return p.state() == QProcess::NotRunning;
}

bool riuscito(const QProcess& p) {
  return p.error() == QProcess::UnknownError && p.exitStatus() == QProcess::NormalExit &&
         p.exitCode() == 0;
}

QString domanda(const QString& programma, const QStringList& argomenti) {
  QProcess p;
  p.setStandardInputFile(QProcess::nullDevice());
  p.start(programma, argomenti);
  if (!attendiFine(p, kAttesaDomanda)) {
    p.kill();
    p.waitForFinished(1000);
    return {};
  }
  if (!riuscito(p)) return {};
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
  const QString tipo = domanda(xdgMime, {"query", "filetype", info.absoluteFilePath()});
  if (tipo.isEmpty() || domanda(xdgMime, {"query", "default", tipo}).isEmpty())
    return Esito::NessunProgramma;

  // No pipes: the opener may outlive this program.
  auto apertura = std::make_unique<QProcess>();
  apertura->setStandardInputFile(QProcess::nullDevice());
  apertura->setStandardOutputFile(QProcess::nullDevice());
  apertura->setStandardErrorFile(QProcess::nullDevice());
  apertura->start(xdgOpen, {info.absoluteFilePath()});
  if (attendiFine(*apertura, attesaApertura_))
    return riuscito(*apertura) ? Esito::Aperto : Esito::Errore;
  // Still running: it goes on alone and is freed when it ends.
  QProcess* daSola = apertura.release();
  QObject::connect(daSola, &QProcess::finished, daSola, &QObject::deleteLater);
  return Esito::Aperto;
}

bool ApertureFileSistema::avvia(const QString& programma, const QString& percorso) {
  if (programma.isEmpty()) return false;
  return QProcess::startDetached(programma, {percorso});
}
