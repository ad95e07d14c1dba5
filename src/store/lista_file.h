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

// Writes a whole file beside the old one and puts it in place only when complete and synced to
// the disk: a failed or interrupted write leaves the old file whole. False when it could not be
// written (a full disk, a failed sync included). In a folder that takes no new file, a list that
// may be written is written in place.
bool ScriviFileIntero(const QString& percorso, const QByteArray& dati);
// The old bytes, CR LF when their last line is not ended, then `righe`, saved as a whole by
// ScriviFileIntero: the file ends up the old one or the old one plus all of `righe`. A failure
// creates no file where none was.
bool AccodaAlFile(const QString& percorso, const QByteArray& righe);
// Removes what a save killed before its rename leaves beside the list: the list's name, a dot and
// six letters. Nothing else is touched.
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
