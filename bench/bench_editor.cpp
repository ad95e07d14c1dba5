// The windows over 32,767 agent records beside the 1,011 built-in reference records, each
// command timed until the event loop is idle again (layouts and repaints of every window
// included), as the user waits for it: "Inizio" (the list window, the editor and the pick
// list open), one "&Modifica" (save, read back, refill the list window), the refill of the
// list window alone, an ALFA search that finds nothing, the reports of "Controlli" and the
// sorts; and the ALFA look-up, plain scan beside the index.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdlib>

#include "agente_realistico.h"
#include "banco_finestre.h"
#include "browser/Descrizioni.h"
#include "editor/ModDescr.h"
#include "editor/Sostituisci.h"
#include "editor/testi_editor.h"
#include "platform/apertura_file.h"
#include "platform/controlli.h"
#include "platform/dialoghi.h"
#include "platform/fine_programma.h"
#include "platform/finestra.h"
#include "reference_data/lista_base.h"
#include "start/Inizio.h"
#include "store/ambiente.h"
#include "store/indice_alfa.h"
#include "store/lista_file.h"
#include "store/ordina.h"
#include "store/programma.h"
#include "voci_banco.h"

namespace {
constexpr int kAgenti = 32767;

// One program folder with the agent's file; the start window writes the reference file from
// the built-in list, and its "Inizio" opens the list window, the editor and the pick list.
struct Banco {
  QTemporaryDir dir;
  Programma prog;
  DialoghiBanco dialoghi;
  FineProgrammaRegistrata fine;
  ApertureBanco aperture;
  RegistroFinestre finestre{amb};
  Ambiente amb{prog, dialoghi, fine, aperture, finestre};

  explicit Banco(const ListaSpecie& agente) {
    dialoghi.risposta = [](const QString&) { return QStringLiteral("QQQ"); };
    QApplication::setQuitOnLastWindowClosed(false);
    prog.CartellaProgramma = dir.path();
    prog.NomeProgramma = QStringLiteral("descrizioni");
    QFile f(dir.path() + QStringLiteral("/_2020_Descri32.txt"));
    if (!f.open(QIODevice::WriteOnly) || !f.write(RigheFile(agente, nullptr))) std::abort();
    f.close();
    finestre.istanza<Inizio>().mostra();
    finestre.istanza<Inizio>().Command1_Click();
    FinoAQuiete();
  }
  ModDescr& editor() { return finestre.istanza<ModDescr>(); }
};

Banco& banco() {
  static Banco* b = new Banco(VociBanco(kAgenti, 4242u));  // lives to the end of the run
  return *b;
}

// The same windows over an agent's list in which every report finds something.
Banco& bancoControlli() {
  static Banco* b = [] {
    ListaSpecie gruvo;
    for (const Voce& v : ListaBase()) gruvo.aggiungi(v);
    return new Banco(AgenteRealistico(gruvo, kAgenti));
  }();
  return *b;
}

void BM_Inizio(benchmark::State& stato) {
  Banco& b = banco();
  Inizio& inizio = b.finestre.istanza<Inizio>();
  for (auto _ : stato) {
    stato.PauseTiming();
    b.editor().scarica();  // closes the list window and the pick list too
    FinoAQuiete();
    stato.ResumeTiming();
    inizio.Command1_Click();
    FinoAQuiete();
  }
  if (b.prog.ListaCommissionario.conta() != kAgenti || !b.editor().isVisible())
    stato.SkipWithError("the windows did not open");
}
BENCHMARK(BM_Inizio)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_Modifica(benchmark::State& stato) {
  Banco& b = banco();
  ModDescr& e = b.editor();
  int volta = 0;
  for (auto _ : stato) {
    stato.PauseTiming();
    e.hs1().impostaValore(1000 + (volta++ % 1000));
    e.Text1(1)->setText(QStringLiteral("Descrizione %1").arg(volta));
    FinoAQuiete();
    stato.ResumeTiming();
    e.Command3_Click();
    FinoAQuiete();
  }
  if (b.prog.ListaCommissionario.conta() != kAgenti) stato.SkipWithError("records lost");
}
BENCHMARK(BM_Modifica)->Unit(benchmark::kMillisecond)->Iterations(20);

// What CaricaLista does to the list window: empty it at once, then all the lines in one go.
void BM_RiempiElenco(benchmark::State& stato) {
  Banco& b = banco();
  Descrizioni& d = b.finestre.istanza<Descrizioni>();
  const QStringList righe = d.ListaDescr().righe();
  for (auto _ : stato) {
    d.svuotaRighe();
    d.aggiungiRighe(righe);
    FinoAQuiete();
  }
  if (d.ListaDescr().conteggio() != kAgenti) stato.SkipWithError("lines lost");
}
BENCHMARK(BM_RiempiElenco)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_RicercaAlfaNonTrovata(benchmark::State& stato) {
  Banco& b = banco();
  ModDescr& e = b.editor();
  e.hs1().impostaValore(500);
  FinoAQuiete();
  for (auto _ : stato) {
    e.Command8_Click();
    FinoAQuiete();
  }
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
// Before each run the agent's list is put out of order (by the numeric code, in memory), so
// each sort has work.
void disordina(Banco& b) { OrdinaColonna(b.prog.ListaCommissionario, CodiceNumerico); }

template <void (ModDescr::*comando)()>
void BM_ComandoFinestra(benchmark::State& stato) {
  Banco& b = bancoControlli();
  b.prog.Interattivo = false;
  ModDescr& e = b.editor();
  for (auto _ : stato) {
    stato.PauseTiming();
    disordina(b);
    FinoAQuiete();
    stato.ResumeTiming();
    (e.*comando)();
    FinoAQuiete();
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

// The code replacement dialog: loaded from the editor's boxes, "Esegui" confirmed, the
// replacement of a code held by about one record in a thousand, the save and read back.
void BM_Sostituisci(benchmark::State& stato) {
  Banco& b = banco();
  const QString codici[] = {QStringLiteral("SOL"), QStringLiteral("SOX")};
  int volta = 0;
  for (auto _ : stato) {
    Sostituisci& s = b.finestre.prendi<Sostituisci>();
    s.Text1()->setText(codici[volta % 2]);
    s.Text2()->setText(codici[(volta + 1) % 2]);
    ++volta;
    s.Command2_Click();
    FinoAQuiete();
  }
  if (b.prog.ListaCommissionario.conta() != kAgenti) stato.SkipWithError("records lost");
}
BENCHMARK(BM_Sostituisci)->Unit(benchmark::kMillisecond)->Iterations(10);
// The fixes and "Fai Tutto" as the user waits for them, each from the same agent's list (one
// record in twenty with a code of its own, names repeated): the boxes answered OK, the fix,
// its save and read back, the pauses, until the event loop is idle.
template <void (ModDescr::*comando)()>
void BM_Strumento(benchmark::State& stato) {
  Banco& b = banco();
  ModDescr& e = b.finestre.istanza<ModDescr>();
  static const ListaSpecie originale = b.prog.ListaCommissionario;
  for (auto _ : stato) {
    stato.PauseTiming();
    b.prog.ListaCommissionario = originale;
    stato.ResumeTiming();
    (e.*comando)();
    FinoAQuiete();
  }
  if (b.prog.ListaCommissionario.conta() != kAgenti) stato.SkipWithError("records lost");
  if (!b.prog.Interattivo) stato.SkipWithError("Interattivo left false");
}
#define STRUMENTO(nome, gestore)              \
  BENCHMARK(BM_Strumento<&ModDescr::gestore>) \
      ->Name(nome)                            \
      ->Unit(benchmark::kMillisecond)         \
      ->Iterations(5)
STRUMENTO("BM_SistemaNomiInFattura", MenuSNF_Click);
STRUMENTO("BM_SistemaCodiciAlfa", MenuSistema_Click);
STRUMENTO("BM_SistemaLatini", MenuSL_Click);
STRUMENTO("BM_FaiTutto", MenuFaiTutto_Click);
}  // namespace

int main(int argc, char** argv) { return EseguiBenchmark(argc, argv); }
