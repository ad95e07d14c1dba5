#pragma once
#include <QString>
#include <functional>

#include "store/lista_specie.h"

// The automatic fixes of the agent's list against the reference list. Each comes twice: the
// plain scan of the reference list for every agent record, and a fast one that looks the
// reference records up by the folded text; both give the same list and report the same pairs.

// What a fix tells the window while it works.
struct AvvisiCorrezione {
  // Agent record `record` is about to be visited.
  std::function<void(int record)> alRecord;
  // Agent record `agente`, as `prima` held it, takes values from reference record `gruvo`.
  std::function<void(int agente, const Voce& prima, int gruvo)> allaCoppia;
};

// Invoice names: an agent record whose trimmed code and trimmed Latin name equal those of a
// reference record takes its invoice name, and its numeric code, old code and family where
// its own are shorter than 2, 5 and 4 characters. The first such reference record is used.
void SistemaNomiInFattura(ListaSpecie& agente, const ListaSpecie& gruvo,
                          const AvvisiCorrezione& avvisi = {});
void SistemaNomiInFatturaVeloce(ListaSpecie& agente, const ListaSpecie& gruvo,
                                const AvvisiCorrezione& avvisi = {});

// The Latin name without a trailing " spp" (case aside, blanks around ignored); a name
// without it comes back unchanged, untrimmed.
QString SenzaSpp(const QString& latino);
// SenzaSpp over every agent record; `alRecord` sees each one.
void TogliSpp(ListaSpecie& agente, const AvvisiCorrezione& avvisi = {});

// ALFA codes: an agent record whose trimmed Latin name equals a reference record's while its
// trimmed code does not takes that record's code and Latin name; every reference record is
// tried in order, so the last one whose code differs decides.
void SistemaCodiciAlfa(ListaSpecie& agente, const ListaSpecie& gruvo,
                       const AvvisiCorrezione& avvisi = {});
void SistemaCodiciAlfaVeloce(ListaSpecie& agente, const ListaSpecie& gruvo,
                             const AvvisiCorrezione& avvisi = {});

// Latin names: an agent record whose trimmed code equals a reference record's while its Latin
// name, as held, does not takes that record's Latin name; the last one that differs decides.
void SistemaLatini(ListaSpecie& agente, const ListaSpecie& gruvo,
                   const AvvisiCorrezione& avvisi = {});
void SistemaLatiniVeloce(ListaSpecie& agente, const ListaSpecie& gruvo,
                         const AvvisiCorrezione& avvisi = {});
