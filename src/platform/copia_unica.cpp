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

bool CopiaUnica::acquisisci() { return blocco_->isLocked() || blocco_->tryLock(0); }

void CopiaUnica::rilascia() { blocco_->unlock(); }
