#pragma once
#include <QString>

class ApertureFile;
class Dialoghi;

// Folder and name joined with "/", added only when the folder does not end with one.
QString UnisciPercorso(const QString& cartella, const QString& nome);
// The text before the last "/"; empty when there is none or it is the first character.
QString CartellaFile(const QString& percorso);
// Drops the last four characters (".txt"); a shorter text gives an empty one.
QString TogliEstensione(const QString& testo);
// Whether an ordinary, not hidden file matches the path (wildcards "*" and "?" allowed).
bool EsisteFile(const QString& percorso);
// There is no Windows folder here: the system's folder of data shared by programs, with "/".
QString CartellaWindows();
// The first character of the user's decimal separator, from the text of 1.1.
QString SeparatoreDecimale();

// Opens a file with its program: 0 when handed to it, 1 otherwise. `cartella` receives the
// file's folder followed by "/".
int ApriConProgramma(ApertureFile& aperture, Dialoghi& dialoghi, const QString& percorso,
                     QString& cartella);

// "Impossibile scrivere il file:", CR LF, path (exclamation, OK).
void AvvisaScritturaFallita(Dialoghi& dialoghi, const QString& percorso);
