// "Ricrea la lista base": the questions, the file written from the built-in list, the window
// brought up to the new list.
#include <QDir>
#include <QFile>

#include "banco_gruvo.h"
#include "reference_data/lista_base.h"
#include "start/prova_inizio.h"  // the reference file as the built-in list makes it

namespace {
using Icona = Dialoghi::Icona;
using Pulsanti = Dialoghi::Pulsanti;
using Risposta = Dialoghi::Risposta;

QString domanda1(const QString& file) {
  return "Il file\r\n" + file +
         "\r\nesiste già...si desidera ricrearlo? Le modifiche fatte andranno perdute.";
}
QString domanda2(const QString& file) {
  return "sei sicuro di voler cancellare e rifare il file\r\n" + file +
         "\r\nLe modifiche fatte andranno perdute.";
}
QString generato(const QString& file) { return "il file\r\n" + file + "\r\nè stato generato"; }

// Both questions answered OK, then the file made.
void attendiRicreato(DialoghiFinti& d, const QString& file) {
  d.attendiMessaggio(domanda1(file), Icona::Esclamazione, Pulsanti::OkAnnulla);
  d.attendiMessaggio(domanda2(file), Icona::Esclamazione, Pulsanti::OkAnnulla);
  d.attendiMessaggio(generato(file), Icona::Informazione, Pulsanti::Ok);
}

// The window's state for record r of the built-in list.
QString statoBase(int r, int totale) {
  QStringList c;
  for (int k = 1; k <= 8; ++k) c << ListaBase()[static_cast<std::size_t>(r - 1)][k];
  return QStringLiteral("%1 %1/%2 | %3").arg(r).arg(totale).arg(c.join('|'));
}

TEST_F(BancoGruvo, RicreaWithoutAFileAsksNothingAndWritesTheBuiltInList) {
  prepara();
  ModDescrGruvo& g = apri();
  g.hs1().impostaValore(3);
  QFile::remove(prog().FileListaGruvo);
  dialoghi.attendiMessaggio(generato(prog().FileListaGruvo), Icona::Informazione, Pulsanti::Ok);
  clic("Command6");
  dialoghi.verificaFinito();
  EXPECT_EQ(fileGruvo(), fileBase());
  EXPECT_EQ(prog().ListaGruvo.conta(), 1011);
  // Fault mended: the window shows the new list at once, its range and counter included.
  EXPECT_EQ(g.hs1().massimo(), 1011);
  EXPECT_EQ(stato(), statoBase(3, 1011));
  EXPECT_EQ(etichetta("Label3"), "Precedente:  " + ListaBase()[1][DescrizionePersonalizzata]);
}

TEST_F(BancoGruvo, RicreaOverTheFileAsksTwiceAndReplacesIt) {
  prepara();
  ModDescrGruvo& g = apri();
  g.hs1().impostaValore(6);
  g.Text1(1)->setText("scritto");
  attendiRicreato(dialoghi, prog().FileListaGruvo);
  g.Command6_Click();
  dialoghi.verificaFinito();
  EXPECT_EQ(fileGruvo(), fileBase());
  // The boxes no longer hold the old list's record, which "&Modifica" would write over.
  EXPECT_EQ(stato(), statoBase(6, 1011));
  g.Command3_Click();
  EXPECT_EQ(fileGruvo(), fileBase());
}

// Fault mended: a list shorter than the position brings the bar within it.
TEST_F(BancoGruvo, RicreaOfAShorterListBringsThePositionWithinIt) {
  prepara(numerate(1500));
  ModDescrGruvo& g = apri();
  g.hs1().impostaValore(1400);
  attendiRicreato(dialoghi, prog().FileListaGruvo);
  g.Command6_Click();
  dialoghi.verificaFinito();
  EXPECT_EQ(stato(), statoBase(1011, 1011));
  EXPECT_EQ(etichetta("Label4"), "");
  EXPECT_FALSE(g.hs1().impostaValore(1012));
}

struct CasoAnnulla {
  const char* nome;
  Risposta prima;
  Risposta seconda;  // not asked when the first is no OK
};
void PrintTo(const CasoAnnulla& c, std::ostream* os) { *os << c.nome; }

class RicreaAnnullata : public BancoGruvo, public ::testing::WithParamInterface<CasoAnnulla> {};

TEST_P(RicreaAnnullata, LeavesFileListAndWindowUntouched) {
  prepara();
  ModDescrGruvo& g = apri();
  g.hs1().impostaValore(4);
  g.Text1(1)->setText("scritto");
  const QString& file = prog().FileListaGruvo;
  dialoghi.attendiMessaggio(domanda1(file), Icona::Esclamazione, Pulsanti::OkAnnulla,
                            GetParam().prima);
  if (GetParam().prima == Risposta::Ok)
    dialoghi.attendiMessaggio(domanda2(file), Icona::Esclamazione, Pulsanti::OkAnnulla,
                              GetParam().seconda);
  g.Command6_Click();
  dialoghi.verificaFinito();
  EXPECT_EQ(fileGruvo(), righe(kRif));
  EXPECT_EQ(prog().ListaGruvo.conta(), 7);
  QStringList attese = campi(kRif[3]);
  attese[1] = "scritto";
  EXPECT_EQ(stato(), "4 4/7 | " + attese.join('|'));
}

INSTANTIATE_TEST_SUITE_P(
    Risposte, RicreaAnnullata,
    ::testing::Values(CasoAnnulla{"FirstCancel", Risposta::Annulla, Risposta::Ok},
                      CasoAnnulla{"SecondCancel", Risposta::Ok, Risposta::Annulla}),
    [](const auto& info) { return std::string(info.param.nome); });

// Fault mended: the new list is written beside the old file and put in its place only when
// complete; one that cannot be written leaves the old file whole, says so in place of "è
// stato generato", and the questions come again until Cancel.
TEST_F(BancoGruvo, RicreaThatCannotWriteLeavesTheOldFileWhole) {
  prepara();
  ModDescrGruvo& g = apri();
  g.hs1().impostaValore(2);
  const QString file = fileNonRiscrivibile();
  for (int volta = 0; volta < 2; ++volta) {
    dialoghi.attendiMessaggio(domanda1(file), Icona::Esclamazione, Pulsanti::OkAnnulla);
    dialoghi.attendiMessaggio(domanda2(file), Icona::Esclamazione, Pulsanti::OkAnnulla);
    dialoghi.attendiMessaggio("Impossibile scrivere il file:\r\n" + file, Icona::Esclamazione,
                              Pulsanti::Ok);
  }
  dialoghi.attendiMessaggio(domanda1(file), Icona::Esclamazione, Pulsanti::OkAnnulla,
                            Risposta::Annulla);
  g.Command6_Click();
  dialoghi.verificaFinito();
  EXPECT_EQ(LeggiByte(file), righe(kRif));
  EXPECT_EQ(prog().ListaGruvo.conta(), 7);
  EXPECT_EQ(stato(), statoDi(2, 7, kRif[1]));
}

TEST_F(BancoGruvo, RicreaIntoAMissingFolderSaysSoOnceAndShowsWhatIsThere) {
  prepara();
  ModDescrGruvo& g = apri();
  const QString file = cartella.percorso("manca/_2020_Descri32_Gruvo.txt");
  prog().FileListaGruvo = file;
  dialoghi.attendiMessaggio("Impossibile scrivere il file:\r\n" + file, Icona::Esclamazione,
                            Pulsanti::Ok);
  g.Command6_Click();
  dialoghi.verificaFinito();
  EXPECT_FALSE(QFile::exists(file));
  // No file: no records, and no command acts on the old list's boxes.
  EXPECT_EQ(prog().ListaGruvo.conta(), 0);
  EXPECT_EQ(etichetta("Label2"), "0/0");
  EXPECT_EQ(boxes(), QStringList(8));
}

}  // namespace
