#include "platform/copia_unica.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <cerrno>

namespace {
QString percorsoBlocco(const QString& programma, const QString& cartella) {
  // The file itself, however it is reached: a linked folder leads to the same lists.
  const QFileInfo info(programma);
  QString percorso = info.canonicalFilePath();
  if (percorso.isEmpty()) percorso = info.absoluteFilePath();
  const QByteArray hash =
      QCryptographicHash::hash(percorso.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
  const QString dir = cartella.isEmpty() ? QDir::tempPath() : cartella;
  return dir + "/descrizioni-" + QString::fromLatin1(hash) + ".lock";
}

// A system lock on a file beside the lock, never removed, held while a copy tries for the lock:
// the removal of an empty lock by name and the making of a fresh one are then never interleaved
// between copies. The system drops it with the process, however that ends.
class Guardia {
 public:
  explicit Guardia(const QString& file) {
    const QByteArray nome = QFile::encodeName(file);
    // Opened first without creating: a sticky shared folder refuses O_CREAT on another user's file.
    fd_ = ::open(nome.constData(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0 && errno == ENOENT)
      fd_ = ::open(nome.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0)
      if (errno != EINTR) {
        ::close(fd_);
        fd_ = -1;
        return;
      }
  }
  ~Guardia() {
    if (fd_ >= 0) ::close(fd_);
  }
  Guardia(const Guardia&) = delete;
  Guardia& operator=(const Guardia&) = delete;
  bool tenuta() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};
}  // namespace

CopiaUnica::CopiaUnica(const QString& percorsoProgramma, const QString& cartellaBlocchi)
    : blocco_(std::make_unique<QLockFile>(percorsoBlocco(percorsoProgramma, cartellaBlocchi))) {
  // A lock is stale only when its owner is gone, never by age.
  blocco_->setStaleLockTime(0);
}

CopiaUnica::~CopiaUnica() = default;

bool CopiaUnica::acquisisci() {
  if (blocco_->isLocked()) return true;
  const Guardia guardia(blocco_->fileName() + QStringLiteral(".guardia"));
  if (blocco_->tryLock(0)) return true;
  // A lock whose process is gone is taken over by tryLock itself. One that names no process (a
  // copy killed while it wrote it leaves it empty) never counts as stale with no stale time, and
  // would bar every later start: it is taken over too, unless a running copy still holds it
  // (its owner keeps a system lock on the file, and then the removal fails). Only under the
  // guard: without it, another copy's fresh lock could be the file removed.
  if (!guardia.tenuta() || blocco_->error() != QLockFile::LockFailedError ||
      blocco_->getLockInfo(nullptr, nullptr, nullptr))
    return false;
  return blocco_->removeStaleLockFile() && blocco_->tryLock(0);
}

QString CopiaUnica::file() const { return blocco_->fileName(); }

void CopiaUnica::rilascia() { blocco_->unlock(); }
