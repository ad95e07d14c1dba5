#pragma once
// Ways to make a save fail for real or on purpose: the save's system steps replaced for one test,
// a limit on file sizes (writes past it fail as on a full disk), a small file system to fill up
// when run as root.
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QString>
#include <cerrno>
#include <csignal>

#include "store/operazioni_file.h"
#include "support/processo_figlio.h"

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

// Half of the first write goes to the disk, then the disk is full.
inline void ScritturaAMeta(OperazioniFile& op) {
  op.scrivi = [volte = 0](int fd, const char* dati, std::size_t n) mutable {
    return volte++ == 0 ? ::write(fd, dati, n / 2) : Fallisce(ENOSPC);
  };
}

// The rename onto `percorso` fails (EIO): that file's save fails, every other one is made.
inline void RinominaFallisceSu(OperazioniFile& op, const QString& percorso) {
  op.rinomina = [percorso, vera = op.rinomina](const QString& da, const QString& a) {
    return a == percorso ? static_cast<int>(Fallisce(EIO)) : vera(da, a);
  };
}

// The folder takes no new file (EACCES), as one its user may not write to; a file already in
// it may still be written.
inline void CartellaSenzaNuoviFile(OperazioniFile& op) {
  op.crea = [](const QString&) { return static_cast<int>(Fallisce(EACCES)); };
}

// The process is killed half way through its first write, as by a power cut or the task manager.
inline void UccisoAMetaScrittura(OperazioniFile& op) {
  op.scrivi = [](int fd, const char* dati, std::size_t n) {
    [[maybe_unused]] const ssize_t scritti = ::write(fd, dati, n / 2);
    std::raise(SIGKILL);
    return Fallisce(EIO);
  };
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
