// The list store at the sizes the program meets (1,011 records, the built-in list) and at the
// most the old 16-bit counts allowed (32,767): reading, writing and the column sort. The first
// quicksort runs beside our sort on the same 4,096 records, so the ratio holds on a busy machine.
#include <benchmark/benchmark.h>

#include <QRandomGenerator>
#include <QTemporaryDir>

#include "platform/dialoghi.h"
#include "store/lista_file.h"
#include "store/lista_specie.h"
#include "store/ordina.h"
#include "store/programma.h"

namespace {
// Nothing fails in the benchmark; a box would be a fault, so it stops the run.
class DialoghiMuti : public Dialoghi {
 public:
  Risposta messaggio(const QString&, Icona, Pulsanti, const QString&) override { std::abort(); }
  std::optional<QString> inputBox(const QString&, const QString&, const QString&) override {
    std::abort();
  }
  std::optional<QString> scegliProgramma(const QString&) override { std::abort(); }
};

QString parola(QRandomGenerator& caso, int min, int max) {
  static const QString lettere = QStringLiteral("abcdefghilmnopqrstuvzàèìòù");
  const int n = static_cast<int>(caso.bounded(min, max + 1));
  QString s;
  s.reserve(n);
  for (int i = 0; i < n; ++i) s += lettere[static_cast<int>(caso.bounded(lettere.size()))];
  s[0] = s[0].toUpper();
  return s;
}

// Records shaped like the built-in list's: short rate, two-word names, a three-letter code.
ListaSpecie listaGenerata(int n) {
  QRandomGenerator caso(20230907u + static_cast<unsigned>(n));
  ListaSpecie lista;
  lista.modificaVoci().reserve(static_cast<std::size_t>(n));
  for (int r = 1; r <= n; ++r) {
    Voce v;
    v[AliquotaIVA] = caso.bounded(2) ? QStringLiteral("10") : QStringLiteral("22");
    v[DescrizionePersonalizzata] = parola(caso, 4, 12) + u' ' + parola(caso, 3, 10);
    v[NomeLatino] = parola(caso, 5, 12) + u' ' + parola(caso, 5, 12).toLower();
    v[Famiglia] = QStringLiteral("Pesci");
    v[Codice] = QString::number(caso.bounded(1000, 9999));
    v[NomeInFattura] = v[DescrizionePersonalizzata].toUpper();
    v[CodiceNumerico] = QString::number(caso.bounded(10000, 99999));
    v[CodiceALFA] = parola(caso, 3, 3).toUpper();
    lista.aggiungi(std::move(v));
  }
  return lista;
}

struct Banco {
  explicit Banco(int n) {
    prog.FileListaCommissionario = dir.path() + QStringLiteral("/_2020_Descri32.txt");
    prog.ListaCommissionario = listaGenerata(n);
    if (!ScriviLista(prog, muti)) std::abort();
  }
  QTemporaryDir dir;
  Programma prog;
  DialoghiMuti muti;
};

void BM_Leggi(benchmark::State& state) {
  Banco banco(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    LeggiLista(banco.prog, nullptr);
    benchmark::DoNotOptimize(banco.prog.ListaCommissionario.conta());
  }
  if (banco.prog.ListaCommissionario.conta() != state.range(0)) state.SkipWithError("lost records");
}
BENCHMARK(BM_Leggi)->Arg(1011)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_Scrivi(benchmark::State& state) {
  Banco banco(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ScriviLista(banco.prog, banco.muti));
}
BENCHMARK(BM_Scrivi)->Arg(1011)->Arg(32767)->Unit(benchmark::kMillisecond);

// By Latin name, from the generated (unsorted) order each time.
void BM_OrdinaColonna(benchmark::State& state) {
  const ListaSpecie originale = listaGenerata(static_cast<int>(state.range(0)));
  ListaSpecie lista;
  for (auto _ : state) {
    state.PauseTiming();
    lista = originale;  // the last round's list goes here, outside the timing
    state.ResumeTiming();
    OrdinaColonna(lista, NomeLatino);
    benchmark::DoNotOptimize(lista.voci().data());
  }
}
BENCHMARK(BM_OrdinaColonna)->Arg(1011)->Arg(4096)->Arg(32767)->Unit(benchmark::kMillisecond);

// Values with a character the cheap order leaves to the collator: every key goes through it.
void BM_OrdinaColonnaCollatore(benchmark::State& state) {
  ListaSpecie originale = listaGenerata(static_cast<int>(state.range(0)));
  for (Voce& v : originale.modificaVoci()) v[NomeLatino] += QStringLiteral("\u00DF");
  ListaSpecie lista;
  for (auto _ : state) {
    state.PauseTiming();
    lista = originale;
    state.ResumeTiming();
    OrdinaColonna(lista, NomeLatino);
    benchmark::DoNotOptimize(lista.voci().data());
  }
}
BENCHMARK(BM_OrdinaColonnaCollatore)->Arg(4096)->Arg(32767)->Unit(benchmark::kMillisecond);

// The first quicksort over the keys alone, already built: the part our sort replaces.
void BM_OrdinaChiavi(benchmark::State& state) {
  const ListaSpecie lista = listaGenerata(static_cast<int>(state.range(0)));
  QStringList originali;
  for (int r = 1; r <= lista.conta(); ++r)
    originali.append(ChiaveOrdine(lista.campo(NomeLatino, r), r));
  QStringList chiavi;
  for (auto _ : state) {
    state.PauseTiming();
    chiavi = originali;
    chiavi.detach();
    state.ResumeTiming();
    OrdinaChiavi(chiavi, 0, static_cast<int>(chiavi.size()) - 1);
    benchmark::DoNotOptimize(chiavi.data());
  }
}
BENCHMARK(BM_OrdinaChiavi)->Arg(4096)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
