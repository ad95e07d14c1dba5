// The single-copy lock: a lock left by a copy that is gone, or that names no process, does not bar
// the program for good; a copy that really runs is still refused.
#include <gtest/gtest.h>
#include <sys/file.h>

#include <QFile>
#include <QTemporaryDir>
#include <csignal>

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
}  // namespace
