// Paths, the file test, the locale's separator and opening a file with its program.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>

#include "aiuti_store.h"
#include "platform/apertura_file.h"
#include "store/percorsi.h"
#include "support/cartella_prova.h"
#include "support/dialoghi_finti.h"
#include "support/aperture_finte.h"

namespace {
// UnisciPercorso adds a slash unless the folder already ends with one, even when the folder is
// empty, and keeps a leading slash of the name, hence "/prog//x". CartellaFile returns what stands
// before the last slash, so a file in the root and a bare name both give an empty text.
TEST(Percorsi, UnisciCartellaETogliEstensione) {
  struct Caso {
    // Both tables share this type; the CartellaFile cases leave b empty and do not use it.
    QString a, b, atteso;
  };
  const Caso unisci[] = {
      {"/prog", "_2020_Descri32.txt", "/prog/_2020_Descri32.txt"},
      {"/prog/", "_2020_Descri32.txt", "/prog/_2020_Descri32.txt"},
      {"", "_2020_Descri32.txt", "/_2020_Descri32.txt"},
      {"/prog", "/x", "/prog//x"},
  };
  for (const Caso& c : unisci) EXPECT_EQ(UnisciPercorso(c.a, c.b), c.atteso) << c.a.toStdString();

  const Caso cartella[] = {
      {"/a/b/c.txt", "", "/a/b"},
      {"_2020_Descri32.txt", "", ""},
      {"", "", ""},
      {"/c.txt", "", ""},
      {"a/", "", "a"},
  };
  for (const Caso& c : cartella) EXPECT_EQ(CartellaFile(c.a), c.atteso) << c.a.toStdString();

  EXPECT_EQ(TogliEstensione("/e/Lista.txt"), "/e/Lista");
  EXPECT_EQ(TogliEstensione(".txt"), "");
  // A name with no extension gives an empty text, not the name itself.
  EXPECT_EQ(TogliEstensione("abc"), "");
}

TEST(Percorsi, EsisteFileSoloFileOrdinari) {
  CartellaProva cp;
  cp.scrivi("a.txt", "x");
  cp.scrivi(".nascosto.txt", "x");
  cp.scrivi("sola_lettura.dat", "x");
  QFile(cp.percorso("sola_lettura.dat")).setPermissions(QFileDevice::ReadOwner);
  // A folder named like a text file shows that the name alone is not enough, with or without a
  // wildcard.
  QDir(cp.dir.path()).mkpath("cartella.txt");
  QDir(cp.dir.path()).mkpath("vuota");
  QDir(cp.dir.path()).mkpath("solonascosti");
  cp.scrivi("solonascosti/.h.txt", "x");
  struct Caso {
    QString nome;
    bool atteso;
  };
  const Caso casi[] = {
      {"a.txt", true},
      {"sola_lettura.dat", true},
      {"cartella.txt", false},
      {".nascosto.txt", false},
      {"manca.txt", false},
      {"manca/a.txt", false},
      {"*.txt", true},
      {"?.txt", true},
      {"??.txt", false},
      {"vuota/*.txt", false},
      {"solonascosti/*.txt", false},
      {"manca/*.txt", false},
      {"cartella.*", false},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(EsisteFile(cp.percorso(c.nome)), c.atteso) << c.nome.toStdString();
  EXPECT_FALSE(EsisteFile(""));
}

TEST(Percorsi, SeparatoreDecimaleDelLocale) {
  // The default locale belongs to the whole process, so it is kept here and put back at the end;
  // otherwise later tests would run with the German one. The checks are EXPECT, so a failed one
  // still reaches that last line.
  const QLocale prima;
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
  EXPECT_EQ(SeparatoreDecimale(), ",");
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(SeparatoreDecimale(), ".");
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(SeparatoreDecimale(), ",");
  QLocale::setDefault(prima);
}

// The closing slash lets a caller append a file name directly.
TEST(Percorsi, CartellaWindowsUnaCartellaConLaBarra) {
  const QString c = CartellaWindows();
  EXPECT_TRUE(c.endsWith('/'));
  EXPECT_TRUE(QDir(c).exists()) << c.toStdString();
}

// The result is 0 only when the system itself opens the file. When no program is associated it is
// 1, even if the user then picks one and it is started.
TEST(ApriConProgramma, EsitiEMessaggi) {
  using E = ApertureFile::Esito;
  struct Caso {
    const char* nome;
    E esito;
    std::optional<QString> scelto;  // the program chosen in our dialog
    // Whether the failure message is expected; having no associated program leads to the choice
    // dialog instead.
    bool messaggio;
    int risultato;
    // Each start is recorded as the program, a bar and the file.
    QStringList avviati;
  };
  const QString file = "/e/Liste errori/Lista 1.txt";
  const Caso casi[] = {
      {"aperto", E::Aperto, std::nullopt, false, 0, {}},
      {"nessun_programma_scelto",
       E::NessunProgramma,
       QString("/usr/bin/editor"),
       false,
       1,
       {"/usr/bin/editor|" + file}},
      {"nessun_programma_annulla", E::NessunProgramma, std::nullopt, false, 1, {}},
      {"mancante", E::Mancante, std::nullopt, true, 1, {}},
      {"errore", E::Errore, std::nullopt, true, 1, {}},
  };
  for (const Caso& c : casi) {
    ApertureFinte sistema;
    sistema.esito = c.esito;
    DialoghiFinti d;
    if (c.esito == E::NessunProgramma) d.attendiSceltaProgramma(file, c.scelto);
    if (c.messaggio)
      d.attendiMessaggio("Impossibile trovare o lanciare il programma associato .... ",
                         Dialoghi::Icona::Esclamazione, Dialoghi::Pulsanti::Ok);
    // A starting value unlike the expected one shows that the folder is replaced in each case,
    // also when opening fails.
    QString cartella = "c:\\";
    EXPECT_EQ(ApriConProgramma(sistema, d, file, cartella), c.risultato) << c.nome;
    EXPECT_EQ(cartella, "/e/Liste errori/") << c.nome;
    // The system is asked exactly once, before any program the user chose is started directly.
    EXPECT_EQ(sistema.aperti, QStringList({file})) << c.nome;
    EXPECT_EQ(sistema.avviati, c.avviati) << c.nome;
    d.verificaFinito();
  }
}

// CartellaFile gives an empty folder for names such as these, and the added slash turns it into
// "/". A bare name therefore yields the root, not the current folder, and the previous value does
// not survive.
TEST(ApriConProgramma, CartellaDiUnNomeSenzaCartella) {
  for (const QString& file : {QString("Lista.txt"), QString("/Lista.txt")}) {
    ApertureFinte sistema;
    DialoghiFinti d;
    QString cartella = "qualcosa";
    ApriConProgramma(sistema, d, file, cartella);
    EXPECT_EQ(cartella, "/");
  }
}
}  // namespace
