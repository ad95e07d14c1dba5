#pragma once
// Ways to make a save fail for real or on purpose: the save's system steps replaced for one test,
// a limit on file sizes (writes past it fail as on a full disk), a full small file system when run
// as root, and a child process to kill or to run as another user.
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QString>
#include <cerrno>
#include <csignal>
#include <functional>

#include "store/operazioni_file.h"

// The table of system steps for one test; the system's own are put back after it.
class GuastiFile {
 public:
  ~GuastiFile() { OperazioniInUso() = OperazioniDiSistema(); }
  OperazioniFile& op = OperazioniInUso();
};

// A system call that fails with `errore`.
inline ssize_t Fallisce(int errore) {
  errno = errore;
  return -1;
}

// Writes past `byte` from the start of any file fail (EFBIG), as on a disk that is full.
class LimiteFile {
 public:
  explicit LimiteFile(rlim_t byte) {
    getrlimit(RLIMIT_FSIZE, &prima_);
    segnale_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit r = prima_;
    r.rlim_cur = byte;
    setrlimit(RLIMIT_FSIZE, &r);
  }
  ~LimiteFile() {
    setrlimit(RLIMIT_FSIZE, &prima_);
    std::signal(SIGXFSZ, segnale_);
  }

 private:
  rlimit prima_{};
  void (*segnale_)(int) = nullptr;
};

// A small tmpfs mounted on `cartella` (root only); `montato` tells whether it could be.
class DiscoPiccolo {
 public:
  DiscoPiccolo(const QString& cartella, const char* dimensione) : cartella_(cartella) {
    QDir().mkpath(cartella);
    const QByteArray opzioni = QByteArray("size=") + dimensione;
    montato = geteuid() == 0 && ::mount("tmpfs", cartella.toLocal8Bit().constData(), "tmpfs", 0,
                                        opzioni.constData()) == 0;
  }
  ~DiscoPiccolo() {
    if (montato) ::umount2(cartella_.toLocal8Bit().constData(), MNT_DETACH);
  }
  bool montato = false;

 private:
  QString cartella_;
};

// Runs `corpo` in a child process and gives its wait status; the child leaves with what `corpo`
// returns, without running any destructor.
inline int InUnFiglio(const std::function<int()>& corpo) {
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t figlio = fork();
  if (figlio == 0) _exit(corpo());
  int stato = 0;
  while (waitpid(figlio, &stato, 0) < 0 && errno == EINTR) {
  }
  return stato;
}
