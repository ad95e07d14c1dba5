#include "platform/copia_unica.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace {
QString percorsoBlocco(const QString& programma, const QString& cartella) {
  const QString assoluto = QFileInfo(programma).absoluteFilePath();
  const QByteArray hash =
      QCryptographicHash::hash(assoluto.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
  const QString dir = cartella.isEmpty() ? QDir::tempPath() : cartella;
  return dir + "/descrizioni-" + QString::fromLatin1(hash) + ".lock";
}
}  // namespace

CopiaUnica::CopiaUnica(const QString& percorsoProgramma, const QString& cartellaBlocchi)
    : blocco_(std::make_unique<QLockFile>(percorsoBlocco(percorsoProgramma, cartellaBlocchi))) {
  // A lock is stale only when its owner is gone, never by age.
  blocco_->setStaleLockTime(0);
}

CopiaUnica::~CopiaUnica() = default;

bool CopiaUnica::acquisisci() {
  if (blocco_->isLocked() || blocco_->tryLock(0)) return true;
  // A lock whose process is gone is taken over by tryLock itself. One that names no process (a
  // copy killed while it wrote it leaves it empty) never counts as stale with no stale time, and
  // would bar every later start: it is taken over too, unless a running copy still holds it
  // (its owner keeps a system lock on the file, and then the removal fails).
  if (blocco_->error() != QLockFile::LockFailedError ||
      blocco_->getLockInfo(nullptr, nullptr, nullptr))
    return false;
  return blocco_->removeStaleLockFile() && blocco_->tryLock(0);
}

QString CopiaUnica::file() const { return blocco_->fileName(); }

void CopiaUnica::rilascia() { blocco_->unlock(); }
