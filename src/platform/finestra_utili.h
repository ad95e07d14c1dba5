#pragma once
class QWidget;

// Window sizes and positions are given in twips; 15 twips make one pixel here.
constexpr int daTwips(int twips) { return (twips + 7) / 15; }

// A window with a close and a maximize button but no minimize button.
void SenzaMinimizza(QWidget* finestra);
// Centres the window on its screen; a window larger than the screen gets a negative position.
void CentraForm(QWidget* finestra);
// The busy state: disabled with the wait cursor on it and on the application; true restores
// the window and the arrow.
void AbilitaForm(QWidget* finestra, bool abilita);
// The application's pointer alone: the hourglass while `occupato`.
void PuntatoreOccupato(bool occupato);
// Lets pending paint and window events run, holding back the user's input.
void ElaboraEventi();
