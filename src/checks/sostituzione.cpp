/*
 * Replaces one code in the agent's list in a single pass, and offers a separate length test that
 * the replacement does not run itself.
 */
#include "checks/sostituzione.h"

#include "store/lista_specie.h"
#include "store/pulizia_testo.h"

bool CodiceTroppoLungo(const QString& nuovo) { return SenzaBlanchi(nuovo).size() > 3; }

int SostituisciCodice(ListaSpecie& lista, const QString& vecchio, const QString& nuovo,
                      const std::function<void(int record)>& alRecord) {
  const QString da = SenzaBlanchi(vecchio);
  const QString a = SenzaBlanchi(nuovo);
  int cambiati = 0;
  std::vector<Voce>& voci = lista.modificaVoci();
  const int n = lista.conta();
  for (int r = 1; r <= n; ++r) {
    if (alRecord) alRecord(r);
    QString& codice = voci[static_cast<std::size_t>(r - 1)][CodiceALFA];
    // Exact: the only comparison of the program that does not ignore case.
    if (codice == da) {
      codice = a;
      // Counts matches, so a new code equal to the old one still counts every record that has it.
      ++cambiati;
    }
  }
  return cambiati;
}
