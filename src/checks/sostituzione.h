#pragma once
#include <QString>
#include <functional>

class ListaSpecie;

// The replacement of one ALFA code by another throughout the agent's list.

// Whether the new code, without the blanks around it, has more than 3 characters.
bool CodiceTroppoLungo(const QString& nuovo);
// Every record whose code, as held, is exactly the trimmed old code (case counts) gets the
// trimmed new code; `alRecord` sees each record number first. The number of records changed.
int SostituisciCodice(ListaSpecie& lista, const QString& vecchio, const QString& nuovo,
                      const std::function<void(int record)>& alRecord = {});
