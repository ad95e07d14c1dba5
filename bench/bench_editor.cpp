// The agent list editor over 32,767 agent records beside the 1,011 built-in reference records:
// one "&Modifica" (save, read back, refill the list window), an ALFA search that finds nothing
// (every record shown with its look-up), the ALFA look-up, plain scan beside the index, and
// the reports of "Controlli" and the sorts, each from the call until the event loop is idle.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "agente_realistico.h"
#include "browser/Descrizioni.h"
#include "editor/ModDescr.h"
#include "editor/ModDescrLista.h"
#include "editor/testi_editor.h"
#include "platform/apertura_file.h"
#include "platform/controlli.h"
#include "platform/dialoghi.h"
#include "platform/fine_programma.h"
#include "platform/finestra.h"
#include "reference_data/lista_base.h"
#include "store/ambiente.h"
#include "store/indice_alfa.h"
#include "store/lista_file.h"
#include "store/ordina.h"
#include "store/programma.h"

namespace {
constexpr int kAgenti = 32767;

// The search's input box answers with a code no record holds; its message is answered OK.
class DialoghiBanco : public Dialoghi {
 public:
  Risposta messaggio(const QString&, Icona, Pulsanti, const QString&) override {
    return Risposta::Ok;
  }
  std::optional<QString> inputBox(const QString&, const QString&, const QString&) override {
    return QStringLiteral("QQQ");
  }
  std::optional<QString> scegliProgramma(const QString&) override { return std::nullopt; }
};

class ApertureBanco : public ApertureFile {
 public:
  Esito apri(const QString&) override { return Esito::Aperto; }
  bool avvia(const QString&, const QString&) override { return true; }
};

// One program folder with both lists, the list window, the editor and the pick list open.
struct Banco {
  QTemporaryDir dir;
  Programma prog;
  DialoghiBanco dialoghi;
  FineProgrammaRegistrata fine;
  ApertureBanco aperture;
  RegistroFinestre finestre{amb};
  Ambiente amb{prog, dialoghi, fine, aperture, finestre};

  // Agent records take reference codes; one in twenty has a code of its own.
  static ListaSpecie agenteDiBase(const ListaSpecie& gruvo) {
    QRandomGenerator caso(4242u);
    ListaSpecie agente;
    for (int r = 1; r <= kAgenti; ++r) {
      const int g = 1 + static_cast<int>(caso.bounded(gruvo.conta()));
      Voce v = *gruvo.voce(g);
      v[DescrizionePersonalizzata] += QStringLiteral(" %1").arg(r);
      if (r % 20 == 0) v[CodiceALFA] = QStringLiteral("Z%1").arg(r % 90 + 10);
      agente.aggiungi(v);
    }
    return agente;
  }
  static ListaSpecie agenteConDifferenze(const ListaSpecie& gruvo) {
    return AgenteRealistico(gruvo, kAgenti);
  }

  explicit Banco(ListaSpecie (*fa)(const ListaSpecie&) = agenteDiBase) {
    prog.CartellaProgramma = dir.path();
    prog.FileListaCommissionario = dir.path() + "/_2020_Descri32.txt";
    prog.FileListaGruvo = dir.path() + "/_2020_Descri32_Gruvo.txt";
    prog.CartellaErrori = dir.path() + "/Liste_errori";
    QDir().mkpath(prog.CartellaErrori);
    for (const Voce& v : ListaBase()) prog.ListaGruvo.aggiungi(v);
    const ListaSpecie agente = fa(prog.ListaGruvo);
    prog.ListaCommissionario = agente;
    QFile f(prog.FileListaCommissionario);
    if (f.open(QIODevice::WriteOnly)) f.write(RigheFile(agente, nullptr));
    f.close();
    finestre.prendi<Descrizioni>().mostra();
    finestre.istanza<ModDescr>().mostra();
    QCoreApplication::processEvents();
  }
};

Banco& banco() {
  static Banco* b = new Banco;  // lives to the end of the run
  return *b;
}

// The same windows over an agent's list in which every report finds something.
Banco& bancoControlli() {
  static Banco* b = new Banco(Banco::agenteConDifferenze);
  return *b;
}

void BM_Modifica(benchmark::State& stato) {
  Banco& b = banco();
  ModDescr& e = b.finestre.istanza<ModDescr>();
  int volta = 0;
  for (auto _ : stato) {
    stato.PauseTiming();
    e.hs1().impostaValore(1000 + (volta++ % 1000));
    e.Text1(1)->setText(QStringLiteral("Descrizione %1").arg(volta));
    stato.ResumeTiming();
    e.Command3_Click();
  }
  if (b.prog.ListaCommissionario.conta() != kAgenti) stato.SkipWithError("records lost");
}
BENCHMARK(BM_Modifica)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_RicercaAlfaNonTrovata(benchmark::State& stato) {
  Banco& b = banco();
  ModDescr& e = b.finestre.istanza<ModDescr>();
  e.hs1().impostaValore(500);
  for (auto _ : stato) e.Command8_Click();
  if (e.hs1().valore() != 500) stato.SkipWithError("the search did not go back");
}
BENCHMARK(BM_RicercaAlfaNonTrovata)->Unit(benchmark::kMillisecond)->Iterations(5);

// Every agent record's code looked up once, as a failed search does.
template <bool indice>
void BM_LookUpAlfa(benchmark::State& stato) {
  Banco& b = banco();
  QStringList codici;
  for (int r = 1; r <= kAgenti; ++r)
    codici << SenzaBlanchi(b.prog.ListaCommissionario.campo(CodiceALFA, r));
  for (auto _ : stato) {
    long somma = 0;
    for (const QString& c : codici)
      somma += indice ? PrimoGruvoConAlfa(b.prog, c) : PrimoConAlfa(b.prog.ListaGruvo, c);
    benchmark::DoNotOptimize(somma);
  }
  stato.SetItemsProcessed(stato.iterations() * codici.size());
}
BENCHMARK(BM_LookUpAlfa<false>)->Name("BM_LookUpAlfa/scansione")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookUpAlfa<true>)->Name("BM_LookUpAlfa/indice")->Unit(benchmark::kMillisecond);
// A window command until the event loop is idle again, repaints included. Before each run the
// agent's list is put out of order (by the numeric code, in memory), so each sort has work.
void disordina(Banco& b) { OrdinaColonna(b.prog.ListaCommissionario, CodiceNumerico); }

template <void (ModDescr::*comando)()>
void BM_ComandoFinestra(benchmark::State& stato) {
  Banco& b = bancoControlli();
  b.prog.Interattivo = false;
  ModDescr& e = b.finestre.istanza<ModDescr>();
  for (auto _ : stato) {
    stato.PauseTiming();
    disordina(b);
    stato.ResumeTiming();
    (e.*comando)();
    QCoreApplication::processEvents();
  }
  if (b.prog.ListaCommissionario.conta() != kAgenti) stato.SkipWithError("records lost");
}
#define COMANDO(nome, gestore)                      \
  BENCHMARK(BM_ComandoFinestra<&ModDescr::gestore>) \
      ->Name(nome)                                  \
      ->Unit(benchmark::kMillisecond)               \
      ->Iterations(10)
COMANDO("Finestra/LatiniDiversi", MenuLatiniDiversi_Click);
COMANDO("Finestra/AlfaDiversi", MenuALFADiversi_Click);
COMANDO("Finestra/LatiniUnici_con_ordina", MenuLatiniUnici_Click);
COMANDO("Finestra/OrdinaAlfa", MenuOrdinaAlfa_Click);
COMANDO("Finestra/OrdinaLatino", MenuOrdinaLatino_Click);
COMANDO("Finestra/OrdinaPersonalizzato", MenuOrdinaPersonalizzato_Click);
COMANDO("Finestra/OrdinaNomeInFattura", MenuNIF_Click);
COMANDO("Finestra/OrdinaGruvoAlfa", MenuOG_Click);
}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
