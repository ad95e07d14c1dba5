// Loading the agent's list with its fall-backs, and the line the list window shows.
#include <gtest/gtest.h>

#include "aiuti_store.h"
#include "platform/fine_programma.h"
#include "store/lista_file.h"
#include "store/programma.h"
#include "support/cartella_prova.h"
#include "support/dialoghi_finti.h"

namespace {
using I = Dialoghi::Icona;
using P = Dialoghi::Pulsanti;

// The three sources hold different records, so the lines shown reveal which file was read.
const QByteArray kAgente = "10\tZeo\tCyttus spp.\t\t\t\t\t001\r\n";
const QByteArray kVecchio = "22\tVecchio\tLatinus\t\t\t\t\tVEC\r\n";
// The second record's code has two characters: the agent's list shows it as "-" with the mark,
// while the copied file keeps the bytes "AB".
const QByteArray kGruvo = "10\tRif\tRiferimentus\t\t\t\t\tRIF\r\n10\tCorto\tX\t\t\t\t\tAB\r\n";

struct CasoCarica {
  const char* nome;
  bool agente, vecchio, gruvo;
  QByteArray fileAgenteDopo;  // "<missing>" when it must not exist
  QStringList righe;
  bool avviso, fine;
};

void PrintTo(const CasoCarica& c, std::ostream* os) { *os << c.nome; }

class Carica : public ::testing::TestWithParam<CasoCarica> {};

// Each case creates some of the three files, loads the list and checks the window's lines, the
// messages, the agent's file and the request to end.
TEST_P(Carica, RicadutaEMessaggi) {
  const CasoCarica& caso = GetParam();
  CartellaProva cp;
  if (caso.agente) cp.scrivi("_2020_Descri32.txt", kAgente);
  if (caso.vecchio) cp.scrivi("_descri32.txt", kVecchio);
  if (caso.gruvo) cp.scrivi("_2020_Descri32_Gruvo.txt", kGruvo);
  const QString& g = cp.prog.FileListaGruvo;
  DialoghiFinti d;
  if (caso.avviso)
    d.attendiMessaggio(
        "file: \r\n_descriz32.txt   assente\r\n_2020_descriz32.txt   assente\r\n"
        "Viene generato il file di default\r\n" +
            g,
        I::Esclamazione, P::Ok);
  if (caso.fine)
    d.attendiMessaggio("NON trovo il file:\r\n" + g + "\r\nriavviare il programma...",
                       I::Esclamazione, P::Ok);
  FineProgrammaRegistrata fine;
  RigheFinte righe;
  // A line left from an earlier load; it must vanish, which shows that the load empties the window
  // before filling it.
  righe.righe = {"di prima"};
  CaricaLista(cp.prog, d, fine, &righe);
  EXPECT_EQ(righe.svuotate, 1);
  EXPECT_EQ(righe.righe, caso.righe);
  EXPECT_EQ(cp.prog.ListaCommissionario.conta(), caso.righe.size());
  EXPECT_EQ(cp.leggi("_2020_Descri32.txt"), caso.fileAgenteDopo);
  EXPECT_EQ(fine.volte, caso.fine ? 1 : 0);
  // The old file is a source to copy from and must survive unchanged.
  if (caso.vecchio) {
    EXPECT_EQ(cp.leggi("_descri32.txt"), kVecchio);
  }
}

// The order of preference is the agent's file, the old file, then the reference file. The first
// row has all three and shows only the agent's record. Only the fall-back to the reference file
// gives a warning, and only the lack of all three ends the program.
INSTANTIATE_TEST_SUITE_P(
    Casi, Carica,
    ::testing::Values(
        CasoCarica{"file_presente", true, true, true, kAgente, {"10 - 001 Zeo"}, false, false},
        CasoCarica{
            "dal_vecchio_file", false, true, true, kVecchio, {"22 - VEC Vecchio"}, false, false},
        CasoCarica{"dal_riferimento_con_avviso",
                   false,
                   false,
                   true,
                   kGruvo,
                   {"10 - RIF Rif", "10 - - Corto <--------definire"},
                   true,
                   false},
        CasoCarica{"nessun_file_fine", false, false, false, "<missing>", {}, false, true}),
    [](const auto& info) { return std::string(info.param.nome); });

// The mark appears when the code is a lone dash or the latin name has a single character: "X" gets
// it, "Xy" does not.
TEST(VoceLista, RigaDellElencoESegnoDaDefinire) {
  struct Caso {
    QString alfa, latino, riga;
  };
  const Caso casi[] = {
      {"001", "Cyttus spp.", "10 - 001 Zeo (Cyttus spp.)"},
      {"ABC", "X", "10 - ABC Zeo (Cyttus spp.) <--------definire"},
      {"ABC", "Xy", "10 - ABC Zeo (Cyttus spp.)"},
      {" AB", "Xy", "10 -  AB Zeo (Cyttus spp.)"},  // lengths as stored: blanks count
      {"-", "Cyttus", "10 - - Zeo (Cyttus spp.) <--------definire"},
      {"ABC", " ", "10 - ABC Zeo (Cyttus spp.) <--------definire"},
  };
  for (const Caso& c : casi) {
    Programma prog;
    // The record is put straight into memory, so the rule that shortens codes while reading a file
    // plays no part.
    prog.ListaCommissionario =
        listaDi({voceDi({"10", "Zeo (Cyttus spp.)", c.latino, "", "", "", "", c.alfa})});
    EXPECT_EQ(VoceLista(prog, 1), c.riga);
  }
}

// An empty line of the agent's file: a record of empty fields, flagged, dropped at the next save.
TEST(VoceLista, RigaVuotaDelFile) {
  CartellaProva cp;
  cp.scrivi("_2020_Descri32.txt", "10\tA\tLatino\t\t\t\t\tAAA\r\n\r\n");
  DialoghiFinti d;
  FineProgrammaRegistrata fine;
  RigheFinte righe;
  CaricaLista(cp.prog, d, fine, &righe);
  // The empty code was read as "-", so the second line is an empty first field, the separator, the
  // dash, a blank and an empty description before the mark.
  EXPECT_EQ(righe.righe, QStringList({"10 - AAA A", " - -  <--------definire"}));
  ASSERT_TRUE(ScriviLista(cp.prog, d));
  EXPECT_EQ(cp.leggi("_2020_Descri32.txt"), QByteArray("10\tA\tLatino\t\t\t\t\tAAA\r\n"));
}
}  // namespace
