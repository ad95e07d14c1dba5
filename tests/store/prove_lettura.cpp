// The reading rules of the list files, on the files' exact bytes.
#include <gtest/gtest.h>

#include <QDir>

#include "aiuti_store.h"
#include "store/lista_file.h"
#include "store/programma.h"
#include "support/cartella_prova.h"
#include "support/dialoghi_finti.h"

namespace {
// The same bytes are read both as the reference list and as the agent's list, which may differ
// only in field 8.
struct CasoLettura {
  const char* nome;
  QByteArray file;
  // Records as the reference list reads them, eight fields each.
  std::vector<QStringList> attese;
  // Field 8 of each record in the agent's list (the short-code rule).
  QStringList alfaAgente;
};

// Pads a record with empty fields up to NumeroCampi, so that the cases need to spell out only the
// fields the line really has.
QStringList otto(QStringList campi) {
  while (campi.size() < NumeroCampi) campi.append(QString());
  return campi;
}

// The cases show how a line is cut. Up to seven tabs separate fields, and a field closed by one of
// them loses its outer blanks. What follows the last cut is kept whole, so "10", a tab and "
// parola " give "10" and " parola " with its blanks, and an eighth tab stays inside field 8.
const std::vector<CasoLettura>& casiLettura() {
  // In the agent's list a code with fewer than three characters after trimming becomes "-", but
  // one that passes keeps its blanks: " AB " turns into "-" and " A B" stays. CR ends a line with
  // or without LF, while LF alone is ordinary text. A final CR LF opens no further record, so "a",
  // CR LF, CR LF gives two records, not three.
  static const std::vector<CasoLettura> casi = {
      {"otto_campi_blanchi_tolti_tranne_l_ottavo",
       " 10 \t Desc \t Lat \t Fam \t C \t NF \t 7 \t ABC \r\n",
       {otto({"10", "Desc", "Lat", "Fam", "C", "NF", "7", " ABC "})},
       {" ABC "}},
      {"un_tab_il_resto_resta_intero", "10\t parola \r\n", {otto({"10", " parola "})}, {"-"}},
      {"nove_tab_nell_ottavo_campo",
       "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\r\n",
       {otto({"1", "2", "3", "4", "5", "6", "7", "8\t9\t10"})},
       {"8\t9\t10"}},
      {"tab_in_coda_resta_nell_ottavo",
       "1\t2\t3\t4\t5\t6\t7\tABC\t\r\n",
       {otto({"1", "2", "3", "4", "5", "6", "7", "ABC\t"})},
       {"ABC\t"}},
      {"sei_tab_il_settimo_intero",
       "1\t2\t3\t4\t5\t6\t 7 \r\n",
       {otto({"1", "2", "3", "4", "5", "6", " 7 "})},
       {"-"}},
      {"senza_tab_un_campo_intero", "  solo  \r\n", {otto({"  solo  "})}, {"-"}},
      {"codici_corti",
       "10\t\t\t\t\t\t\tAB\r\n10\t\t\t\t\t\t\t  \r\n10\t\t\t\t\t\t\t A B\r\n",
       {otto({"10", "", "", "", "", "", "", "AB"}), otto({"10", "", "", "", "", "", "", "  "}),
        otto({"10", "", "", "", "", "", "", " A B"})},
       {"-", "-", " A B"}},
      // Four characters, but two once its blanks are gone: short.
      {"codice_corto_tra_blanchi",
       "10\t\t\t\t\t\t\t AB \r\n",
       {otto({"10", "", "", "", "", "", "", " AB "})},
       {"-"}},
      {"ultima_riga_senza_cr_lf", "a\r\nb", {otto({"a"}), otto({"b"})}, {"-", "-"}},
      {"cr_lf_cr_lf_in_fondo_una_voce_vuota_in_piu",
       "a\r\n\r\n",
       {otto({"a"}), otto({})},
       {"-", "-"}},
      {"riga_vuota_nel_mezzo",
       "a\r\n\r\nb\r\n",
       {otto({"a"}), otto({}), otto({"b"})},
       {"-", "-", "-"}},
      {"lf_da_solo_resta_nel_campo",
       "10\tde\nsc\t3\t4\t5\t6\t7\tAB\nC\r\n",
       {otto({"10", "de\nsc", "3", "4", "5", "6", "7", "AB\nC"})},
       {"AB\nC"}},
      {"cr_da_solo_chiude_la_riga", "a\rb\r\n", {otto({"a"}), otto({"b"})}, {"-", "-"}},
      {"solo_cr_lf_una_voce_vuota", "\r\n", {otto({})}, {"-"}},
      {"file_vuoto_nessuna_voce", "", {}, {}},
      {"caratteri_cp1252",
       "10\t\xE0\xE8\xEC\xF2\xF9\x92\x80\x81\t\t\t\t\t\tZ\xE0Z\r\n",
       {otto({"10", QString::fromUtf8("àèìòù’€") + QChar(0x81), "", "", "", "", "",
              QString::fromUtf8("ZàZ")})},
       {QString::fromUtf8("ZàZ")}},
  };
  return casi;
}

void PrintTo(const CasoLettura& c, std::ostream* os) { *os << c.nome; }

class Lettura : public ::testing::TestWithParam<CasoLettura> {};

TEST_P(Lettura, ListaDiRiferimentoEListaDelCommissionario) {
  const CasoLettura& caso = GetParam();
  CartellaProva cp;
  cp.scrivi("_2020_Descri32_Gruvo.txt", caso.file);
  cp.scrivi("_2020_Descri32.txt", caso.file);

  // The line count is taken separately from the reading and must agree with it, also for empty
  // lines and for a last line without CR LF.
  EXPECT_EQ(ContaRighe(cp.prog.FileListaGruvo), static_cast<int>(caso.attese.size()));
  LeggiListaGruvo(cp.prog);
  ASSERT_EQ(cp.prog.ListaGruvo.conta(), static_cast<int>(caso.attese.size()));
  for (int r = 1; r <= cp.prog.ListaGruvo.conta(); ++r)
    EXPECT_EQ(campiDi(*cp.prog.ListaGruvo.voce(r)), caso.attese[static_cast<std::size_t>(r - 1)])
        << "record " << r;

  // No window is passed: the list must load just the same without lines to fill.
  LeggiLista(cp.prog, nullptr);
  ASSERT_EQ(cp.prog.ListaCommissionario.conta(), static_cast<int>(caso.attese.size()));
  for (int r = 1; r <= cp.prog.ListaCommissionario.conta(); ++r) {
    QStringList attesi = caso.attese[static_cast<std::size_t>(r - 1)];
    // CodiceALFA counts fields from 1 and the QStringList from 0, hence the subtraction. Only this
    // field is replaced, so any other difference between the two readers fails.
    attesi[CodiceALFA - 1] = caso.alfaAgente[r - 1];
    EXPECT_EQ(campiDi(*cp.prog.ListaCommissionario.voce(r)), attesi) << "record " << r;
  }
}

INSTANTIATE_TEST_SUITE_P(Regole, Lettura, ::testing::ValuesIn(casiLettura()),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(Lettura, FileMancanteOCartellaNessunaVoce) {
  CartellaProva cp;
  // A record is put in beforehand, so the count of 0 shows that reading a missing file still
  // empties the list.
  cp.prog.ListaGruvo.aggiungi(voceDi({"10"}));
  LeggiListaGruvo(cp.prog);
  EXPECT_EQ(cp.prog.ListaGruvo.conta(), 0);
  EXPECT_EQ(ContaRighe(cp.prog.FileListaGruvo), 0);
  // A folder at the file's path must behave like a missing file, giving no records and a count of
  // 0.
  ASSERT_TRUE(QDir().mkpath(cp.prog.FileListaGruvo));
  LeggiListaGruvo(cp.prog);
  EXPECT_EQ(cp.prog.ListaGruvo.conta(), 0);
  EXPECT_EQ(ContaRighe(cp.prog.FileListaGruvo), 0);
}

// LeggiLista only appends to the window's lines; the clearing is seen in the tests of CaricaLista,
// which expect it once.
TEST(Lettura, LeggiListaAccodaLeRigheSenzaSvuotare) {
  CartellaProva cp;
  cp.scrivi("_2020_Descri32.txt", "10\tZeo\tCyttus spp.\t\t\t\t\t001\r\n22\tX\t\t\t\t\t\tAB\r\n");
  RigheFinte righe;
  righe.righe = {"vecchia"};
  LeggiLista(cp.prog, &righe);
  EXPECT_EQ(righe.svuotate, 0);
  EXPECT_EQ(righe.righe, QStringList({"vecchia", "10 - 001 Zeo", "22 - - X <--------definire"}));
}

// A value the file repeats is held once, in whatever field it stands and whatever blanks were
// around it; a record's own copy changed in place leaves the others as they were.
TEST(Lettura, ValoriRipetutiTenutiUnaVolta) {
  CartellaProva cp;
  cp.scrivi("_2020_Descri32.txt",
            "10\tSogliola\tSolea solea\tPesci\tA\tSOGLIOLA\t1\tSOL\r\n"
            " 10 \tNasello\tMerluccius\t Pesci \tB\tNASELLO\t2\tHKE\r\n"
            "22\tPesci\t\t\t\t\t\tPesci\r\n");
  LeggiLista(cp.prog, nullptr);
  ListaSpecie& l = cp.prog.ListaCommissionario;
  ASSERT_EQ(l.conta(), 3);
  // Compares the addresses of the characters, not the texts: equal addresses mean that two
  // QStrings share one buffer. constData is used because it does not detach the string.
  auto dati = [&l](int campo, int r) { return (*l.voce(r))[campo].constData(); };
  EXPECT_EQ(dati(AliquotaIVA, 1), dati(AliquotaIVA, 2));
  EXPECT_EQ(dati(Famiglia, 1), dati(Famiglia, 2));
  // "Pesci" stands in record 3 as description and as code, and in record 2 with blanks around it,
  // yet all must share the buffer of record 1.
  EXPECT_EQ(dati(Famiglia, 1), dati(DescrizionePersonalizzata, 3));
  EXPECT_EQ(dati(Famiglia, 1), dati(CodiceALFA, 3));
  // A counter-check: different descriptions must not have the same address.
  EXPECT_NE(dati(DescrizionePersonalizzata, 1), dati(DescrizionePersonalizzata, 2));
  (*l.modificaVoce(1))[Famiglia] += QStringLiteral(" di mare");
  // The append gave record 1 a buffer of its own, as QString copies shared data before changing
  // it, so the other holders keep the old text.
  EXPECT_EQ(l.campo(Famiglia, 1), QStringLiteral("Pesci di mare"));
  EXPECT_EQ(l.campo(Famiglia, 2), QStringLiteral("Pesci"));
  EXPECT_EQ(l.campo(CodiceALFA, 3), QStringLiteral("Pesci"));
}

// The old 16-bit counts stopped at 32,767 lines and dropped the rest at the next save.
TEST(Lettura, FileDi40000RigheLettoEScrittoPerIntero) {
  CartellaProva cp;
  QByteArray file;
  // The code is "A" and the remainder by 100, so codes repeat every hundred records. "A99" first
  // occurs at record 99 and again at 199, and the index must give 99.
  for (int r = 1; r <= 40000; ++r)
    file += "10\tDescrizione " + QByteArray::number(r) + "\tLatino\tPesci\tC\tNOME\t" +
            QByteArray::number(r) + "\tA" + QByteArray::number(r % 100) + "\r\n";
  cp.scrivi("_2020_Descri32_Gruvo.txt", file);
  EXPECT_EQ(ContaRighe(cp.prog.FileListaGruvo), 40000);
  LeggiListaGruvo(cp.prog);
  ASSERT_EQ(cp.prog.ListaGruvo.conta(), 40000);
  EXPECT_EQ(cp.prog.ListaGruvo.campo(DescrizionePersonalizzata, 40000), "Descrizione 40000");
  EXPECT_EQ(cp.prog.IndiceGruvo.primo(cp.prog.ListaGruvo, "A99"), 99);
  // The file is emptied while the list stays in memory, so finding the same bytes afterwards
  // proves that the save wrote all 40000 lines.
  cp.scrivi("_2020_Descri32_Gruvo.txt", "");
  DialoghiFinti nessuno;
  ASSERT_TRUE(ScriviListaGruvo(cp.prog, nessuno));
  // A plain comparison inside EXPECT_TRUE, since EXPECT_EQ would print both huge texts on a
  // failure.
  EXPECT_TRUE(cp.leggi("_2020_Descri32_Gruvo.txt") == file);
}

struct CasoCampo {
  // The line given, the field that must be returned and what must remain of the line.
  QString riga, campo, resto;
};

// The field before the first tab is returned trimmed, and it leaves the line together with its
// tab: " a b ", a tab and " c " give "a b" and leave " c ". Without a tab the whole line is
// returned with its blanks and nothing remains.
TEST(PrendiCampo, TogliUnCampoDallaTesta) {
  const CasoCampo casi[] = {
      {" a b \t c \t", "a b", " c \t"},   {"\t", "", ""}, {"  \tx", "", "x"},
      {" senza tab ", " senza tab ", ""}, {"", "", ""},   {"\tx\t", "", "x\t"},
  };
  for (const CasoCampo& c : casi) {
    // A copy, because PrendiCampo shortens the string it is given and the case is constant.
    QString riga = c.riga;
    EXPECT_EQ(PrendiCampo(riga), c.campo) << c.riga.toStdString();
    EXPECT_EQ(riga, c.resto) << c.riga.toStdString();
  }
}
}  // namespace
