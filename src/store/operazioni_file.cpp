/*
 * Wraps the system calls of a save in a table of lambdas and keeps one shared copy, which
 * ScriviFileIntero and CancellaFile go through.
 */
#include "store/operazioni_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdio>

namespace {
int senzaInterruzioni(int (*chiamata)(int), int fd) {
  int r;
  // errno is looked at only after a failed call, because a successful one may leave an older value
  // in it.
  do r = chiamata(fd);
  while (r != 0 && errno == EINTR);
  // A file system that cannot sync says so with EINVAL: nothing more can be done there.
  return r != 0 && errno == EINVAL ? 0 : r;
}
}  // namespace

// Builds a fresh table at each call, so rimettiIVecchi reaches the real system even while the
// shared table has a replaced entry.
OperazioniFile OperazioniDiSistema() {
  OperazioniFile op;
  op.crea = [](const QString& percorso) {
    return ::open(QFile::encodeName(percorso).constData(),
                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  };
  // Short counts and EINTR go back as they are: scriviTutto loops over both.
  op.scrivi = [](int fd, const char* dati, std::size_t n) { return ::write(fd, dati, n); };
  op.sincronizza = [](int fd) { return senzaInterruzioni(::fdatasync, fd); };
  op.tronca = [](int fd, off_t lunghezza) {
    int r;
    // Unlike the syncs, EINVAL stays a failure here.
    do r = ::ftruncate(fd, lunghezza);
    while (r != 0 && errno == EINTR);
    return r;
  };
  op.rinomina = [](const QString& da, const QString& a) {
    return std::rename(QFile::encodeName(da).constData(), QFile::encodeName(a).constData());
  };
  op.sincronizzaCartella = [](const QString& cartella) {
    const int fd =
        ::open(QFile::encodeName(cartella).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened for reading cannot be synced either.
    if (fd < 0) return 0;
    const int r = senzaInterruzioni(::fsync, fd);
    ::close(fd);
    return r;
  };
  op.cancella = [](const QString& percorso) { return QFile::remove(percorso); };
  return op;
}

OperazioniFile& OperazioniInUso() {
  // Built on first use and returned by reference, so an entry assigned through it holds for later
  // callers.
  static OperazioniFile inUso = OperazioniDiSistema();
  return inUso;
}

bool CancellaFile(const QString& percorso) { return OperazioniInUso().cancella(percorso); }
