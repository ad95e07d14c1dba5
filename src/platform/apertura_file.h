#pragma once
#include <QString>
#include <QStringList>

// Opening a file with the program the desktop associates with its type. Behind an interface
// so that tests stand in for the system.
class ApertureFile {
 public:
  enum class Esito { Aperto, NessunProgramma, Mancante, Errore };
  virtual ~ApertureFile() = default;
  virtual Esito apri(const QString& percorso) = 0;
  // Starts `programma` with the file as its one argument (no shell). False when it cannot start.
  virtual bool avvia(const QString& programma, const QString& percorso) = 0;
};

// xdg-mime / xdg-open from xdg-utils. While they run, the windows keep repainting and the
// user's input waits; an xdg-open that ends with a failure gives `Errore`. On a desktop
// without its own opener xdg-open waits for the program it started, so one still running
// after `attesaApertura` milliseconds has opened the file.
class ApertureFileSistema : public ApertureFile {
 public:
  explicit ApertureFileSistema(int attesaApertura = 2000) : attesaApertura_(attesaApertura) {}
  Esito apri(const QString& percorso) override;
  bool avvia(const QString& programma, const QString& percorso) override;

 private:
  int attesaApertura_;
};
