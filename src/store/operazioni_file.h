#pragma once
#include <sys/types.h>

#include <QString>
#include <cstddef>
#include <functional>

class QSaveFile;

// The system steps a save is made of, in one table that tests replace to make a step fail as a
// full disk, a failing device or a kill half way would. Each returns what the system call does.
struct OperazioniFile {
  // write(2): bytes written, or -1 with errno.
  std::function<ssize_t(int fd, const char* dati, std::size_t n)> scrivi;
  // fdatasync(2) of the new file: 0, or -1 with errno.
  std::function<int(int fd)> sincronizza;
  // Puts the new file in place (QSaveFile::commit: the rename); false when it did not.
  std::function<bool(QSaveFile& file)> conferma;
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
