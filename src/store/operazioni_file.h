#pragma once
#include <sys/types.h>

#include <QString>
#include <cstddef>
#include <functional>

// The system steps a save is made of, in one table that tests replace to make a step fail as a
// full disk, a failing device, a folder that takes no new file or a kill half way would. Each
// returns what the system call does.
struct OperazioniFile {
  // open(2) of a new file that must not exist yet (O_CREAT | O_EXCL, mode 0666 less the umask),
  // for writing: the descriptor, or -1 with errno.
  std::function<int(const QString& percorso)> crea;
  // write(2): bytes written, or -1 with errno.
  std::function<ssize_t(int fd, const char* dati, std::size_t n)> scrivi;
  // fdatasync(2) of the file written: 0, or -1 with errno.
  std::function<int(int fd)> sincronizza;
  // ftruncate(2) of a file written in place to its new length: 0, or -1 with errno.
  std::function<int(int fd, off_t lunghezza)> tronca;
  // rename(2) of the new file over the old one: 0, or -1 with errno.
  std::function<int(const QString& da, const QString& a)> rinomina;
  // fsync(2) of the folder after the rename, so the new name survives a power cut: 0 or -1.
  std::function<int(const QString& cartella)> sincronizzaCartella;
  // Removes a file; false when it is still there.
  std::function<bool(const QString& percorso)> cancella;
};

// The operations of the system itself.
OperazioniFile OperazioniDiSistema();
// The table every save uses; the system's unless a test put its own.
OperazioniFile& OperazioniInUso();

// Removes a file through the table in use.
bool CancellaFile(const QString& percorso);
