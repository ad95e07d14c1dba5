/*
 * Corrects the agent's list in place from a reference list that is only read. Each of the three
 * matching fixes is one template that takes one agent record at a time and asks a candidate
 * source, TuttiIRecord or PerChiave, for the reference records with the same code or Latin name.
 * Both sources visit those records in list order, so the public plain and fast functions differ
 * only in the source they build. The notices run inside the loop, before each change they
 * announce.
 */
#include "checks/correzioni.h"

#include "checks/posizioni.h"
#include "platform/confronto_testo.h"
#include "store/pulizia_testo.h"

namespace {

// The reference records whose trimmed `campo` equals a text, case aside, in list order; the
// visit returns false to stop. The plain form tries every record.
class TuttiIRecord {
 public:
  TuttiIRecord(const ListaSpecie& gruvo, int campo) : gruvo_(gruvo), campo_(campo) {}
  template <class Visita>
  void perOgni(const QString& cercato, Visita visita) const {
    for (int j = 1; j <= gruvo_.conta(); ++j)
      if (testo::uguali(SenzaBlanchi((*gruvo_.voce(j))[campo_]), cercato) && !visita(j)) return;
  }

 private:
  const ListaSpecie& gruvo_;
  int campo_;
};

// The same records from positions kept by the folded text.
class PerChiave {
 public:
  // Built once, here: the positions hold keys and record numbers, not the records, so the
  // reference list must not change while this object is used.
  PerChiave(const ListaSpecie& gruvo, int campo)
      : posizioni_(
            PosizioniPerChiave(gruvo, [campo](const Voce& g) { return SenzaBlanchi(g[campo]); })) {}
  template <class Visita>
  void perOgni(const QString& cercato, Visita visita) const {
    // The text must be folded as the keys were, or a code that differs only in case would not be
    // found.
    const auto it = posizioni_.constFind(testo::piegato(cercato));
    if (it == posizioni_.cend()) return;
    for (int j : *it)
      if (!visita(j)) return;
  }

 private:
  Posizioni posizioni_;
};

void coppia(const AvvisiCorrezione& avvisi, int i, const Voce& prima, int j) {
  if (avvisi.allaCoppia) avvisi.allaCoppia(i, prima, j);
}

// Agent records 1..n in order, each announced before it is looked at.
template <class Passo>
void perOgniAgente(ListaSpecie& agente, const AvvisiCorrezione& avvisi, Passo passo) {
  // One mutable view serves the whole pass; record i is its element i - 1, so record 1 is at index
  // 0.
  std::vector<Voce>& voci = agente.modificaVoci();
  const int n = agente.conta();
  for (int i = 1; i <= n; ++i) {
    if (avvisi.alRecord) avvisi.alRecord(i);
    passo(i, voci[static_cast<std::size_t>(i - 1)]);
  }
}

template <class Candidati>
void nomiInFattura(ListaSpecie& agente, const ListaSpecie& gruvo, const AvvisiCorrezione& avvisi,
                   const Candidati& perAlfa) {
  perOgniAgente(agente, avvisi, [&](int i, Voce& a) {
    const QString latino = SenzaBlanchi(a[NomeLatino]);
    perAlfa.perOgni(SenzaBlanchi(a[CodiceALFA]), [&](int j) {
      const Voce& g = *gruvo.voce(j);
      if (!testo::uguali(SenzaBlanchi(g[NomeLatino]), latino)) return true;
      coppia(avvisi, i, a, j);
      // Lengths count the blanks held: a numeric code "7" is replaced, while "12" or two blanks
      // are kept. The invoice name is taken whatever the record had.
      if (a[CodiceNumerico].size() < 2) a[CodiceNumerico] = g[CodiceNumerico];
      a[NomeInFattura] = g[NomeInFattura];
      if (a[Codice].size() < 5) a[Codice] = g[Codice];
      if (a[Famiglia].size() < 4) a[Famiglia] = g[Famiglia];
      return false;  // the first one is used
    });
  });
}

template <class Candidati>
void codiciAlfa(ListaSpecie& agente, const ListaSpecie& gruvo, const AvvisiCorrezione& avvisi,
                const Candidati& perLatino) {
  perOgniAgente(agente, avvisi, [&](int i, Voce& a) {
    // Taken once: the Latin name the record had before this scan changed it.
    perLatino.perOgni(SenzaBlanchi(a[NomeLatino]), [&](int j) {
      const Voce& g = *gruvo.voce(j);
      // The code compared is the current one, already changed by earlier matches. With agent code
      // BBB and matching references AAA then BBB, it becomes AAA and then BBB again, and two pairs
      // are reported.
      if (!testo::uguali(SenzaBlanchi(a[CodiceALFA]), SenzaBlanchi(g[CodiceALFA]))) {
        coppia(avvisi, i, a, j);
        a[CodiceALFA] = g[CodiceALFA];
        a[NomeLatino] = g[NomeLatino];
      }
      return true;
    });
  });
}

template <class Candidati>
void latini(ListaSpecie& agente, const ListaSpecie& gruvo, const AvvisiCorrezione& avvisi,
            const Candidati& perAlfa) {
  perOgniAgente(agente, avvisi, [&](int i, Voce& a) {
    perAlfa.perOgni(SenzaBlanchi(a[CodiceALFA]), [&](int j) {
      const Voce& g = *gruvo.voce(j);
      // As held: blanks around a name make it differ, case does not.
      if (!testo::uguali(a[NomeLatino], g[NomeLatino])) {
        // Reported before the assignment, because `a` is passed by reference and must still show
        // the old name.
        coppia(avvisi, i, a, j);
        a[NomeLatino] = g[NomeLatino];
      }
      return true;
    });
  });
}

}  // namespace

void SistemaNomiInFattura(ListaSpecie& agente, const ListaSpecie& gruvo,
                          const AvvisiCorrezione& avvisi) {
  nomiInFattura(agente, gruvo, avvisi, TuttiIRecord(gruvo, CodiceALFA));
}

void SistemaNomiInFatturaVeloce(ListaSpecie& agente, const ListaSpecie& gruvo,
                                const AvvisiCorrezione& avvisi) {
  nomiInFattura(agente, gruvo, avvisi, PerChiave(gruvo, CodiceALFA));
}

QString SenzaSpp(const QString& latino) {
  const QString s = SenzaBlanchi(latino);
  // Only the last 3 characters are cut, and the blank before them goes with the second trim: "Rosa
  // spp" gives "Rosa " and then "Rosa". A bare "spp" is too short to match and comes back as
  // given.
  if (s.size() >= 4 && testo::uguali(s.right(4), QStringLiteral(" spp")))
    return SenzaBlanchi(s.left(s.size() - 3));
  return latino;
}

void TogliSpp(ListaSpecie& agente, const AvvisiCorrezione& avvisi) {
  perOgniAgente(agente, avvisi, [](int, Voce& a) { a[NomeLatino] = SenzaSpp(a[NomeLatino]); });
}

void SistemaCodiciAlfa(ListaSpecie& agente, const ListaSpecie& gruvo,
                       const AvvisiCorrezione& avvisi) {
  codiciAlfa(agente, gruvo, avvisi, TuttiIRecord(gruvo, NomeLatino));
}

void SistemaCodiciAlfaVeloce(ListaSpecie& agente, const ListaSpecie& gruvo,
                             const AvvisiCorrezione& avvisi) {
  codiciAlfa(agente, gruvo, avvisi, PerChiave(gruvo, NomeLatino));
}

void SistemaLatini(ListaSpecie& agente, const ListaSpecie& gruvo, const AvvisiCorrezione& avvisi) {
  latini(agente, gruvo, avvisi, TuttiIRecord(gruvo, CodiceALFA));
}

void SistemaLatiniVeloce(ListaSpecie& agente, const ListaSpecie& gruvo,
                         const AvvisiCorrezione& avvisi) {
  latini(agente, gruvo, avvisi, PerChiave(gruvo, CodiceALFA));
}
