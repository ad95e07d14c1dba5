// The writers and the append, byte for byte, and saves that cannot be made.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "aiuti_store.h"
#include "platform/dialoghi.h"
#include "store/lista_file.h"
#include "support/cartella_prova.h"
#include "support/dialoghi_finti.h"

namespace {
using I = Dialoghi::Icona;
using P = Dialoghi::Pulsanti;

// Tests write and read the list by these bare names, while the save goes through the paths in
// cp.prog, so both must lead to the same file in the temporary folder.
const QString kAgente = QStringLiteral("_2020_Descri32.txt");
const QString kGruvo = QStringLiteral("_2020_Descri32_Gruvo.txt");

// The first field is the rate. The four records have a rate padded with spaces, one made only of
// spaces, an empty one, and a plain one whose texts mix characters that fit in one byte with some
// that do not.
ListaSpecie listaDaScrivere() {
  return listaDi({
      voceDi({" 10 ", " Zeo ", "Cyttus spp.", "", "C1", "ZEO", "7", " 001 "}),
      voceDi({"  ", "solo blanchi", "", "", "", "", "", "AAA"}),
      voceDi({"", "vuota", "", "", "", "", "", "BBB"}),
      voceDi({"22", QString::fromUtf8("à è ì ò ù ’"), QString::fromUtf8("€ Ω"), "", "", "", "",
              QString::fromUtf8("Z😀Z")}),
  });
}

TEST(Scrittura, ScriviListaTogliLeAliquoteVuoteOBianche) {
  CartellaProva cp;
  cp.prog.ListaCommissionario = listaDaScrivere();
  // With nothing scripted, a box raised by the save fails the test.
  DialoghiFinti d;
  ASSERT_TRUE(ScriviLista(cp.prog, d));
  // Records two and three are gone, and the spaces around " 10 " are kept, so a rate is tested for
  // blankness but not trimmed on writing. Accented letters, the curly quote and the euro sign take
  // one byte each. The omega and the emoji have no such byte, and each becomes a single question
  // mark, though the emoji is two QChars.
  EXPECT_EQ(cp.leggi(kAgente),
            QByteArray(" 10 \t Zeo \tCyttus spp.\t\tC1\tZEO\t7\t 001 \r\n"
                       "22\t\xE0 \xE8 \xEC \xF2 \xF9 \x92\t\x80 ?\t\t\t\t\tZ?Z\r\n"));
}

TEST(Scrittura, ScriviListaGruvoTogliSoloLeAliquoteVuote) {
  CartellaProva cp;
  cp.prog.ListaGruvo = listaDaScrivere();
  DialoghiFinti d;
  ASSERT_TRUE(ScriviListaGruvo(cp.prog, d));
  const QByteArray atteso(
      " 10 \t Zeo \tCyttus spp.\t\tC1\tZEO\t7\t 001 \r\n"
      "  \tsolo blanchi\t\t\t\t\t\tAAA\r\n"
      "22\t\xE0 \xE8 \xEC \xF2 \xF9 \x92\t\x80 ?\t\t\t\t\tZ?Z\r\n");
  EXPECT_EQ(cp.leggi(kGruvo), atteso);
  // Read back, the blank rate is gone and the next save drops that record.
  LeggiListaGruvo(cp.prog);
  // Records are counted from 1, so this is the one written with a rate of two spaces.
  EXPECT_EQ(cp.prog.ListaGruvo.campo(AliquotaIVA, 2), "");
  ASSERT_TRUE(ScriviListaGruvo(cp.prog, d));
  // Three records were read back and one of them now has an empty rate, which leaves two lines.
  EXPECT_EQ(ContaRighe(cp.prog.FileListaGruvo), 2);
}

// The list in cp.prog is left unfilled. The old line must go, and the save must neither refuse nor
// skip an empty list.
TEST(Scrittura, ListaSenzaVociLasciaUnFileVuoto) {
  CartellaProva cp;
  cp.scrivi(kAgente, "10\tvecchia\r\n");
  DialoghiFinti d;
  ASSERT_TRUE(ScriviLista(cp.prog, d));
  EXPECT_EQ(cp.leggi(kAgente), QByteArray());
}

TEST(Scrittura, ScrittaERilettaStesseVoci) {
  CartellaProva cp;
  // The first record goes out with nine pieces: 10, a, b, c, four empty ones and ABC. Reading
  // fills eight fields and the last takes all that remains, hence "\tABC". For the same reason the
  // TAB ending the second record's last field survives.
  const ListaSpecie lista = listaDi({
      voceDi({"10", "a\tb", "c", "", "", "", "", "ABC"}),  // the TAB splits the field on reading
      voceDi({"10", "Zeo", "Cyttus", "Pesci", "C", "ZEO", "7", " AB\t"}),
  });
  cp.prog.ListaGruvo = lista;
  DialoghiFinti d;
  ASSERT_TRUE(ScriviListaGruvo(cp.prog, d));
  LeggiListaGruvo(cp.prog);
  // Must stop the test on failure, because the lines below dereference the records.
  ASSERT_EQ(cp.prog.ListaGruvo.conta(), 2);
  EXPECT_EQ(campiDi(*cp.prog.ListaGruvo.voce(1)),
            QStringList({"10", "a", "b", "c", "", "", "", "\tABC"}));
  EXPECT_EQ(*cp.prog.ListaGruvo.voce(2), *lista.voce(2));
}

// A save that cannot be made says so, and whatever stands at the path stays as it was.
struct CasoFallito {
  const char* nome;
  bool gruvo;
  bool cartellaAlPosto;  // else the folder of the file is missing
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const CasoFallito& c, std::ostream* os) { *os << c.nome; }

class SalvataggioFallito : public ::testing::TestWithParam<CasoFallito> {};

TEST_P(SalvataggioFallito, MessaggioEFileIntatto) {
  const CasoFallito& caso = GetParam();
  CartellaProva cp;
  // A reference, so that giving it a new value below changes the path the program itself saves to.
  QString& percorso = caso.gruvo ? cp.prog.FileListaGruvo : cp.prog.FileListaCommissionario;
  if (caso.cartellaAlPosto) {
    ASSERT_TRUE(QDir().mkpath(percorso));
    // The inner file shows afterwards that the folder was neither replaced nor emptied.
    cp.scrivi(QFileInfo(percorso).fileName() + "/dentro.txt", "resta");
  } else {
    percorso = cp.percorso("manca/" + QFileInfo(percorso).fileName());
  }
  cp.prog.ListaGruvo = cp.prog.ListaCommissionario = listaDi({voceDi({"10", "x"})});
  DialoghiFinti d;
  // Scripted only now because the text carries the final path, which the branch above may have
  // changed.
  d.attendiMessaggio("Impossibile scrivere il file:\r\n" + percorso, I::Esclamazione, P::Ok);
  const bool ok = caso.gruvo ? ScriviListaGruvo(cp.prog, d) : ScriviLista(cp.prog, d);
  EXPECT_FALSE(ok);
  if (caso.cartellaAlPosto) {
    EXPECT_TRUE(QFileInfo(percorso).isDir());
    EXPECT_EQ(cp.leggi(QFileInfo(percorso).fileName() + "/dentro.txt"), "resta");
  } else {
    EXPECT_FALSE(QFileInfo::exists(percorso));
    // The save must not create the missing folder in order to succeed.
    EXPECT_FALSE(cp.esiste("manca"));
  }
}

INSTANTIATE_TEST_SUITE_P(Casi, SalvataggioFallito,
                         ::testing::Values(CasoFallito{"agente_cartella_al_posto", false, true},
                                           CasoFallito{"agente_cartella_mancante", false, false},
                                           CasoFallito{"gruvo_cartella_al_posto", true, true},
                                           CasoFallito{"gruvo_cartella_mancante", true, false}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The new file takes the old one's place only once written whole: the old file is never
// emptied in place, so one still open reads its old bytes to the end.
TEST(Scrittura, IlVecchioFileNonVieneSvuotatoSulPosto) {
  CartellaProva cp;
  const QByteArray vecchio = "10\tvecchio\t\t\t\t\t\tAAA\r\n22\taltro\t\t\t\t\t\tBBB\r\n";
  cp.scrivi(kAgente, vecchio);
  // Opened before the save and read only after it, so the bytes come from whatever file this
  // handle still holds. Emptying the file in place would make the read below differ.
  QFile aperto(cp.prog.FileListaCommissionario);
  ASSERT_TRUE(aperto.open(QIODevice::ReadOnly));
  cp.prog.ListaCommissionario = listaDi({voceDi({"10", "nuovo"})});
  DialoghiFinti d;
  ASSERT_TRUE(ScriviLista(cp.prog, d));
  EXPECT_EQ(aperto.readAll(), vecchio);
  EXPECT_EQ(cp.leggi(kAgente), QByteArray("10\tnuovo\t\t\t\t\t\t\r\n"));
  EXPECT_EQ(QDir(cp.dir.path()).entryList(QDir::Files), QStringList({kAgente}));
}

// The mask drops the file type bits. The struct starts zeroed, so a failed lstat gives 0, which
// matches none of the expected modes. A link would be reported itself, not its target.
mode_t permessi(const QString& percorso) {
  struct stat s {};
  ::lstat(percorso.toLocal8Bit().constData(), &s);
  return s.st_mode & 07777;
}

// The new file keeps the old one's permissions; a new one gets 0666 less the umask, as any file
// the user makes.
TEST(Scrittura, PermessiDelVecchioFileODellUmask) {
  struct Caso {
    std::optional<mode_t> vecchi;  // nothing: no file
    mode_t umaskDaUsare;
    mode_t attesi;
  };
  // The umasks are chosen to tell the two rules apart: an old 0666 under umask 077 stays 0666,
  // where applying the umask would give 0600. With no old file, 0666 less 027 gives 0640.
  const Caso casi[] = {{0640, 022, 0640}, {0604, 077, 0604}, {0666, 077, 0666},
                       {std::nullopt, 022, 0644}, {std::nullopt, 027, 0640}};
  for (const Caso& c : casi) {
    // The trace prints the mode in decimal, so 0640 appears as 416.
    SCOPED_TRACE(c.attesi);
    CartellaProva cp;
    if (c.vecchi) {
      cp.scrivi(kAgente, "10\tvecchio\r\n");
      ASSERT_EQ(::chmod(cp.prog.FileListaCommissionario.toLocal8Bit().constData(), *c.vecchi), 0);
    }
    cp.prog.ListaCommissionario = listaDi({voceDi({"10", "nuovo"})});
    // The umask belongs to the whole process. The result is kept in a variable and asserted only
    // after the old umask is back, since a failed ASSERT leaves the test at once and would pass
    // the changed umask on to later tests.
    const mode_t prima = ::umask(c.umaskDaUsare);
    DialoghiFinti d;
    const bool ok = ScriviLista(cp.prog, d);
    ::umask(prima);
    ASSERT_TRUE(ok);
    EXPECT_EQ(permessi(cp.prog.FileListaCommissionario), c.attesi);
  }
}

// A list reached through a symbolic link (also through a chain of them, also one that leads to
// no file yet) is written at the file it leads to: the link stays a link.
TEST(Scrittura, AttraversoUnLegameScriveIlFileACuiPorta) {
  struct Caso {
    const char* nome;
    // Flat pairs: in "catena" the list's path leads to "secondo", and "secondo" leads to
    // altrove/vera.txt.
    QStringList legami;  // each link and where it leads, from the list's path on
    bool destinazioneEsiste;
  };
  const Caso casi[] = {
      {"relativo", {kAgente, "altrove/vera.txt"}, true},
      {"catena", {kAgente, "secondo", "secondo", "altrove/vera.txt"}, true},
      {"destinazione_mancante", {kAgente, "altrove/vera.txt"}, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    CartellaProva cp;
    ASSERT_TRUE(QDir().mkpath(cp.percorso("altrove")));
    if (c.destinazioneEsiste) cp.scrivi("altrove/vera.txt", "10\tvecchio\r\n");
    // Steps by two, one pair at a time. The targets are relative, so the system resolves them from
    // the folder holding the link, not from the working directory. A link can be made before its
    // target exists.
    for (qsizetype i = 0; i + 1 < c.legami.size(); i += 2)
      ASSERT_EQ(::symlink(c.legami[i + 1].toLocal8Bit().constData(),
                          cp.percorso(c.legami[i]).toLocal8Bit().constData()),
                0);
    cp.prog.ListaCommissionario = listaDi({voceDi({"10", "nuovo"})});
    DialoghiFinti d;
    ASSERT_TRUE(ScriviLista(cp.prog, d));
    EXPECT_EQ(cp.leggi("altrove/vera.txt"), QByteArray("10\tnuovo\t\t\t\t\t\t\r\n"));
    // A rename onto the list's own path would have put a plain file where the link was.
    for (qsizetype i = 0; i + 1 < c.legami.size(); i += 2)
      EXPECT_TRUE(QFileInfo(cp.percorso(c.legami[i])).isSymLink()) << c.legami[i].toStdString();
    // Hidden files are listed too, so a leftover working file beside the target would show even
    // with a leading dot.
    EXPECT_EQ(QDir(cp.percorso("altrove")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"vera.txt"});
  }
}

struct CasoAccoda {
  const char* nome;
  std::optional<QByteArray> prima;  // nothing: no file
  QByteArray dopo;
};

// A line break is added first only where the last line counts as open: "a" gains CR LF, and so
// does "a" closed by a lone LF, while a lone CR counts as closed. A missing or empty file gets no
// leading break.
TEST(AggiungiRigaLista, UnaRigaInFondoSempreSuUnaRigaSua) {
  const QByteArray riga = "10\t\xE0\t\t\t\t\t\tABC\r\n";
  const CasoAccoda casi[] = {
      {"file_mancante", std::nullopt, riga},        {"file_vuoto", QByteArray(), riga},
      {"chiuso_da_cr_lf", "a\r\n", "a\r\n" + riga}, {"senza_cr_lf", "a", "a\r\n" + riga},
      {"chiuso_da_cr", "a\r", "a\r" + riga},        {"chiuso_da_lf", "a\n", "a\n\r\n" + riga},
  };
  for (const CasoAccoda& c : casi) {
    CartellaProva cp;
    if (c.prima) cp.scrivi(kAgente, *c.prima);
    EXPECT_TRUE(AggiungiRigaLista(cp.prog.FileListaCommissionario,
                                  {"10", QString::fromUtf8("à"), "", "", "", "", "", "ABC"}, "\t"))
        << c.nome;
    EXPECT_EQ(cp.leggi(kAgente), c.dopo) << c.nome;
  }
}

TEST(AggiungiRigaLista, PercorsoImpossibile) {
  CartellaProva cp;
  // A folder stands where the file should be. The append takes no dialogs, so the returned false
  // is its only report to the caller.
  ASSERT_TRUE(QDir().mkpath(cp.prog.FileListaCommissionario));
  EXPECT_FALSE(AggiungiRigaLista(cp.prog.FileListaCommissionario, {"10"}, "\t"));
  EXPECT_TRUE(QFileInfo(cp.prog.FileListaCommissionario).isDir());
  EXPECT_FALSE(AggiungiRigaLista(cp.percorso("manca/x.txt"), {"10"}, "\t"));
  EXPECT_FALSE(cp.esiste("manca"));
}
}  // namespace
