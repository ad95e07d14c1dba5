/*
 * Builds the text reports of the checks and writes them to disk. TestoRapporto joins fixed header
 * lines, the caller's rows and, for LatiniUnici, closing lines into one byte buffer, each line
 * through aggiungiRiga. ScriviRapporto writes that buffer under the report's fixed name, then
 * writes the same bytes to a second path when PercorsoCopiaXls gives one. As the names do not
 * vary, a new run in the same folder replaces the earlier report.
 */
#include "checks/lista_errori.h"

#include "platform/cp1252.h"
#include "store/lista_file.h"
#include "store/percorsi.h"

namespace {
const QString kTab = QStringLiteral("\t");
const QString kBlank = QStringLiteral(" ");

// The two comparison reports end their header with tab-separated column titles between lines of
// one blank. A value outside the enum gets no header.
QStringList intestazione(Rapporto rapporto) {
  switch (rapporto) {
    case Rapporto::LatiniDiversi:
      return {
          QStringLiteral("STAMPARE QUESTA LISTA"),
          QStringLiteral("confronto della lista del commissionario con la lista Gruvo (rev.11)"),
          QStringLiteral("Stesso codice ALFA ma nomi latini diversi"),
          QStringLiteral("a sinistra la lista del commissionario"),
          QStringLiteral("a destra la lista di Gruvo rev.11"),
          kBlank,
          QStringLiteral("Commissionario") + kTab + QStringLiteral("ALFA") + kTab +
              QStringLiteral("Gruvo rev.11") + kTab,
          kBlank};
    case Rapporto::AlfaDiversi:
      return {QStringLiteral("STAMPARE QUESTA LISTA"),
              QStringLiteral("Confronta la lista del commissionario con la lista Gruvo (rev.11)"),
              QStringLiteral("a sinistra la lista del commissionario"),
              QStringLiteral("a destra la lista di Gruvo rev.11"),
              kBlank,
              QStringLiteral("Lista_Commissionario") + kTab + QStringLiteral("Alfa_S") + kTab +
                  QStringLiteral("Alfa_G") + kTab + QStringLiteral("Lista_Gruvo") + kTab,
              kBlank};
    case Rapporto::LatiniUnici:
      return {QStringLiteral("STAMPARE QUESTA LISTA"),
              QStringLiteral("Specie che non figurano "),
              QStringLiteral("nè come codice "),
              QStringLiteral("nè come Nome latino "),
              QStringLiteral("e che non possono più essere fatturate."),
              QStringLiteral("(riportate una sola volta)"),
              QString()};
  }
  return {};
}

// The line end is added even after an empty text, which is how the blank lines are made.
void aggiungiRiga(QByteArray& dati, const QString& riga) {
  cp1252::codificaIn(dati, riga);
  dati.append("\r\n", 2);
}
}  // namespace

QString NomeRapporto(Rapporto rapporto) {
  switch (rapporto) {
    case Rapporto::LatiniDiversi:
      return QStringLiteral("__2020_stesso_ALFA_Latini_Diversi.txt");
    case Rapporto::AlfaDiversi:
      return QStringLiteral("__2020_stesso_Latino_Alfa_Diversi.txt");
    case Rapporto::LatiniUnici:
      return QStringLiteral("_2014_Latini_mancanti.txt");
  }
  return {};
}

QString PercorsoRapporto(const QString& cartellaErrori, Rapporto rapporto) {
  return UnisciPercorso(cartellaErrori, NomeRapporto(rapporto));
}

QString PercorsoCopiaXls(const QString& cartellaErrori, Rapporto rapporto) {
  // ScriviRapporto reads the empty path as no copy to write.
  if (rapporto == Rapporto::LatiniUnici) return {};
  return TogliEstensione(PercorsoRapporto(cartellaErrori, rapporto)) + QStringLiteral(".xls");
}

QByteArray TestoRapporto(Rapporto rapporto, const QStringList& righe) {
  QByteArray dati;
  // Only a first size for the buffer: 400 bytes for the fixed lines, then one byte per character
  // and two for each line end. A wrong estimate does not change the content.
  qsizetype stima = 400;
  for (const QString& r : righe) stima += r.size() + 2;
  dati.reserve(stima);
  for (const QString& r : intestazione(rapporto)) aggiungiRiga(dati, r);
  for (const QString& r : righe) aggiungiRiga(dati, r);
  // With two rows this report has 12 lines: 7 of header, the rows, an empty line, "2 voci" and the
  // closing sentence.
  if (rapporto == Rapporto::LatiniUnici) {
    aggiungiRiga(dati, QString());
    aggiungiRiga(dati, QString::number(righe.size()) + QStringLiteral(" voci"));
    aggiungiRiga(dati, QStringLiteral("Queste voci non possono essere fatturate."));
  }
  return dati;
}

bool ScriviRapporto(const QString& cartellaErrori, Rapporto rapporto, const QStringList& righe,
                    Dialoghi& dialoghi) {
  const QByteArray dati = TestoRapporto(rapporto, righe);
  const QString percorso = PercorsoRapporto(cartellaErrori, rapporto);
  if (!ScriviFileIntero(percorso, dati)) {
    AvvisaScritturaFallita(dialoghi, percorso);
    return false;
  }
  const QString copia = PercorsoCopiaXls(cartellaErrori, rapporto);
  if (copia.isEmpty()) return true;
  if (ScriviFileIntero(copia, dati)) return true;
  // The report written above stays in place, yet the result is false: true means that both files
  // were written.
  AvvisaScritturaFallita(dialoghi, copia);
  return false;
}
