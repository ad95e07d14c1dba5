// Saves that meet a full disk, a failing step, a kill half way or a folder that takes no new
// file: each either completes or leaves the old file whole, and says when it failed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

// A disk that fills up: the size limit of files (any user) or a full tmpfs (root only).
enum class Pieno { Limite, Tmpfs };
void PrintTo(Pieno p, std::ostream* os) { *os << (p == Pieno::Limite ? "limite" : "tmpfs"); }

class DiscoPieno : public ::testing::TestWithParam<std::tuple<Pieno, Dimensione>> {};

TEST_P(DiscoPieno, FallisceEIlVecchioFileResta) {
  const auto [come, dim] = GetParam();
  CartellaProva cp;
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
                                            ::testing::ValuesIn(kDimensioni)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) == Pieno::Limite ? "limite_"
                                                                                       : "tmpfs_") +
                                  std::get<1>(info.param).nome;
                         });

// One step of the save fails as the system would have it fail.
enum class Passo { Scrittura, ScritturaACorto, Sincronia, Rinomina, SincroniaCartella };
struct CasoGuasto {
  const char* nome;
  Passo passo;
  bool nuovoAlPosto;  // the step comes after the rename: the new file stands, the sync is not sure
};
const CasoGuasto kGuasti[] = {
    {"scrittura", Passo::Scrittura, false},
    {"scrittura_a_corto", Passo::ScritturaACorto, false},
    {"sincronia", Passo::Sincronia, false},
    {"rinomina", Passo::Rinomina, false},
    {"sincronia_cartella", Passo::SincroniaCartella, true},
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
    case Passo::Rinomina:
      op.conferma = [](QSaveFile& f) {
        f.cancelWriting();
        f.commit();
        return false;
      };
      break;
    case Passo::SincroniaCartella:
      op.sincronizzaCartella = [](const QString&) { return static_cast<int>(Fallisce(EIO)); };
      break;
  }
}

class GuastoIniettato : public ::testing::TestWithParam<std::tuple<CasoGuasto, Dimensione>> {};

TEST_P(GuastoIniettato, RiscritturaFallitaDettaEVecchioFileIntero) {
  const auto [caso, dim] = GetParam();
  CartellaProva cp;
  cp.scrivi(kAgente, kVecchio);
  cp.prog.ListaCommissionario = listaDiVoci(dim.voci);
  const QByteArray nuovo = RigheFile(cp.prog.ListaCommissionario, nullptr);
  GuastiFile guasti;
  guasta(guasti.op, caso.passo);
  EXPECT_TRUE(salvaAttendendoIlFallimento(cp.prog));
  EXPECT_EQ(cp.leggi(kAgente), caso.nuovoAlPosto ? nuovo : kVecchio);
  EXPECT_EQ(fileIn(cp.dir.path()), QStringList{kAgente});
}

INSTANTIATE_TEST_SUITE_P(Casi, GuastoIniettato,
                         ::testing::Combine(::testing::ValuesIn(kGuasti),
                                            ::testing::ValuesIn(kDimensioni)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).nome) + "_" +
                                  std::get<1>(info.param).nome;
                         });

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
      const QByteArray prima = esiste ? QByteArray("10\tsenza fine") : QByteArray("<missing>");
      const QByteArray dopo = (esiste ? QByteArray("10\tsenza fine\r\n") : QByteArray()) + riga;
      EXPECT_EQ(cp.leggi(kAgente), caso.nuovoAlPosto ? dopo : prima);
      EXPECT_EQ(fileIn(cp.dir.path()),
                esiste || caso.nuovoAlPosto ? QStringList{kAgente} : QStringList{});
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
            op.conferma = [](QSaveFile&) {
              std::raise(SIGKILL);
              return false;
            };
          const QByteArray nuovo = RigheFile(listaDiVoci(300), nullptr);
          accoda ? AccodaAlFile(percorso, nuovo) : ScriviFileIntero(percorso, nuovo);
          return 0;
        });
        ASSERT_TRUE(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL) << stato;
        // Whatever a kill may leave beside the list is what the next start removes.
        TogliAvanziDiSalvataggio(percorso);
        EXPECT_EQ(cp.leggi(kAgente), esiste ? kVecchio : QByteArray("<missing>"));
        EXPECT_EQ(fileIn(cp.dir.path()), esiste ? QStringList{kAgente} : QStringList{});
      }
}

// A folder that takes no new file: a list that may be written is written in place; one that may
// not, or a missing one, fails with the message. Run in a child as a user that is not root, since
// root may write anywhere.
struct CasoCartellaChiusa {
  const char* nome;
  std::optional<mode_t> permessiFile;  // nothing: no file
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
  ASSERT_EQ(::chmod(cartella.toLocal8Bit().constData(), 0555), 0);
  cp.prog.ListaCommissionario = listaDiVoci(3);
  const QByteArray nuovo = RigheFile(cp.prog.ListaCommissionario, nullptr);

  // 0: saved with no message; 1: failed with the message; 2: anything else.
  const int stato = InUnFiglio([&] {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 3;
    DialoghiFinti d;
    if (!caso.scritto)
      d.attendiMessaggio("Impossibile scrivere il file:\r\n" + cp.prog.FileListaCommissionario,
                         I::Esclamazione, P::Ok);
    std::optional<LimiteFile> limite;
    if (caso.discoPieno) limite.emplace(40);
    const bool ok = ScriviLista(cp.prog, d);
    limite.reset();
    if (!d.vuoto()) return 2;
    return ok == caso.scritto ? (ok ? 0 : 1) : 2;
  });
  ::chmod(cartella.toLocal8Bit().constData(), 0755);
  ASSERT_TRUE(WIFEXITED(stato)) << stato;
  EXPECT_EQ(WEXITSTATUS(stato), caso.scritto ? 0 : 1);
  const QByteArray dopo = LeggiByte(cp.prog.FileListaCommissionario);
  if (caso.discoPieno)
    // Written in place, the list holds what got to the disk: never removed.
    EXPECT_EQ(dopo, nuovo.left(40));
  else
    EXPECT_EQ(dopo, caso.scritto ? nuovo : caso.permessiFile ? kVecchio : QByteArray("<missing>"));
  EXPECT_EQ(fileIn(cartella), caso.permessiFile ? QStringList{kAgente} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    Casi, CartellaChiusa,
    ::testing::Values(CasoCartellaChiusa{"file_scrivibile", 0666, false, true},
                      CasoCartellaChiusa{"file_scrivibile_disco_pieno", 0666, true, false},
                      CasoCartellaChiusa{"file_in_sola_lettura", 0444, false, false},
                      CasoCartellaChiusa{"file_mancante", std::nullopt, false, false}),
    [](const auto& info) { return std::string(info.param.nome); });

// Only the list's name, a dot and six letters (what QSaveFile's temporary file is called) goes.
TEST(AvanziDiSalvataggio, SoloIlNomeDellaListaPiuSeiLettere) {
  CartellaProva cp;
  const QStringList avanzi = {kAgente + ".AbCdEf", kAgente + ".zzzzzz", kAgente + ".QWERTY"};
  const QStringList restano = {
      kAgente,
      kAgente + ".AbCdE",
      kAgente + ".AbCdEfG",
      kAgente + ".AbC1Ef",
      kAgente + ".Ab-dEf",
      kAgente + ".bak",
      kAgente + "xAbCdEf",
      "_2020_descri32.txt.AbCdEf",
      "x" + kAgente + ".AbCdEf",
      "_2020_Descri32_Gruvo.txt.AbCdEf",
      "_descri32.txt.AbCdEf",
  };
  for (const QString& nome : avanzi + restano) cp.scrivi(nome, "x");
  ASSERT_TRUE(QDir().mkpath(cp.percorso(kAgente + ".Cartel")));
  ASSERT_TRUE(QFile::link(cp.percorso(kAgente), cp.percorso(kAgente + ".Legame")));

  TogliAvanziDiSalvataggio(cp.prog.FileListaCommissionario);

  QStringList attesi = restano + QStringList{kAgente + ".Legame"};
  attesi.sort();
  EXPECT_EQ(fileIn(cp.dir.path()), attesi);
  EXPECT_TRUE(QFileInfo(cp.percorso(kAgente + ".Cartel")).isDir());
}
}  // namespace
