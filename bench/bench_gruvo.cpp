// The reference list editor over 32,767 records drawn from the built-in list (names repeated):
// opening the window, one "&Modifica" (store, rewrite, read back, show), the searches that find
// nothing, and the three sorts. Each command is timed until the event loop is idle again, so
// the repaints it causes are included.
#include <QApplication>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "banco_finestre.h"
#include "platform/controlli.h"
#include "platform/dialoghi.h"
#include "platform/fine_programma.h"
#include "platform/finestra.h"
#include "reference_data/lista_base.h"
#include "reference_editor/ModDescrGruvo.h"
#include "start/Inizio.h"
#include "store/ambiente.h"
#include "store/lista_file.h"
#include "store/programma.h"

namespace {
constexpr int kVoci = 32767;


// One program folder holding the large reference list, the start window loaded over it.
struct Banco {
  QTemporaryDir dir;
  Programma prog;
  DialoghiBanco dialoghi;
  FineProgrammaRegistrata fine;
  ApertureBanco aperture;
  RegistroFinestre finestre{amb};
  Ambiente amb{prog, dialoghi, fine, aperture, finestre};
  ListaSpecie mescolata;  // the list in file order, before any sort

  Banco() {
    // The searches ask for texts no record holds.
    dialoghi.risposta = [](const QString& prompt) {
      return prompt.contains(QStringLiteral("ALFA")) ? QStringLiteral("QQQ")
                                                     : QStringLiteral("Nessun latino");
    };
    prog.CartellaProgramma = dir.path();
    prog.NomeProgramma = QStringLiteral("descrizioni");
    QRandomGenerator caso(4242u);
    const std::vector<Voce>& base = ListaBase();
    for (int r = 1; r <= kVoci; ++r)
      mescolata.aggiungi(base[caso.bounded(static_cast<quint32>(base.size()))]);
    QFile f(dir.path() + QStringLiteral("/_2020_Descri32_Gruvo.txt"));
    if (f.open(QIODevice::WriteOnly)) f.write(RigheFile(mescolata, nullptr));
    f.close();
    finestre.prendi<Inizio>().mostra();
    FinoAQuiete();
  }
  ModDescrGruvo& gruvo() { return finestre.istanza<ModDescrGruvo>(); }
  // The editor shown, as the user has it in front of them.
  ModDescrGruvo& aperto() {
    if (!gruvo().isVisible()) {
      gruvo().mostra();
      FinoAQuiete();
    }
    return gruvo();
  }
};

Banco& banco() {
  static Banco* b = new Banco;  // lives to the end of the run
  return *b;
}

void BM_Apertura(benchmark::State& stato) {
  Banco& b = banco();
  for (auto _ : stato) {
    b.gruvo().mostra();
    FinoAQuiete();
    stato.PauseTiming();
    b.gruvo().scarica();
    FinoAQuiete();
    stato.ResumeTiming();
  }
  if (b.prog.ListaGruvo.conta() != kVoci) stato.SkipWithError("records lost");
}
BENCHMARK(BM_Apertura)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_Modifica(benchmark::State& stato) {
  Banco& b = banco();
  ModDescrGruvo& g = b.aperto();
  int volta = 0;
  for (auto _ : stato) {
    stato.PauseTiming();
    g.hs1().impostaValore(1000 + (volta++ % 1000));
    g.Text1(1)->setText(QStringLiteral("Descrizione %1").arg(volta));
    stato.ResumeTiming();
    g.Command3_Click();
    FinoAQuiete();
  }
  if (b.prog.ListaGruvo.conta() != kVoci) stato.SkipWithError("records lost");
}
BENCHMARK(BM_Modifica)->Unit(benchmark::kMillisecond)->Iterations(20);

// ALFA "Trova" ends silently on the last record; the Latin one goes back to the record shown.
template <bool alfa>
void BM_RicercaNonTrovata(benchmark::State& stato) {
  Banco& b = banco();
  ModDescrGruvo& g = b.aperto();
  for (auto _ : stato) {
    stato.PauseTiming();
    g.hs1().impostaValore(500);
    FinoAQuiete();
    stato.ResumeTiming();
    if (alfa)
      g.Command8_Click();
    else
      g.Command9_Click();
    FinoAQuiete();
  }
  if (g.hs1().valore() != (alfa ? kVoci : 500)) stato.SkipWithError("the scan ended elsewhere");
}
BENCHMARK(BM_RicercaNonTrovata<true>)
    ->Name("BM_RicercaNonTrovata/alfa")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_RicercaNonTrovata<false>)
    ->Name("BM_RicercaNonTrovata/latino")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Each sort starts from the list in its file order.
void BM_Ordina(benchmark::State& stato, const char* menu) {
  Banco& b = banco();
  ModDescrGruvo& g = b.aperto();
  for (auto _ : stato) {
    stato.PauseTiming();
    b.prog.ListaGruvo = b.mescolata;
    stato.ResumeTiming();
    g.azione(QString::fromLatin1(menu))->trigger();
    FinoAQuiete();
  }
  if (b.prog.ListaGruvo.conta() != kVoci || g.hs1().valore() != 1)
    stato.SkipWithError("the sort lost records or did not show record 1");
}
BENCHMARK_CAPTURE(BM_Ordina, alfa, "MenuOrdinaAlfa")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_Ordina, latino, "MenuTL")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_Ordina, nome_in_fattura, "MenuONF")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
}  // namespace

int main(int argc, char** argv) { return EseguiBenchmark(argc, argv); }
