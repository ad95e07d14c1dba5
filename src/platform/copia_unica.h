#pragma once
#include <QString>
#include <memory>

class QLockFile;

// One running copy per program file, however its folder is reached: copies of the program in
// other folders run.
class CopiaUnica {
 public:
  // `cartellaBlocchi` is where the lock files live (the temporary folder by default).
  explicit CopiaUnica(const QString& percorsoProgramma, const QString& cartellaBlocchi = {});
  ~CopiaUnica();
  // True when this is the only copy; the lock is then held until `rilascia` or destruction.
  bool acquisisci();
  void rilascia();
  // The lock file.
  QString file() const;

 private:
  std::unique_ptr<QLockFile> blocco_;
};
