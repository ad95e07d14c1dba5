// The single-copy lock: a lock left by a copy that is gone, or that names no process, does not bar
// the program for good; a copy that really runs is still refused.
#include <gtest/gtest.h>
#include <sys/file.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <vector>

#include "platform/copia_unica.h"
#include "support/processo_figlio.h"

namespace {
const QString kProgramma = QStringLiteral("/opt/pesce/descrizioni");

// Another copy of the program in a process of its own, holding the lock until it is killed.
class AltraCopia {
 public:
  explicit AltraCopia(const QString& cartella) {
    int tubo[2];
    if (pipe(tubo) != 0) return;
    std::fflush(stdout);
    std::fflush(stderr);
    pid_ = fork();
    if (pid_ == 0) {
      ::close(tubo[0]);
      CopiaUnica copia(kProgramma, cartella);
      const char preso = copia.acquisisci() ? 's' : 'n';
      if (::write(tubo[1], &preso, 1) != 1) _exit(1);
      for (;;) pause();
    }
    ::close(tubo[1]);
    char risposta = 0;
    if (::read(tubo[0], &risposta, 1) == 1) preso = risposta == 's';
    ::close(tubo[0]);
  }
  ~AltraCopia() { uccidi(); }
  // As a crash or the task manager would end it: no chance to remove its lock.
  void uccidi() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int stato = 0;
    while (waitpid(pid_, &stato, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
  }
  bool preso = false;

 private:
  pid_t pid_ = -1;
};

TEST(CopiaUnica, CopiaCheGiraRifiutataFinoAllaSuaFine) {
  QTemporaryDir blocchi;
  AltraCopia altra(blocchi.path());
  ASSERT_TRUE(altra.preso);
  CopiaUnica questa(kProgramma, blocchi.path());
  EXPECT_FALSE(questa.acquisisci());
  EXPECT_FALSE(questa.acquisisci());
  altra.uccidi();
  // Its lock names a process that is gone.
  EXPECT_TRUE(QFile::exists(questa.file()));
  EXPECT_TRUE(questa.acquisisci());
}

// What a copy killed while it wrote its lock leaves, or a lock spoilt otherwise: no process in it.
TEST(CopiaUnica, BloccoSenzaProcessoRipreso) {
  const QByteArray contenuti[] = {"", "\n", "\n\n\n", "niente\n", "0\ndescrizioni\n", "-5\n"};
  for (const QByteArray& contenuto : contenuti) {
    SCOPED_TRACE(contenuto.toStdString());
    QTemporaryDir blocchi;
    CopiaUnica questa(kProgramma, blocchi.path());
    {
      QFile f(questa.file());
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(contenuto);
    }
    EXPECT_TRUE(questa.acquisisci());
    // Taken for real: the next copy is refused.
    CopiaUnica seconda(kProgramma, blocchi.path());
    EXPECT_FALSE(seconda.acquisisci());
    questa.rilascia();
    EXPECT_TRUE(seconda.acquisisci());
  }
}

// A copy that has just made its lock and not yet written it holds the file's system lock:
// the empty lock is its, and stays.
TEST(CopiaUnica, BloccoVuotoDiUnaCopiaCheLoStaScrivendoResta) {
  QTemporaryDir blocchi;
  CopiaUnica questa(kProgramma, blocchi.path());
  QFile f(questa.file());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(::flock(static_cast<int>(f.handle()), LOCK_EX | LOCK_NB), 0);
  EXPECT_FALSE(questa.acquisisci());
  EXPECT_TRUE(QFile::exists(questa.file()));
  f.close();
  EXPECT_TRUE(questa.acquisisci());
}

// When the guard beside the lock cannot be made, an empty lock is left alone (its removal could
// then hit another copy's fresh lock); a lock whose process is gone is still taken over.
TEST(CopiaUnica, SenzaGuardiaBloccoVuotoRestaQuelloDiUnaCopiaFinitaNo) {
  QTemporaryDir blocchi;
  CopiaUnica questa(kProgramma, blocchi.path());
  ASSERT_TRUE(QFile::link(blocchi.filePath("manca/guardia"), questa.file() + ".guardia"));
  {
    QFile f(questa.file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  EXPECT_FALSE(questa.acquisisci());
  EXPECT_TRUE(QFile::exists(questa.file()));
  ASSERT_TRUE(QFile::remove(questa.file()));
  AltraCopia altra(blocchi.path());
  ASSERT_TRUE(altra.preso);
  altra.uccidi();
  EXPECT_TRUE(questa.acquisisci());
}

// Copies started at one moment, each trying for the lock once they are all ready; every copy
// that gets it keeps it until all have tried. Gives how many got it.
int CopieCheLoPrendonoInsieme(const QString& cartella, int copie) {
  int via[2], esiti[2], fine[2];
  if (pipe(via) != 0 || pipe(esiti) != 0 || pipe(fine) != 0) return -1;
  std::fflush(stdout);
  std::fflush(stderr);
  std::vector<pid_t> figli;
  for (int i = 0; i < copie; ++i) {
    const pid_t pid = fork();
    if (pid == 0) {
      ::close(via[1]);
      ::close(esiti[0]);
      ::close(fine[1]);
      CopiaUnica copia(kProgramma, cartella);
      char c;
      if (::read(via[0], &c, 1) != 0) _exit(1);  // the start: the other end closes
      const char esito = copia.acquisisci() ? 's' : 'n';
      if (::write(esiti[1], &esito, 1) != 1) _exit(1);
      (void)!::read(fine[0], &c, 1);
      _exit(0);
    }
    if (pid > 0) figli.push_back(pid);
  }
  ::close(via[0]);
  ::close(esiti[1]);
  ::close(fine[0]);
  ::close(via[1]);
  int prese = 0, viste = 0;
  char esito;
  while (viste < copie && ::read(esiti[0], &esito, 1) == 1) {
    ++viste;
    if (esito == 's') ++prese;
  }
  ::close(fine[1]);
  ::close(esiti[0]);
  for (const pid_t pid : figli) {
    int stato = 0;
    while (waitpid(pid, &stato, 0) < 0 && errno == EINTR) {
    }
  }
  return viste == copie ? prese : -1;
}

// Several copies started at once over a lock that names no process: one runs, the others are
// refused, however their takeovers interleave.
TEST(CopiaUnica, AvviiSimultaneiSuBloccoVuotoUnaSolaCopia) {
  for (int giro = 0; giro < 150; ++giro) {
    QTemporaryDir blocchi;
    {
      QFile f(CopiaUnica(kProgramma, blocchi.path()).file());
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(CopieCheLoPrendonoInsieme(blocchi.path(), 8), 1) << "giro " << giro;
  }
}

// The same program file reached through a linked folder or a linked file is the same program.
TEST(CopiaUnica, StessoProgrammaPerUnCollegamentoRifiutato) {
  QTemporaryDir blocchi, radice;
  const QDir r(radice.path());
  ASSERT_TRUE(r.mkdir("vera"));
  {
    QFile programma(r.filePath("vera/descrizioni"));
    ASSERT_TRUE(programma.open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(QFile::link(r.filePath("vera"), r.filePath("via")));
  ASSERT_TRUE(QFile::link(r.filePath("vera/descrizioni"), r.filePath("collegato")));
  CopiaUnica prima(r.filePath("vera/descrizioni"), blocchi.path());
  ASSERT_TRUE(prima.acquisisci());
  for (const char* percorso : {"via/descrizioni", "collegato", "via/../vera/./descrizioni"}) {
    SCOPED_TRACE(percorso);
    CopiaUnica seconda(r.filePath(percorso), blocchi.path());
    EXPECT_FALSE(seconda.acquisisci());
  }
  prima.rilascia();
  CopiaUnica perIlCollegamento(r.filePath("via/descrizioni"), blocchi.path());
  EXPECT_TRUE(perIlCollegamento.acquisisci());
}
}  // namespace
