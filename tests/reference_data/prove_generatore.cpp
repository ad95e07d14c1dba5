/*
 * Runs the four batch writers and the one-go writer in temporary folders and compares the files
 * they leave byte for byte. The yardstick is the whole list that fileIntero builds with the
 * batches themselves; byteRighe cuts from it the lines a single batch should have written. Batch 1
 * empties the file and batches 2 to 4 append, so only the order 1, 2, 3, 4 from kLotti gives the
 * full list. The later cases break or kill a write midway and check that the file is either as
 * before or absent.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <vector>

#include "reference_data/generatore.h"
#include "reference_data/lista_base.h"
#include "righe_file.h"
#include "store/lista_file.h"
#include "support/cartella_prova.h"
#include "support/guasti_file.h"

namespace {
using Lotto = void (*)(Programma&, const QString&);
// Batch k stands at index k - 1. The order matters wherever the array is walked whole, since the
// first batch empties the file.
const Lotto kLotti[] = {GeneraListaGruvo1, GeneraListaGruvo2, GeneraListaGruvo3, GeneraListaGruvo4};

// The key is the last field, so the text after the last tab is enough. A line without a tab comes
// back whole, since lastIndexOf then gives -1 and the cut starts at 0.
QString chiave(const QByteArray& riga) {
  return QString::fromLatin1(riga.mid(riga.lastIndexOf('\t') + 1));
}

// Lines primo..ultimo (from 1) of `dati`, with their CR LF.
QByteArray byteRighe(const QByteArray& dati, int primo, int ultimo) {
  // Both line numbers must exist in `dati`, as a search that finds no CR LF gives -1 and the
  // offset would then restart at 1.
  qsizetype inizio = 0;
  for (int r = 1; r < primo; ++r) inizio = dati.indexOf("\r\n", inizio) + 2;
  qsizetype fine = inizio;
  for (int r = primo; r <= ultimo; ++r) fine = dati.indexOf("\r\n", fine) + 2;
  return dati.mid(inizio, fine - inizio);
}

// The four batches in a fresh folder: the file the other cases compare with.
QByteArray fileIntero() {
  CartellaProva c;
  for (Lotto lotto : kLotti) lotto(c.prog, c.prog.FileListaGruvo);
  return LeggiByte(c.prog.FileListaGruvo);
}
}  // namespace

TEST(GeneraListaGruvo, QuattroLottiScrivonoTuttaLaListaEIlLettoreLaRidaUguale) {
  CartellaProva c;
  for (Lotto lotto : kLotti) {
    // A wrong separator is set before each batch, not just the first, so that no batch can pass on
    // the tab its predecessor left.
    c.prog.SepCampi = QStringLiteral(";");
    lotto(c.prog, c.prog.FileListaGruvo);
    EXPECT_EQ(c.prog.SepCampi, QStringLiteral("\t"));
  }
  const QByteArray dati = LeggiByte(c.prog.FileListaGruvo);
  EXPECT_TRUE(dati.startsWith("10\tZeo (Cyttus spp.)\t")) << "no BOM, no header";
  EXPECT_TRUE(dati.endsWith("ZYP\r\n"));
  // The three equal counts belong together: 1011 pairs with 1011 CR and 1011 LF in all leave no CR
  // or LF standing alone.
  EXPECT_EQ(dati.count("\r\n"), 1011);
  EXPECT_EQ(dati.count('\r'), 1011);
  EXPECT_EQ(dati.count('\n'), 1011);
  const QList<QByteArray> righe = RigheCrLf(dati);
  ASSERT_EQ(righe.size(), 1011);
  for (qsizetype i = 0; i < righe.size(); ++i)
    EXPECT_EQ(righe[i].count('\t'), 7) << "line " << i + 1;

  LeggiListaGruvo(c.prog);
  EXPECT_TRUE(c.prog.ListaGruvo.voci() == ListaBase());
}

TEST(GeneraListaGruvo, OgniLottoAggiungeLeSueRigheLasciandoLePrecedenti) {
  struct Dopo {
    int righe;
    const char* primaNuova;
    const char* ultima;
  };
  // The line counts are cumulative: the batches add 253, 250, 250 and 258 lines.
  const Dopo kDopo[] = {
      {253, "001", "DYL"}, {503, "EEA", "LAP"}, {753, "LAR", "RCR"}, {1011, "RCW", "ZYP"}};
  CartellaProva c;
  QByteArray prima;
  qsizetype scritte = 0;
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k + 1);
    kLotti[k](c.prog, c.prog.FileListaGruvo);
    const QByteArray dati = LeggiByte(c.prog.FileListaGruvo);
    const QList<QByteArray> righe = RigheCrLf(dati);
    ASSERT_EQ(righe.size(), kDopo[k].righe);
    EXPECT_TRUE(dati.startsWith(prima));
    EXPECT_EQ(chiave(righe[scritte]), kDopo[k].primaNuova);
    EXPECT_EQ(chiave(righe.last()), kDopo[k].ultima);
    prima = dati;
    scritte = righe.size();
  }
}

TEST(GeneraListaGruvo, PrimoLottoSvuotaIlFileEsistente) {
  CartellaProva c;
  // The old content is far longer than the batch, so writing over it without emptying the file
  // would leave a tail of "x".
  c.scrivi(QStringLiteral("_2020_Descri32_Gruvo.txt"),
           QByteArray(200000, 'x') + "\r\nultima riga senza fine");
  GeneraListaGruvo1(c.prog, c.prog.FileListaGruvo);
  EXPECT_EQ(LeggiByte(c.prog.FileListaGruvo), byteRighe(fileIntero(), 1, 253));
}

TEST(GeneraListaGruvo, LottiDaDueAQuattroAccodanoSoloLeLoroRighe) {
  struct Caso {
    int lotto, primo, ultimo;
  };
  const QByteArray intero = fileIntero();
  for (const Caso& caso : {Caso{2, 254, 503}, Caso{3, 504, 753}, Caso{4, 754, 1011}}) {
    SCOPED_TRACE(caso.lotto);
    const QByteArray sue = byteRighe(intero, caso.primo, caso.ultimo);
    // With no file at all the batch creates one with its own lines, without asking that batch 1
    // has run.
    CartellaProva mancante;
    kLotti[caso.lotto - 1](mancante.prog, mancante.prog.FileListaGruvo);
    EXPECT_EQ(LeggiByte(mancante.prog.FileListaGruvo), sue);

    // A last line without its CR LF is ended first, never joined to the first new one.
    CartellaProva troncato;
    troncato.scrivi(QStringLiteral("_2020_Descri32_Gruvo.txt"), "riga senza fine");
    kLotti[caso.lotto - 1](troncato.prog, troncato.prog.FileListaGruvo);
    EXPECT_EQ(LeggiByte(troncato.prog.FileListaGruvo), "riga senza fine\r\n" + sue);
  }
}

TEST(GeneraListaGruvo, DueVolteDannoLoStessoFileDiUnaVolta) {
  CartellaProva c;
  GeneraListaGruvo(c.prog, c.prog.FileListaGruvo);
  const QByteArray una = LeggiByte(c.prog.FileListaGruvo);
  // This second round starts on a full file; batch 1 has to empty it, or the list would grow to
  // 2022 lines.
  for (Lotto lotto : kLotti) lotto(c.prog, c.prog.FileListaGruvo);
  EXPECT_EQ(LeggiByte(c.prog.FileListaGruvo), una);
  EXPECT_EQ(una, fileIntero());
}

TEST(GeneraListaGruvo, PercorsoCheNonSiApreNonCreaNulla) {
  CartellaProva c;
  // Two ways for the open to fail: the parent folder is missing, or the path is itself a folder.
  const QString cartellaMancante = c.percorso(QStringLiteral("manca"));
  const QString cartella = c.percorso(QStringLiteral("cartella"));
  ASSERT_TRUE(QDir().mkpath(cartella));
  for (const QString& percorso :
       {cartellaMancante + QStringLiteral("/_2020_Descri32_Gruvo.txt"), cartella}) {
    SCOPED_TRACE(percorso.toStdString());
    for (Lotto lotto : kLotti) EXPECT_NO_THROW(lotto(c.prog, percorso));
    EXPECT_EQ(c.prog.SepCampi, QStringLiteral("\t"));
  }
  EXPECT_FALSE(QFileInfo::exists(cartellaMancante));
  EXPECT_TRUE(QFileInfo(cartella).isDir());
  EXPECT_TRUE(QDir(cartella).isEmpty());
  EXPECT_EQ(QDir(c.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("cartella")});
}

namespace {
QStringList fileIn(const CartellaProva& c) { return QDir(c.dir.path()).entryList(QDir::Files); }
}  // namespace

TEST(ScriviListaBase, TuttaLaListaInUnaVoltaSoloAllaFine) {
  const QByteArray intero = fileIntero();
  for (const bool esiste : {false, true}) {
    SCOPED_TRACE(esiste);
    CartellaProva c;
    const QByteArray vecchio = QByteArray(200000, 'x') + "\r\nultima riga senza fine";
    if (esiste) c.scrivi(QStringLiteral("_2020_Descri32_Gruvo.txt"), vecchio);
    // At each batch the old file still stands as it was: the new one comes in place whole.
    std::vector<int> lotti;
    EXPECT_TRUE(ScriviListaBase(c.prog.FileListaGruvo, [&](int lotto) {
      lotti.push_back(lotto);
      // LeggiByte gives "<missing>" for an absent file, so in the first pass this shows that no
      // new file appears before the end.
      EXPECT_EQ(LeggiByte(c.prog.FileListaGruvo), esiste ? vecchio : QByteArray("<missing>"));
    }));
    EXPECT_EQ(lotti, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(LeggiByte(c.prog.FileListaGruvo), intero);
    // No working file may stay beside the list.
    EXPECT_EQ(fileIn(c), QStringList{QStringLiteral("_2020_Descri32_Gruvo.txt")});
  }
  CartellaProva senzaAvanzamento;
  EXPECT_TRUE(ScriviListaBase(senzaAvanzamento.prog.FileListaGruvo));
  EXPECT_EQ(LeggiByte(senzaAvanzamento.prog.FileListaGruvo), intero);
}

TEST(ScriviListaBase, FallitaLasciaQuelloCheCEraENessunaListaParziale) {
  for (const bool esiste : {false, true}) {
    SCOPED_TRACE(esiste);
    CartellaProva c;
    if (esiste) c.scrivi(QStringLiteral("_2020_Descri32_Gruvo.txt"), "10\ta mano\r\n");
    {
      // The inner block ends the life of guasti before the checks read the folder.
      GuastiFile guasti;
      ScritturaAMeta(guasti.op);
      EXPECT_FALSE(ScriviListaBase(c.prog.FileListaGruvo));
    }
    EXPECT_EQ(LeggiByte(c.prog.FileListaGruvo),
              esiste ? QByteArray("10\ta mano\r\n") : QByteArray("<missing>"));
    EXPECT_EQ(fileIn(c),
              esiste ? QStringList{QStringLiteral("_2020_Descri32_Gruvo.txt")} : QStringList{});
  }
  CartellaProva c;
  const QString cartella = c.percorso(QStringLiteral("cartella"));
  ASSERT_TRUE(QDir().mkpath(cartella));
  EXPECT_FALSE(ScriviListaBase(cartella));
  EXPECT_FALSE(ScriviListaBase(c.percorso(QStringLiteral("manca/_2020_Descri32_Gruvo.txt"))));
  EXPECT_TRUE(QDir(cartella).isEmpty());
  EXPECT_FALSE(c.esiste(QStringLiteral("manca")));
}

// A first start killed while it writes the list, as by a power cut or the task manager.
TEST(ScriviListaBase, UccisaAMetaNonLasciaUnaListaParziale) {
  CartellaProva c;
  // SIGKILL ends the process that gets it, so the write runs in a child. If the child reached the
  // return, the status would show a normal exit and the assertion below would stop the case.
  const int stato = InUnFiglio([&] {
    UccisoAMetaScrittura(OperazioniInUso());
    ScriviListaBase(c.prog.FileListaGruvo);
    return 0;
  });
  ASSERT_TRUE(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL) << stato;
  // A killed process cannot remove its own half-written file, so this call has to; afterwards
  // neither that nor a list may be left.
  TogliAvanziDiSalvataggio(c.prog.FileListaGruvo);
  EXPECT_TRUE(fileIn(c).isEmpty());
}

// A batch that fails leaves the file with the earlier batches whole, not with part of its own.
TEST(GeneraListaGruvo, LottoFallitoLasciaIlFileComEra) {
  const QByteArray intero = fileIntero();
  CartellaProva c;
  GeneraListaGruvo1(c.prog, c.prog.FileListaGruvo);
  // Every pass starts from the same 253 lines, because the failed batch before it must have
  // changed nothing.
  for (int k = 2; k <= 4; ++k) {
    SCOPED_TRACE(k);
    GuastiFile guasti;
    ScritturaAMeta(guasti.op);
    kLotti[k - 1](c.prog, c.prog.FileListaGruvo);
    EXPECT_EQ(LeggiByte(c.prog.FileListaGruvo), byteRighe(intero, 1, 253));
  }
  // When batch 1 fails in an empty folder, not even an empty list file may remain.
  CartellaProva nuovo;
  {
    GuastiFile guasti;
    ScritturaAMeta(guasti.op);
    GeneraListaGruvo1(nuovo.prog, nuovo.prog.FileListaGruvo);
  }
  EXPECT_TRUE(fileIn(nuovo).isEmpty());
}
