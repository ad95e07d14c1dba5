#pragma once
#include <QStringList>

class ListaSpecie;
class RigheElenco;
struct Programma;

// Stable, case-insensitive sort of a list by one field (1..8).
void OrdinaColonna(ListaSpecie& lista, int colonna);
// Sorts the agent's list; with `righe` given, refills the list window's lines.
void OrdinaLista(Programma& prog, int colonna, RigheElenco* righe);
// Sorts the reference list in memory (its ALFA index follows by itself).
void OrdinaListaGruvo(Programma& prog, int colonna);
// The key of record r for the field: value + " - " + r in six digits.
QString ChiaveOrdine(const QString& valore, int r);
// The same with at least `cifre` digits: lists past 999,999 records need more than six.
QString ChiaveOrdine(const QString& valore, int r, int cifre);
// The quicksort the sort was first written with; kept for the benchmark beside our sort.
void OrdinaChiavi(QStringList& chiavi, int basso, int alto);
