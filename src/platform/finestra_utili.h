#pragma once
#include <QMargins>
#include <QSize>
class QWidget;

// Window sizes and positions are given in twips; 15 twips make one pixel here.
constexpr int daTwips(int twips) { return (twips + 7) / 15; }

// Title bar and borders around the window's inside. A window not shown yet has no frame of
// its own to measure: that of one of the program's windows on screen stands for it, as the
// same desktop draws them all; with none, no frame.
QMargins Cornice(const QWidget* finestra);
// Window sizes are given as outer sizes, frame included: the inside gets `esterna` less the
// frame, as a fixed size when `fissa`. When the window shows with a frame other than the one
// assumed, it is sized again once, so the outer size holds.
void DimensioneEsterna(QWidget* finestra, QSize esterna, bool fissa = false);

// A window with a close and a maximize button but no minimize button.
void SenzaMinimizza(QWidget* finestra);
// Centres the window on its screen; a window larger than the screen gets a negative position.
void CentraForm(QWidget* finestra);
// The busy state: disabled with the wait cursor on it and on the application; true restores
// the window and the arrow.
void AbilitaForm(QWidget* finestra, bool abilita);
// The application's pointer alone: the hourglass while `occupato`.
void PuntatoreOccupato(bool occupato);
// For as long as it lives (a box waiting for an answer) the pointer is the arrow, also in the
// middle of a busy command; the busy state's pointer comes back after.
class PuntatoreNormale {
 public:
  PuntatoreNormale();
  ~PuntatoreNormale();
  PuntatoreNormale(const PuntatoreNormale&) = delete;
  PuntatoreNormale& operator=(const PuntatoreNormale&) = delete;

 private:
  bool messo_ = false;
};
// Lets pending paint and window events run, holding back the user's input; `passate` times in a
// row, as the long commands pause between their steps.
void ElaboraEventi(int passate = 1);
