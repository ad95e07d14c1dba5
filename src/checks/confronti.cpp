#include "checks/confronti.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "checks/posizioni.h"
#include "platform/confronto_testo.h"
#include "store/lista_specie.h"
#include "store/pulizia_testo.h"

namespace {
const QChar kTab = u'\t';
const QChar kBlank = u' ';

const Voce& voceDi(const ListaSpecie& lista, int r) { return lista.voci()[std::size_t(r - 1)]; }

void segna(const Avanzamento& avanzamento, int r) {
  if (avanzamento) avanzamento(r);
}

// Positions (0-based) of the lines in buffer order: the program's comparison, which puts lines
// equal but for case side by side; the stable sort keeps the order of finding among them.
std::vector<int> ordineRighe(const QStringList& righe) {
  std::vector<testo::Chiave> chiavi;
  chiavi.reserve(static_cast<std::size_t>(righe.size()));
  for (const QString& r : righe) chiavi.push_back(testo::chiaveOrdine(r));
  std::vector<int> ordine(chiavi.size());
  std::iota(ordine.begin(), ordine.end(), 0);
  std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) {
    return chiavi[std::size_t(a)].compare(chiavi[std::size_t(b)]) < 0;
  });
  return ordine;
}

QStringList secondo(const QStringList& righe, const std::vector<int>& ordine) {
  QStringList fuori;
  fuori.reserve(righe.size());
  for (int i : ordine) fuori.append(righe[i]);
  return fuori;
}

// Of lines equal to the line just before them only the first stays.
QStringList senzaRipetute(const QStringList& ordinate) {
  QStringList fuori;
  fuori.reserve(ordinate.size());
  for (const QString& r : ordinate)
    if (fuori.isEmpty() || !testo::uguali(fuori.last(), r)) fuori.append(r);
  return fuori;
}

// The pair rules of the first two checks: the line for agent record c (its Latin name trimmed,
// la) and reference record g, when the pair is a finding.
void coppiaLatiniDiversi(const Voce& c, const QString& la, const Voce& g, QStringList& righe) {
  if (!testo::uguali(g[CodiceALFA], c[CodiceALFA])) return;
  const QString lg = SenzaBlanchi(g[NomeLatino]);
  if (testo::uguali(lg, la)) return;
  righe.append(c[DescrizionePersonalizzata] + kTab + la + kTab + c[CodiceALFA] + kTab + lg + kTab +
               g[DescrizionePersonalizzata]);
}

void coppiaAlfaDiversi(const Voce& c, const QString& la, const Voce& g, QStringList& righe) {
  const QString lg = SenzaBlanchi(g[NomeLatino]);
  if (!testo::uguali(lg, la)) return;
  const QString ag = SenzaBlanchi(g[CodiceALFA]);
  if (testo::uguali(ag, c[CodiceALFA])) return;
  righe.append(c[DescrizionePersonalizzata] + kTab + la + kTab + c[CodiceALFA] + kTab + ag + kTab +
               lg + kTab + g[DescrizionePersonalizzata] + kTab);
}

using Coppia = void (*)(const Voce&, const QString&, const Voce&, QStringList&);

// Every agent record against every reference record, in list order; lines in buffer order.
QStringList scansione(const ListaSpecie& commissionario, const ListaSpecie& gruvo,
                      const Avanzamento& avanzamento, Coppia coppia) {
  QStringList righe;
  for (int i = 1; i <= commissionario.conta(); ++i) {
    segna(avanzamento, i);
    const Voce& c = voceDi(commissionario, i);
    const QString la = SenzaBlanchi(c[NomeLatino]);
    for (int j = 1; j <= gruvo.conta(); ++j) coppia(c, la, voceDi(gruvo, j), righe);
  }
  OrdinaRighe(righe);
  return righe;
}

// The same, trying only the reference records filed under the agent record's key: those are
// the only ones that can pair, and they come in list order, so the lines come in the same order.
template <typename Chiave>
QStringList conIndice(const ListaSpecie& commissionario, const ListaSpecie& gruvo,
                      const Avanzamento& avanzamento, const Posizioni& posizioni, Chiave chiave,
                      Coppia coppia) {
  QStringList righe;
  for (int i = 1; i <= commissionario.conta(); ++i) {
    segna(avanzamento, i);
    const Voce& c = voceDi(commissionario, i);
    const QString la = SenzaBlanchi(c[NomeLatino]);
    const auto trovati = posizioni.constFind(testo::piegato(chiave(c, la)));
    if (trovati == posizioni.cend()) continue;
    for (int j : *trovati) coppia(c, la, voceDi(gruvo, j), righe);
  }
  OrdinaRighe(righe);
  return righe;
}

// The lines of the missing species found, with the species each stands for.
struct Mancanti {
  QStringList righe;
  std::vector<std::pair<QString, QString>> specie;

  void aggiungi(const Voce& c, const QString& la) {
    righe.append(c[CodiceALFA] + kBlank + la + kBlank + c[DescrizionePersonalizzata]);
    specie.emplace_back(testo::piegato(c[CodiceALFA]), testo::piegato(la));
  }

  // In buffer order, each species once: its first line in that order.
  QStringList rapporto() const {
    QSet<std::pair<QString, QString>> viste;
    QStringList fuori;
    for (int i : ordineRighe(righe)) {
      const auto& s = specie[std::size_t(i)];
      if (viste.contains(s)) continue;
      viste.insert(s);
      fuori.append(righe[i]);
    }
    return fuori;
  }
};

}  // namespace

void OrdinaRighe(QStringList& righe) { righe = secondo(righe, ordineRighe(righe)); }

QStringList StessoAlfaLatiniDiversi(const ListaSpecie& commissionario, const ListaSpecie& gruvo,
                                    const Avanzamento& avanzamento) {
  const auto perCodice = PosizioniPerChiave(gruvo, [](const Voce& g) { return g[CodiceALFA]; });
  return senzaRipetute(conIndice(
      commissionario, gruvo, avanzamento, perCodice,
      [](const Voce& c, const QString&) { return c[CodiceALFA]; }, coppiaLatiniDiversi));
}

QStringList StessoAlfaLatiniDiversiScansione(const ListaSpecie& commissionario,
                                             const ListaSpecie& gruvo,
                                             const Avanzamento& avanzamento) {
  return senzaRipetute(scansione(commissionario, gruvo, avanzamento, coppiaLatiniDiversi));
}

QStringList StessoLatinoAlfaDiversi(const ListaSpecie& commissionario, const ListaSpecie& gruvo,
                                    const Avanzamento& avanzamento) {
  const auto perLatino =
      PosizioniPerChiave(gruvo, [](const Voce& g) { return SenzaBlanchi(g[NomeLatino]); });
  return conIndice(
      commissionario, gruvo, avanzamento, perLatino,
      [](const Voce&, const QString& la) { return la; }, coppiaAlfaDiversi);
}

QStringList StessoLatinoAlfaDiversiScansione(const ListaSpecie& commissionario,
                                             const ListaSpecie& gruvo,
                                             const Avanzamento& avanzamento) {
  return scansione(commissionario, gruvo, avanzamento, coppiaAlfaDiversi);
}

QStringList LatiniMancanti(const ListaSpecie& commissionario, const ListaSpecie& gruvo,
                           const Avanzamento& avanzamento) {
  QSet<QString> latini;
  latini.reserve(gruvo.conta());
  for (const Voce& g : gruvo.voci()) latini.insert(testo::piegato(g[NomeLatino]));
  Mancanti trovate;
  for (int i = 1; i <= commissionario.conta(); ++i) {
    segna(avanzamento, i);
    const Voce& c = voceDi(commissionario, i);
    const QString la = SenzaBlanchi(c[NomeLatino]);
    if (!latini.contains(testo::piegato(la))) trovate.aggiungi(c, la);
  }
  return trovate.rapporto();
}

QStringList LatiniMancantiScansione(const ListaSpecie& commissionario, const ListaSpecie& gruvo,
                                    const Avanzamento& avanzamento) {
  Mancanti trovate;
  for (int i = 1; i <= commissionario.conta(); ++i) {
    segna(avanzamento, i);
    const Voce& c = voceDi(commissionario, i);
    const QString la = SenzaBlanchi(c[NomeLatino]);
    int j = 1;
    while (j <= gruvo.conta() && !testo::uguali(voceDi(gruvo, j)[NomeLatino], la)) ++j;
    if (j > gruvo.conta()) trovate.aggiungi(c, la);
  }
  return trovate.rapporto();
}
