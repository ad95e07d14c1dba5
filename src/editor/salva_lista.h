#pragma once

struct Ambiente;
class ListaSpecie;

// What the editor shows once the agent's list was read back.
enum class VistaEditore {
  VoceERicerca,  // the record at hs1, with its look-up
  Voce,          // the record at hs1 alone; the reference side stays as it was
  Conteggio,     // only hs1's range follows the list: the boxes keep what they hold
};

// The one road of every command that rewrites the agent's list: the list is saved, read back
// and the windows brought up to date (the list window's lines; the editor's hs1 range and, as
// `vista` says, the record at hs1). False when the save failed: the user was told, and the list
// is read back from what the file still holds; when nothing can be read, the list is `prima`
// (the list before the change) when given, else it stays as memory holds it, and the windows
// show it.
bool SalvaERicaricaLista(Ambiente& amb, VistaEditore vista = VistaEditore::VoceERicerca,
                         const ListaSpecie* prima = nullptr);
// The same road after the file was changed another way (an append): read back, windows.
void RicaricaLista(Ambiente& amb, VistaEditore vista = VistaEditore::VoceERicerca);
