#include <QApplication>
#include <QFileInfo>

#include "platform/apertura_file.h"
#include "platform/dialoghi_qt.h"
#include "platform/fine_programma.h"
#include "platform/finestra.h"
#include "platform/traduzioni.h"
#include "reference_editor/ModDescrGruvo.h"
#include "start/Inizio.h"
#include "store/ambiente.h"
#include "store/programma.h"

namespace {
// The registry and the environment refer to each other: built together, the registry last.
struct Finestre {
  Finestre(Programma& prog, Dialoghi& dialoghi, FineProgramma& fine, ApertureFile& aperture)
      : amb{prog, dialoghi, fine, aperture, registro}, registro(amb) {}
  Ambiente amb;
  RegistroFinestre registro;
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("descrizioni"));
  // Our windows are never closed, only unloaded and hidden: the registry says when the last
  // one went, and a message box closing while every window is hidden must not end the run.
  QApplication::setQuitOnLastWindowClosed(false);
  CaricaTraduzioneQt();

  Programma prog;
  prog.CartellaProgramma = QCoreApplication::applicationDirPath();
  prog.NomeProgramma = QFileInfo(QCoreApplication::applicationFilePath()).fileName();

  DialoghiQt dialoghi;
  ApertureFileSistema aperture;
  Inizio* inizio = nullptr;
  // Leaving at once skips every destructor: the single-copy lock must go first.
  FineProgrammaReale fine([&inizio] {
    if (inizio) inizio->RilasciaCopiaUnica();
  });
  Finestre finestre(prog, dialoghi, fine, aperture);
  finestre.registro.allaChiusuraUltima = [] { QCoreApplication::quit(); };

  inizio = &finestre.registro.istanza<Inizio>();
  CollegaEditoreGruvo(*inizio, finestre.registro);
  inizio->mostra();
  if (!finestre.registro.qualcunaVisibile()) return 0;
  return QApplication::exec();
}
