#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

class Dialoghi;

// The three reports of the menu "Controlli", in menu order.
enum class Rapporto { LatiniDiversi, AlfaDiversi, LatiniUnici };

// The report's file name in the reports folder.
QString NomeRapporto(Rapporto rapporto);
// The report's path in `cartellaErrori`.
QString PercorsoRapporto(const QString& cartellaErrori, Rapporto rapporto);
// Where the spreadsheet copy of the first two reports goes; empty for the third, which has none.
QString PercorsoCopiaXls(const QString& cartellaErrori, Rapporto rapporto);

// The whole report as it goes on disk: its header lines, the data lines as given, and for the
// third report the count and closing lines; CP1252, CR LF after every line.
QByteArray TestoRapporto(Rapporto rapporto, const QStringList& righe);

// Writes the report, and for the first two its ".xls" copy once the report stands. Each file is
// put in place only when complete, so a failure leaves the earlier one whole; the failure is
// told ("Impossibile scrivere il file:", the path) and nothing further is written. The caller
// writes only a report that found something.
bool ScriviRapporto(const QString& cartellaErrori, Rapporto rapporto, const QStringList& righe,
                    Dialoghi& dialoghi);
