// Saves that meet a full disk, a failing step, a kill half way or a folder that takes no new
// file: each either completes or leaves the old file whole, and says when it failed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "aiuti_store.h"
#include "platform/dialoghi.h"
#include "store/lista_file.h"
#include "support/cartella_prova.h"
#include "support/dialoghi_finti.h"
#include "support/guasti_file.h"

namespace {
using I = Dialoghi::Icona;
using P = Dialoghi::Pulsanti;

const QString kAgente = QStringLiteral("_2020_Descri32.txt");
const QByteArray kVecchio =
    "10\tOrata (Sparus aurata)\tSparus aurata\tPesci\tGruvo\tOrata\t99999\tSBG\r\n"
    "4\tCozza (Mytilus)\tMytilus\tMolluschi bivalvi\tGruvo\tCozza\t99999\tMUS\r\n";

// A list of `n` records of about 75 bytes a line.
ListaSpecie listaDiVoci(int n) {
  ListaSpecie l;
  for (int r = 1; r <= n; ++r)
    l.aggiungi(voceDi(
        {"10", QStringLiteral("Pesce numero %1 (Piscis exemplaris)").arg(r, 5, 10, QChar(u'0')),
         "Piscis exemplaris", "Pesci", "Gruvo", "Pesce", "99999",
         QStringLiteral("P%1").arg(r, 2, 10, QChar(u'0'))}));
  return l;
}

// Below 16 KiB a whole list fits in Qt's write buffer; above, it is written at once.
struct Dimensione {
  const char* nome;
  int voci;
};
const Dimensione kDimensioni[] = {{"piccola", 180}, {"grande", 3000}};
void PrintTo(const Dimensione& d, std::ostream* os) { *os << d.nome; }

QStringList fileIn(const QString& cartella) {
  return QDir(cartella).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// ScriviLista with the failure message expected; true when it said it failed.
bool salvaAttendendoIlFallimento(Programma& prog) {
  DialoghiFinti d;
  d.attendiMessaggio("Impossibile scrivere il file:\r\n" + prog.FileListaCommissionario,
                     I::Esclamazione, P::Ok);
  const bool ok = ScriviLista(prog, d);
  d.verificaFinito();
  return !ok;
}

// What goes to standard error through qWarning while it lives.
class AvvisiRaccolti {
 public:
  AvvisiRaccolti() {
    testi().clear();
    prima_ = qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& t) {
      if (tipo == QtWarningMsg) testi().append(t);
    });
  }
  ~AvvisiRaccolti() { qInstallMessageHandler(prima_); }
  static QStringList& testi() {
    static QStringList t;
    return t;
  }

 private:
  QtMessageHandler prima_ = nullptr;
};

struct stat statDi(const QString& percorso) {
  struct stat s {};
  ::stat(percorso.toLocal8Bit().constData(), &s);
  return s;
}
// The inode of a file: the same one after a save written in place, another after a rename.
ino_t inode(const QString& percorso) { return statDi(percorso).st_ino; }
mode_t permessi(const QString& percorso) { return statDi(percorso).st_mode & 07777; }

// The save's road: through its temporary file and the rename, or in place over the old bytes
// when the folder takes no new file.
enum class Strada { Rinomina, SulPosto };
const char* nomeDi(Strada s) { return s == Strada::Rinomina ? "rinomina" : "sul_posto"; }
void PrintTo(Strada s, std::ostream* os) { *os << nomeDi(s); }

// A disk that fills up: the size limit of files (any user) or a full tmpfs (root only).
enum class Pieno { Limite, Tmpfs };
void PrintTo(Pieno p, std::ostream* os) { *os << (p == Pieno::Limite ? "limite" : "tmpfs"); }

class DiscoPieno : public ::testing::TestWithParam<std::tuple<Pieno, Dimensione, Strada>> {};

TEST_P(DiscoPieno, FallisceEIlVecchioFileResta) {
  const auto [come, dim, strada] = GetParam();
  CartellaProva cp;
  GuastiFile guasti;
  if (strada == Strada::SulPosto) CartellaSenzaNuoviFile(guasti.op);
  QString cartella = cp.dir.path();
  std::optional<DiscoPiccolo> disco;
  if (come == Pieno::Tmpfs) {
    cartella = cp.percorso(QStringLiteral("disco"));
    disco.emplace(cartella, "200k");
    if (!disco->montato) GTEST_SKIP() << "a tmpfs needs root";
  }
  Programma& prog = cp.prog;
  prog.FileListaCommissionario = cartella + "/" + kAgente;
  {
    QFile f(prog.FileListaCommissionario);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(kVecchio), kVecchio.size());
  }
  prog.ListaCommissionario = listaDiVoci(dim.voci);
  const qsizetype byte = RigheFile(prog.ListaCommissionario, nullptr).size();
  ASSERT_EQ(byte < 16384, std::string(dim.nome) == "piccola") << byte;

  QStringList attesi{kAgente};
  bool fallito = false;
  if (come == Pieno::Tmpfs) {
    // Whatever room is left is taken by another file.
    QFile riempi(cartella + "/riempitivo");
    ASSERT_TRUE(riempi.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray blocco(4096, 'x');
    while (riempi.write(blocco) > 0) {
    }
    riempi.close();
    attesi.append(QStringLiteral("riempitivo"));
    fallito = salvaAttendendoIlFallimento(prog);
  } else {
    LimiteFile limite(1024);
    fallito = salvaAttendendoIlFallimento(prog);
  }
  EXPECT_TRUE(fallito);
  EXPECT_EQ(LeggiByte(prog.FileListaCommissionario), kVecchio);
  EXPECT_EQ(fileIn(cartella), attesi);
}

INSTANTIATE_TEST_SUITE_P(Casi, DiscoPieno,
                         ::testing::Combine(::testing::Values(Pieno::Limite, Pieno::Tmpfs),
                                            ::testing::ValuesIn(kDimensioni),
                                            ::testing::Values(Strada::Rinomina, Strada::SulPosto)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) == Pieno::Limite ? "limite_"
                                                                                       : "tmpfs_") +
                                  std::get<1>(info.param).nome + "_" +
                                  nomeDi(std::get<2>(info.param));
                         });

// One step of the save fails as the system would have it fail.
enum class Passo { Scrittura, ScritturaACorto, Sincronia, SecondaSincronia, Tronca, Rinomina };
struct CasoGuasto {
  const char* nome;
  Passo passo;
};
// Through the temporary file: each step before the rename.
const CasoGuasto kGuasti[] = {
    {"scrittura", Passo::Scrittura},
    {"scrittura_a_corto", Passo::ScritturaACorto},
    {"sincronia", Passo::Sincronia},
    {"rinomina", Passo::Rinomina},
};

void PrintTo(const CasoGuasto& c, std::ostream* os) { *os << c.nome; }

void guasta(OperazioniFile& op, Passo passo) {
  switch (passo) {
    case Passo::Scrittura:
      op.scrivi = [](int, const char*, std::size_t) { return Fallisce(EIO); };
      break;
    case Passo::ScritturaACorto:
      ScritturaAMeta(op);
      break;
    case Passo::Sincronia:
      op.sincronizza = [](int) { return static_cast<int>(Fallisce(EIO)); };
      break;
    case Passo::SecondaSincronia:
      op.sincronizza = [volte = 0](int fd) mutable {
        return volte++ == 0 ? ::fdatasync(fd) : static_cast<int>(Fallisce(EIO));
      };
      break;
    case Passo::Tronca:
      op.tronca = [](int, off_t) { return static_cast<int>(Fallisce(EIO)); };
      break;
    case Passo::Rinomina:
      op.rinomina = [](const QString&, const QString&) { return static_cast<int>(Fallisce(EIO)); };
      break;
  }
}

class GuastoIniettato : public ::testing::TestWithParam<std::tuple<CasoGuasto, Dimensione>> {};

TEST_P(GuastoIniettato, RiscritturaFallitaDettaEVecchioFileIntero) {
  const auto [caso, dim] = GetParam();
  CartellaProva cp;
  cp.scrivi(kAgente, kVecchio);
  cp.prog.ListaCommissionario = listaDiVoci(dim.voci);
  GuastiFile guasti;
  guasta(guasti.op, caso.passo);
  EXPECT_TRUE(salvaAttendendoIlFallimento(cp.prog));
  EXPECT_EQ(cp.leggi(kAgente), kVecchio);
  EXPECT_EQ(fileIn(cp.dir.path()), QStringList{kAgente});
}

INSTANTIATE_TEST_SUITE_P(Casi, GuastoIniettato,
                         ::testing::Combine(::testing::ValuesIn(kGuasti),
                                            ::testing::ValuesIn(kDimensioni)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).nome) + "_" +
                                  std::get<1>(info.param).nome;
                         });

// In place each step that fails puts the old bytes back, whether the new list is longer (the
// file grew past its old end) or shorter (the file was cut, or was about to be).
struct CasoSulPosto {
  const char* nome;
  Passo passo;
  bool piuCorta;
};
const CasoSulPosto kGuastiSulPosto[] = {
    {"scrittura_piu_lunga", Passo::Scrittura, false},
    {"scrittura_piu_corta", Passo::Scrittura, true},
    {"scrittura_a_corto_piu_lunga", Passo::ScritturaACorto, false},
    {"scrittura_a_corto_piu_corta", Passo::ScritturaACorto, true},
    {"sincronia_piu_lunga", Passo::Sincronia, false},
    {"sincronia_piu_corta", Passo::Sincronia, true},
    {"tronca", Passo::Tronca, true},
    {"sincronia_dopo_tronca", Passo::SecondaSincronia, true},
};

void PrintTo(const CasoSulPosto& c, std::ostream* os) { *os << c.nome; }

class GuastoSulPosto : public ::testing::TestWithParam<CasoSulPosto> {};

TEST_P(GuastoSulPosto, RimetteIVecchiByte) {
  const CasoSulPosto& caso = GetParam();
  const QByteArray lunga = RigheFile(listaDiVoci(3000), nullptr);
  CartellaProva cp;
  const QByteArray vecchio = caso.piuCorta ? lunga : kVecchio;
  cp.scrivi(kAgente, vecchio);
  ASSERT_EQ(::chmod(cp.prog.FileListaCommissionario.toLocal8Bit().constData(), 0640), 0);
  const ino_t prima = inode(cp.prog.FileListaCommissionario);
  cp.prog.ListaCommissionario = caso.piuCorta ? listaDiVoci(2) : listaDiVoci(3000);
  GuastiFile guasti;
  CartellaSenzaNuoviFile(guasti.op);
  guasta(guasti.op, caso.passo);
  EXPECT_TRUE(salvaAttendendoIlFallimento(cp.prog));
  EXPECT_EQ(cp.leggi(kAgente), vecchio);
  EXPECT_EQ(inode(cp.prog.FileListaCommissionario), prima);
  EXPECT_EQ(permessi(cp.prog.FileListaCommissionario), 0640u);
  EXPECT_EQ(fileIn(cp.dir.path()), QStringList{kAgente});
}

INSTANTIATE_TEST_SUITE_P(Casi, GuastoSulPosto, ::testing::ValuesIn(kGuastiSulPosto),
                         [](const auto& info) { return std::string(info.param.nome); });

// In place and with nothing failing: the file itself holds exactly the new list, longer or
// shorter than the old one, and nothing is made beside it. The file is not cut before the new
// bytes are written over the old ones, so that a kill half way leaves as much as it can.
TEST(SalvataggioSulPosto, FileStessoConLaNuovaLista) {
  for (const bool piuCorta : {false, true}) {
    SCOPED_TRACE(piuCorta);
    CartellaProva cp;
    cp.prog.ListaCommissionario = listaDiVoci(300);
    const QByteArray lunga = RigheFile(cp.prog.ListaCommissionario, nullptr);
    const QByteArray vecchio = piuCorta ? lunga : kVecchio;
    cp.scrivi(kAgente, vecchio);
    if (piuCorta) cp.prog.ListaCommissionario = listaDiVoci(1);
    const ino_t prima = inode(cp.prog.FileListaCommissionario);
    GuastiFile guasti;
    CartellaSenzaNuoviFile(guasti.op);
    std::vector<off_t> lunghezzeAllaScrittura;
    guasti.op.scrivi = [&](int fd, const char* dati, std::size_t n) {
      struct stat s {};
      ::fstat(fd, &s);
      lunghezzeAllaScrittura.push_back(s.st_size);
      return ::write(fd, dati, n);
    };
    DialoghiFinti d;
    EXPECT_TRUE(ScriviLista(cp.prog, d));
    EXPECT_EQ(cp.leggi(kAgente), RigheFile(cp.prog.ListaCommissionario, nullptr));
    EXPECT_EQ(inode(cp.prog.FileListaCommissionario), prima);
    EXPECT_EQ(fileIn(cp.dir.path()), QStringList{kAgente});
    ASSERT_FALSE(lunghezzeAllaScrittura.empty());
    EXPECT_EQ(lunghezzeAllaScrittura.front(), vecchio.size());
  }
}

// Once renamed the list is what every reader sees: a folder that cannot be synced afterwards is
// written to standard error, and neither the save nor an append is told as failed (a user told
// so would add the record a second time).
TEST(SincroniaCartellaFallita, SalvataggioFattoEAvvisoSoloSuStandardError) {
  CartellaProva cp;
  cp.scrivi(kAgente, kVecchio);
  cp.prog.ListaCommissionario = listaDiVoci(3);
  GuastiFile guasti;
  guasti.op.sincronizzaCartella = [](const QString&) { return static_cast<int>(Fallisce(EIO)); };
  {
    AvvisiRaccolti avvisi;
    DialoghiFinti d;
    EXPECT_TRUE(ScriviLista(cp.prog, d));
    d.verificaFinito();
    EXPECT_EQ(cp.leggi(kAgente), RigheFile(cp.prog.ListaCommissionario, nullptr));
    ASSERT_EQ(AvvisiRaccolti::testi().size(), 1);
    EXPECT_TRUE(AvvisiRaccolti::testi()[0].contains(cp.prog.FileListaCommissionario));
  }
  const QByteArray prima = cp.leggi(kAgente);
  AvvisiRaccolti avvisi;
  EXPECT_TRUE(AggiungiRigaLista(cp.prog.FileListaCommissionario,
                                {"10", "Nuova", "", "", "", "", "", "NUO"}, "\t"));
  EXPECT_EQ(cp.leggi(kAgente), prima + "10\tNuova\t\t\t\t\t\tNUO\r\n");
  EXPECT_EQ(AvvisiRaccolti::testi().size(), 1);
  EXPECT_EQ(fileIn(cp.dir.path()), QStringList{kAgente});
}

// An append goes through the same save: the old file, or the old file plus the whole line.
TEST(AccodaSicuro, GuastoLasciaIlVecchioFileONessunFile) {
  const QByteArray riga = "10\tNuova\t\t\t\t\t\tNUO\r\n";
  for (const CasoGuasto& caso : kGuasti)
    for (const bool esiste : {true, false}) {
      SCOPED_TRACE(std::string(caso.nome) + (esiste ? " esiste" : " manca"));
      CartellaProva cp;
      if (esiste) cp.scrivi(kAgente, "10\tsenza fine");
      {
        GuastiFile guasti;
        guasta(guasti.op, caso.passo);
        EXPECT_FALSE(AggiungiRigaLista(cp.prog.FileListaCommissionario,
                                       {"10", "Nuova", "", "", "", "", "", "NUO"}, "\t"));
      }
      EXPECT_EQ(cp.leggi(kAgente),
                esiste ? QByteArray("10\tsenza fine") : QByteArray("<missing>"));
      EXPECT_EQ(fileIn(cp.dir.path()), esiste ? QStringList{kAgente} : QStringList{});
    }
}

// Written in place, a failed append leaves the old bytes and no part of its line.
TEST(AccodaSicuro, SulPostoGuastoLasciaIlVecchioFile) {
  const QByteArray vecchio = "10\tsenza fine";
  for (const bool limite : {false, true}) {
    SCOPED_TRACE(limite);
    CartellaProva cp;
    cp.scrivi(kAgente, vecchio);
    GuastiFile guasti;
    CartellaSenzaNuoviFile(guasti.op);
    std::optional<LimiteFile> pieno;
    if (limite)
      pieno.emplace(static_cast<rlim_t>(vecchio.size()) + 5);
    else
      ScritturaAMeta(guasti.op);
    EXPECT_FALSE(
        AggiungiRigaLista(cp.prog.FileListaCommissionario,
                          {"10", "Nuova voce piuttosto lunga", "", "", "", "", "", "NUO"}, "\t"));
    pieno.reset();
    EXPECT_EQ(cp.leggi(kAgente), vecchio);
    EXPECT_EQ(fileIn(cp.dir.path()), QStringList{kAgente});
  }
}

// On a full disk an append leaves no part of its line, and makes no empty file.
TEST(AccodaSicuro, DiscoPienoNonLasciaMezzaRigaNeUnFileVuoto) {
  const QByteArray vecchio = "10\tsenza fine";
  for (const bool esiste : {true, false}) {
    SCOPED_TRACE(esiste);
    CartellaProva cp;
    if (esiste) cp.scrivi(kAgente, vecchio);
    {
      LimiteFile limite(static_cast<rlim_t>(vecchio.size()) + 5);
      EXPECT_FALSE(
          AggiungiRigaLista(cp.prog.FileListaCommissionario,
                            {"10", "Nuova voce piuttosto lunga", "", "", "", "", "", "NUO"}, "\t"));
    }
    EXPECT_EQ(cp.leggi(kAgente), esiste ? vecchio : QByteArray("<missing>"));
    EXPECT_EQ(fileIn(cp.dir.path()), esiste ? QStringList{kAgente} : QStringList{});
  }
}

// A save killed half way through its writing, or right before its rename.
TEST(SalvataggioUcciso, LasciaIlVecchioFileONessunFile) {
  enum class Dove { Scrittura, PrimaDellaRinomina };
  for (const Dove dove : {Dove::Scrittura, Dove::PrimaDellaRinomina})
    for (const bool accoda : {false, true})
      for (const bool esiste : {true, false}) {
        SCOPED_TRACE(std::string(dove == Dove::Scrittura ? "scrittura" : "rinomina") +
                     (accoda ? " accoda" : " riscrive") + (esiste ? " esiste" : " manca"));
        CartellaProva cp;
        if (esiste) cp.scrivi(kAgente, kVecchio);
        const QString percorso = cp.prog.FileListaCommissionario;
        const int stato = InUnFiglio([&] {
          OperazioniFile& op = OperazioniInUso();
          if (dove == Dove::Scrittura)
            UccisoAMetaScrittura(op);
          else
            op.rinomina = [](const QString&, const QString&) {
              std::raise(SIGKILL);
              return -1;
            };
          const QByteArray nuovo = RigheFile(listaDiVoci(300), nullptr);
          accoda ? AccodaAlFile(percorso, nuovo) : ScriviFileIntero(percorso, nuovo);
          return 0;
        });
        ASSERT_TRUE(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL) << stato;
        // The kill leaves the temporary file, hidden and named as the program's own.
        const QStringList lasciati = fileIn(cp.dir.path()).filter(
            QRegularExpression("^\\." + QRegularExpression::escape(kAgente) +
                               "\\.salvataggio-[A-Za-z0-9]{6}$"));
        EXPECT_EQ(lasciati.size(), 1);
        // That is what the next start removes.
        TogliAvanziDiSalvataggio(percorso);
        EXPECT_EQ(cp.leggi(kAgente), esiste ? kVecchio : QByteArray("<missing>"));
        EXPECT_EQ(fileIn(cp.dir.path()), esiste ? QStringList{kAgente} : QStringList{});
      }
}

// A folder that takes no new file: a list that may be written is written in place, and on a
// full disk keeps its old bytes; one that may not, or a missing one, fails with the message. Run
// in a child as a user that is not root, since root may write anywhere.
struct CasoCartellaChiusa {
  const char* nome;
  mode_t permessiCartella;
  std::optional<mode_t> permessiFile;  // nothing: no file
  int voci;                            // of the new list; the old one is kVecchio's two
  bool discoPieno;
  bool scritto;
};

void PrintTo(const CasoCartellaChiusa& c, std::ostream* os) { *os << c.nome; }

class CartellaChiusa : public ::testing::TestWithParam<CasoCartellaChiusa> {};

TEST_P(CartellaChiusa, ScriveSulPostoSoloSeIlFileLoPermette) {
  const CasoCartellaChiusa& caso = GetParam();
  CartellaProva cp;
  const QString cartella = cp.percorso(QStringLiteral("chiusa"));
  ASSERT_TRUE(QDir().mkpath(cartella));
  cp.prog.FileListaCommissionario = cartella + "/" + kAgente;
  if (caso.permessiFile) {
    cp.scrivi(QStringLiteral("chiusa/") + kAgente, kVecchio);
    ASSERT_EQ(
        ::chmod(cp.prog.FileListaCommissionario.toLocal8Bit().constData(), *caso.permessiFile), 0);
  }
  ASSERT_EQ(::chmod(cp.dir.path().toLocal8Bit().constData(), 0755), 0);
  ASSERT_EQ(::chmod(cartella.toLocal8Bit().constData(), caso.permessiCartella), 0);
  cp.prog.ListaCommissionario = listaDiVoci(caso.voci);
  const QByteArray nuovo = RigheFile(cp.prog.ListaCommissionario, nullptr);
  // The limit lets the old bytes be written back, not the new ones.
  const rlim_t limite = static_cast<rlim_t>(kVecchio.size()) + 20;
  if (caso.discoPieno) {
    ASSERT_GT(static_cast<rlim_t>(nuovo.size()), limite);
  }

  // 0: saved with no message; 1: failed with the message; 2: anything else.
  const int stato = InUnFiglio([&] {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 3;
    DialoghiFinti d;
    if (!caso.scritto)
      d.attendiMessaggio("Impossibile scrivere il file:\r\n" + cp.prog.FileListaCommissionario,
                         I::Esclamazione, P::Ok);
    std::optional<LimiteFile> pieno;
    if (caso.discoPieno) pieno.emplace(limite);
    const bool ok = ScriviLista(cp.prog, d);
    pieno.reset();
    if (!d.vuoto()) return 2;
    return ok == caso.scritto ? (ok ? 0 : 1) : 2;
  });
  ::chmod(cartella.toLocal8Bit().constData(), 0755);
  ASSERT_TRUE(WIFEXITED(stato)) << stato;
  EXPECT_EQ(WEXITSTATUS(stato), caso.scritto ? 0 : 1);
  EXPECT_EQ(LeggiByte(cp.prog.FileListaCommissionario),
            caso.scritto ? nuovo : caso.permessiFile ? kVecchio : QByteArray("<missing>"));
  EXPECT_EQ(fileIn(cartella), caso.permessiFile ? QStringList{kAgente} : QStringList{});
  if (caso.permessiFile) {
    EXPECT_EQ(permessi(cp.prog.FileListaCommissionario), *caso.permessiFile);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, CartellaChiusa,
    ::testing::Values(
        CasoCartellaChiusa{"file_scrivibile", 0555, 0666, 3, false, true},
        CasoCartellaChiusa{"file_scrivibile_lista_piu_corta", 0555, 0666, 1, false, true},
        CasoCartellaChiusa{"file_scrivibile_disco_pieno", 0555, 0666, 3, true, false},
        CasoCartellaChiusa{"file_in_sola_lettura", 0555, 0444, 3, false, false},
        CasoCartellaChiusa{"file_in_sola_lettura_cartella_aperta", 0777, 0444, 3, false, false},
        CasoCartellaChiusa{"file_mancante", 0555, std::nullopt, 3, false, false}),
    [](const auto& info) { return std::string(info.param.nome); });

// Only the program's own temporary files go: hidden, the list's name, ".salvataggio-" and six
// letters or digits. The user's own copies beside the list stay, byte for byte.
TEST(AvanziDiSalvataggio, SoloITemporaneiDelProgramma) {
  CartellaProva cp;
  const QString nostro = "." + kAgente + ".salvataggio-";
  const QStringList avanzi = {nostro + "AbC123", nostro + "zzzzzz", nostro + "000000"};
  const QStringList restano = {
      kAgente,
      kAgente + ".giugno",
      kAgente + ".backup",
      kAgente + ".BACKUP",
      "_2020_Descri32_Gruvo.txt.maggio",
      nostro + "AbC12",
      nostro + "AbC1234",
      nostro + "AbC-12",
      "." + kAgente + ".Salvataggio-AbC123",
      kAgente + ".salvataggio-AbC123",
      ".x" + kAgente + ".salvataggio-AbC123",
      "._2020_Descri32_Gruvo.txt.salvataggio-AbC123",
  };
  for (const QString& nome : avanzi + restano) cp.scrivi(nome, nome.toUtf8() + "\r\n");
  ASSERT_TRUE(QDir().mkpath(cp.percorso(nostro + "Cartel")));
  ASSERT_TRUE(QFile::link(cp.percorso(kAgente), cp.percorso(nostro + "Legame")));

  TogliAvanziDiSalvataggio(cp.prog.FileListaCommissionario);

  QStringList attesi = restano + QStringList{nostro + "Legame"};
  attesi.sort();
  EXPECT_EQ(fileIn(cp.dir.path()), attesi);
  for (const QString& nome : restano) EXPECT_EQ(cp.leggi(nome), nome.toUtf8() + "\r\n");
  EXPECT_TRUE(QFileInfo(cp.percorso(nostro + "Cartel")).isDir());
}

// A list reached through a symbolic link leaves its temporary files beside the file it leads to:
// they are looked for there.
TEST(AvanziDiSalvataggio, AccantoAlFileDelLegame) {
  CartellaProva cp;
  ASSERT_TRUE(QDir().mkpath(cp.percorso("altrove")));
  cp.scrivi("altrove/lista.txt", kVecchio);
  ASSERT_EQ(::symlink("altrove/lista.txt", cp.prog.FileListaCommissionario.toLocal8Bit().constData()),
            0);
  cp.scrivi("altrove/.lista.txt.salvataggio-Xy12Zw", "avanzo");
  TogliAvanziDiSalvataggio(cp.prog.FileListaCommissionario);
  EXPECT_EQ(fileIn(cp.percorso("altrove")), QStringList{"lista.txt"});
  EXPECT_EQ(cp.leggi(kAgente), kVecchio);
}
}  // namespace
