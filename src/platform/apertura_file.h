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

// xdg-mime / xdg-open from xdg-utils.
class ApertureFileSistema : public ApertureFile {
 public:
  Esito apri(const QString& percorso) override;
  bool avvia(const QString& programma, const QString& percorso) override;
};
