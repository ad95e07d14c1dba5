#pragma once
#include <QString>
#include <QStringList>

class Dialoghi;
class FineProgramma;
class ListaSpecie;
struct Programma;

// Where the agent list's lines go: the list window's list box.
class RigheElenco {
 public:
  virtual ~RigheElenco() = default;
  virtual void svuotaRighe() = 0;
  virtual void aggiungiRighe(const QStringList& righe) = 0;
};

// Number of lines of a file as the reader counts them; 0 when it cannot be read.
int ContaRighe(const QString& percorso);
// Takes the next field off the front of `riga` (see the reading rules).
QString PrendiCampo(QString& riga);
// Reads a list file by the reading rules; `agente` applies the short-code "-" rule.
ListaSpecie LeggiFileLista(const QString& percorso, bool agente);
// Every record as a file line (fields joined by TAB, CR LF), in CP1252.
QByteArray RigheFile(const ListaSpecie& lista, bool (*salta)(const QString& aliquota));

// Writes a whole file through a temporary file of its own beside it, put in place by a rename
// only when complete and synced to the disk: a failed or interrupted write leaves the old file
// whole. The new file keeps the old one's permissions; a path that is a symbolic link is written
// at the file it leads to. False when it could not be written (a full disk, a failed sync
// included); once renamed the save is done, and a folder that could not be synced is only
// written to standard error. In a folder that takes no new file, a list that may be written is
// written in place, and on a failure its old bytes are put back.
bool ScriviFileIntero(const QString& percorso, const QByteArray& dati);
// The old bytes, CR LF when their last line is not ended, then `righe`, saved as a whole by
// ScriviFileIntero: the file ends up the old one or the old one plus all of `righe`. A failure
// creates no file where none was.
bool AccodaAlFile(const QString& percorso, const QByteArray& righe);
// Removes the temporary files that a save killed before its rename leaves beside the list
// (".<name>.salvataggio-" and six letters or digits). Nothing else is touched.
void TogliAvanziDiSalvataggio(const QString& percorso);

void LeggiListaGruvo(Programma& prog);
// Reads the agent's file and appends each record's line to `righe`.
void LeggiLista(Programma& prog, RigheElenco* righe);
// Whole-file rewrites; false (and the message shown) when the file could not be written,
// in which case the old file stays whole.
bool ScriviLista(Programma& prog, Dialoghi& dialoghi);
bool ScriviListaGruvo(Programma& prog, Dialoghi& dialoghi);
// Appends one record line through AccodaAlFile.
bool AggiungiRigaLista(const QString& percorso, const QStringList& campi, const QString& sep);
// Loads the agent's list with its fall-backs; may end the program ("NON trovo il file:").
void CaricaLista(Programma& prog, Dialoghi& dialoghi, FineProgramma& fine, RigheElenco* righe);
// The line the list window shows for agent record `r`.
QString VoceLista(const Programma& prog, int r);
// The list window's lines, one for each agent record as memory holds it.
QStringList LineeElenco(const Programma& prog);
