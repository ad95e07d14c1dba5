#pragma once

struct Ambiente;

// The one road of every command that rewrites the agent's list: the list is saved, read back
// and the windows brought up to date (the list window's lines; the editor's hs1 range and the
// record at hs1 with its look-up). False when the save failed: the user was told, and the list
// is read back from what the file still holds (when it can be read at all).
// `conRicerca` false: the editor shows the agent record alone, its reference side stays as it
// was (the fixes and the code replacement leave it so).
bool SalvaERicaricaLista(Ambiente& amb, bool conRicerca = true);
// The same road after the file was changed another way (an append): read back, windows.
void RicaricaLista(Ambiente& amb, bool conRicerca = true);
