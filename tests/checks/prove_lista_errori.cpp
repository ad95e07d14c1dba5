/*
 * Checks how a report's lines become bytes and how those bytes reach the reports folder, with a
 * second copy under an .xls name for two of the three reports. The parameterised tests run over
 * kFile, each with its own temporary folder and scripted message boxes. They cover a plain
 * replacement, then failures of the report, of its folder and of the copy. The order they hold
 * ScriviRapporto to is report first, copy second: a failed report leaves the copy untouched, while
 * a failed copy leaves the new report standing. The last tests look at TestoRapporto alone,
 * without files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "checks/campione_controlli.h"
#include "checks/confronti.h"
#include "checks/lista_errori.h"
#include "support/cartella_prova.h"
#include "support/dialoghi_finti.h"
#include "support/guasti_file.h"

namespace {
using D = Dialoghi;

struct CasoFile {
  Rapporto rapporto;
  const char* nome;
  const char* copia;  // empty: no copy
};
void PrintTo(const CasoFile& c, std::ostream* os) { *os << c.nome; }

// Order matters: ProveCopiaXls takes entries 0 and 1 as the ones that have a copy.
const CasoFile kFile[] = {
    {Rapporto::LatiniDiversi, "__2020_stesso_ALFA_Latini_Diversi.txt",
     "__2020_stesso_ALFA_Latini_Diversi.xls"},
    {Rapporto::AlfaDiversi, "__2020_stesso_Latino_Alfa_Diversi.txt",
     "__2020_stesso_Latino_Alfa_Diversi.xls"},
    {Rapporto::LatiniUnici, "_2014_Latini_mancanti.txt", ""},
};

class ProveScriviRapporto : public testing::TestWithParam<CasoFile> {
 protected:
  // The tests put earlier files into this folder and expect reports there, so it must exist before
  // each body runs.
  ProveScriviRapporto() { QDir().mkpath(c.prog.CartellaErrori); }
  QString inErrori(const QString& nome) const { return "Liste_errori/" + nome; }
  CartellaProva c;
  DialoghiFinti d;
};

// The index serves as the name because the file names contain points, which GoogleTest does not
// allow in test names.
std::string nomeCaso(const testing::TestParamInfo<CasoFile>& info) {
  return std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Rapporti, ProveScriviRapporto, testing::ValuesIn(kFile), nomeCaso);

TEST_P(ProveScriviRapporto, ReplacesReportAndCopyWithTheSameBytes) {
  const auto& k = GetParam();
  const QString copia = QString::fromLatin1(k.copia);
  // The earlier text is there to be replaced whole: any of it left in the file would break the
  // byte comparison below.
  c.scrivi(inErrori(k.nome), "earlier report, longer than the new one would be ............");
  if (!copia.isEmpty()) c.scrivi(inErrori(copia), "earlier copy");
  const QStringList righe = {"uno\tdue", "tr\u00E8"};
  EXPECT_EQ(PercorsoRapporto(c.prog.CartellaErrori, k.rapporto), c.percorso(inErrori(k.nome)));
  ASSERT_TRUE(ScriviRapporto(c.prog.CartellaErrori, k.rapporto, righe, d));
  const QByteArray testo = TestoRapporto(k.rapporto, righe);
  EXPECT_EQ(c.leggi(inErrori(k.nome)), testo);
  // Pins the format apart from TestoRapporto's own result: tabs stay, lines end in CR LF and "è"
  // is the single byte E8.
  EXPECT_TRUE(testo.contains("uno\tdue\r\ntr\xE8\r\n"));
  if (copia.isEmpty()) {
    EXPECT_TRUE(PercorsoCopiaXls(c.prog.CartellaErrori, k.rapporto).isEmpty());
    // A single file in the folder proves that no copy was made under some other name.
    EXPECT_EQ(QDir(c.prog.CartellaErrori).entryList(QDir::Files).size(), 1);
  } else {
    EXPECT_EQ(c.leggi(inErrori(copia)), testo);
  }
}

// A report that cannot be put in place says so with the path, and no copy is made from it.
TEST_P(ProveScriviRapporto, ReportNotWrittenIsToldAndLeavesTheCopyAlone) {
  const auto& k = GetParam();
  const QString copia = QString::fromLatin1(k.copia);
  QDir().mkpath(c.percorso(inErrori(k.nome)));  // a folder where the report should go
  if (!copia.isEmpty()) c.scrivi(inErrori(copia), "earlier copy");
  // Scripted before the call, since the box comes up while ScriviRapporto is still running.
  d.attendiMessaggio("Impossibile scrivere il file:\r\n" + c.percorso(inErrori(k.nome)),
                     D::Icona::Esclamazione, D::Pulsanti::Ok);
  EXPECT_FALSE(ScriviRapporto(c.prog.CartellaErrori, k.rapporto, {"riga"}, d));
  d.verificaFinito();
  if (!copia.isEmpty()) {
    EXPECT_EQ(c.leggi(inErrori(copia)), "earlier copy");
  }
}

TEST_P(ProveScriviRapporto, MissingReportsFolderIsTold) {
  const auto& k = GetParam();
  // Undoes what the fixture's constructor did; the call must report the failure and not count on
  // the folder being there.
  QDir(c.prog.CartellaErrori).removeRecursively();
  d.attendiMessaggio("Impossibile scrivere il file:\r\n" + c.percorso(inErrori(k.nome)),
                     D::Icona::Esclamazione, D::Pulsanti::Ok);
  EXPECT_FALSE(ScriviRapporto(c.prog.CartellaErrori, k.rapporto, {"riga"}, d));
}

// Works without the fixture, with a new folder and new boxes for each of the two reports. The
// result is false even though the report itself was written.
TEST(ProveCopiaXls, CopyNotWrittenIsToldAfterTheReportStands) {
  for (const CasoFile& k : {kFile[0], kFile[1]}) {
    CartellaProva c;
    DialoghiFinti d;
    const QString copia = c.percorso(QStringLiteral("Liste_errori/") + k.copia);
    // Puts a folder where the copy should go. mkpath creates Liste_errori on the way, so the
    // report can still be written.
    QDir().mkpath(copia);
    d.attendiMessaggio("Impossibile scrivere il file:\r\n" + copia, D::Icona::Esclamazione,
                       D::Pulsanti::Ok);
    EXPECT_FALSE(ScriviRapporto(c.prog.CartellaErrori, k.rapporto, {"riga"}, d));
    EXPECT_EQ(c.leggi(QStringLiteral("Liste_errori/") + k.nome),
              TestoRapporto(k.rapporto, {"riga"}));
  }
}

// A save that cannot be put in place (the disk full at the last step): the earlier file stays
// whole, the failure is told with its path, and a failed report makes no copy.
TEST_P(ProveScriviRapporto, FailedSaveKeepsTheEarlierFilesWhole) {
  const auto& k = GetParam();
  const QString copia = QString::fromLatin1(k.copia);
  const QString rapporto = c.percorso(inErrori(k.nome));
  const QString xls = c.percorso(inErrori(copia));
  // One round per target: first the report's final step fails, then the copy's.
  for (const QString& guasto : {rapporto, xls}) {
    // Without a copy name, xls is only the path of the folder, so there is no second target to
    // try.
    if (copia.isEmpty() && guasto == xls) continue;
    SCOPED_TRACE(guasto.toStdString());
    c.scrivi(inErrori(k.nome), "earlier report");
    if (!copia.isEmpty()) c.scrivi(inErrori(copia), "earlier copy");
    // Lives for one round only: in the second the report must succeed again so that the copy alone
    // fails.
    GuastiFile guasti;
    RinominaFallisceSu(guasti.op, guasto);
    d.attendiMessaggio("Impossibile scrivere il file:\r\n" + guasto, D::Icona::Esclamazione,
                       D::Pulsanti::Ok);
    EXPECT_FALSE(ScriviRapporto(c.prog.CartellaErrori, k.rapporto, {"riga"}, d));
    d.verificaFinito();
    // With the fault on the report the old bytes remain; with the fault on the copy the new report
    // is already in place. The copy keeps its earlier text in both rounds.
    EXPECT_EQ(c.leggi(inErrori(k.nome)), guasto == rapporto ? QByteArray("earlier report")
                                                            : TestoRapporto(k.rapporto, {"riga"}));
    if (!copia.isEmpty()) {
      EXPECT_EQ(c.leggi(inErrori(copia)), "earlier copy");
    }
    // Nothing half-written is left beside them.
    EXPECT_EQ(QDir(c.prog.CartellaErrori).entryList(QDir::Files).size(), copia.isEmpty() ? 1 : 2);
  }
}

// The count line counts the lines it is given, written in the order given.
TEST(ProveTestoRapporto, MissingSpeciesCountAndClosingLines) {
  // Two lines give "2 voci", and "b" stays ahead of "a" because nothing is sorted here.
  const QByteArray testo = TestoRapporto(Rapporto::LatiniUnici, {"b", "a"});
  EXPECT_TRUE(
      testo.endsWith("(riportate una sola volta)\r\n\r\nb\r\na\r\n\r\n2 voci\r\n"
                     "Queste voci non possono essere fatturate.\r\n"));
}

// What the CP1252 file cannot hold becomes "?", like every other file the program writes.
TEST(ProveTestoRapporto, CharactersOutsideTheCodePage) {
  // The euro sign has a place in CP1252, byte 80, while U+0100 has none, so the line comes out as
  // 80, a blank and "?".
  const QByteArray testo = TestoRapporto(Rapporto::AlfaDiversi, {QStringLiteral("\u20AC \u0100")});
  EXPECT_TRUE(testo.endsWith(" \r\n\x80 ?\r\n"));
}
}  // namespace
