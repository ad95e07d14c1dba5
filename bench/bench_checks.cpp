// The three comparison reports, each with its report written, over agent lists of 4,096 and
// 32,767 records beside the 1,011 built-in reference records: the look-ups through the indexes
// beside the plain scans that compare every agent record with every reference record.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <map>

#include "agente_realistico.h"
#include "checks/confronti.h"
#include "checks/lista_errori.h"
#include "dialoghi_muti.h"
#include "platform/dialoghi.h"
#include "reference_data/lista_base.h"
#include "store/lista_specie.h"

namespace {
ListaSpecie gruvo() {
  ListaSpecie l;
  for (const Voce& v : ListaBase()) l.aggiungi(v);
  return l;
}

struct Banco {
  QTemporaryDir dir;
  ListaSpecie riferimento = gruvo();
  // Map nodes stay where they are on insertion, so a reference handed out by lista() survives the
  // adding of another size.
  std::map<int, ListaSpecie> agenti;
  DialoghiMuti dialoghi;

  const ListaSpecie& lista(int n) {
    auto it = agenti.find(n);
    // Built on the first request for a size and reused by the later benchmarks. The generator's
    // seed is fixed, so the 4,096 list equals the first 4,096 records of the 32,767 one.
    if (it == agenti.end()) it = agenti.emplace(n, AgenteRealistico(riferimento, n)).first;
    return it->second;
  }
};

Banco& banco() {
  static Banco* b = new Banco;  // lives to the end of the run
  return *b;
}

using Controllo = QStringList (*)(const ListaSpecie&, const ListaSpecie&, const Avanzamento&);

template <Controllo controllo, Rapporto rapporto>
void BM_Controllo(benchmark::State& stato) {
  Banco& b = banco();
  const ListaSpecie& lista = b.lista(static_cast<int>(stato.range(0)));
  qsizetype righe = 0;
  int ultimo = 0;
  for (auto _ : stato) {
    // The progress callback keeps the last agent record number reported, which the test after the
    // loop uses as proof of a full pass.
    const QStringList trovate = controllo(lista, b.riferimento, [&](int r) { ultimo = r; });
    // Writing is inside the timed loop, so each figure is check plus report; with no findings
    // nothing is written.
    if (!trovate.isEmpty()) ScriviRapporto(b.dir.path(), rapporto, trovate, b.dialoghi);
    righe = trovate.size();
  }
  // With 4,096 agents the last progress call must be 4096. Zero lines also count as an error,
  // since the time would then leave out the report.
  if (ultimo != lista.conta() || righe == 0) stato.SkipWithError("the check did not run through");
  stato.counters["righe"] = static_cast<double>(righe);
}

#define CONTROLLO(nome, funzione, rapporto)   \
  BENCHMARK(BM_Controllo<funzione, rapporto>) \
      ->Name(nome)                            \
      ->Arg(4096)                             \
      ->Arg(32767)                            \
      ->Unit(benchmark::kMillisecond)

// Both entries of a pair share one Rapporto and the same lists, so their times differ by the
// look-up method.
CONTROLLO("LatiniDiversi/indice", StessoAlfaLatiniDiversi, Rapporto::LatiniDiversi);
CONTROLLO("LatiniDiversi/scansione", StessoAlfaLatiniDiversiScansione, Rapporto::LatiniDiversi);
CONTROLLO("AlfaDiversi/indice", StessoLatinoAlfaDiversi, Rapporto::AlfaDiversi);
CONTROLLO("AlfaDiversi/scansione", StessoLatinoAlfaDiversiScansione, Rapporto::AlfaDiversi);
CONTROLLO("LatiniUnici/indice", LatiniMancanti, Rapporto::LatiniUnici);
CONTROLLO("LatiniUnici/scansione", LatiniMancantiScansione, Rapporto::LatiniUnici);
}  // namespace

BENCHMARK_MAIN();
