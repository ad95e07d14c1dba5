#pragma once
#include <QElapsedTimer>
#include <QString>
#include <functional>

class QWidget;

// The progress of a long command in its window. Laying out and painting a caption or boxes
// for each of thousands of records would cost more than the work itself, so what changed
// reaches the window at most every 50 ms (the first change at once) and the last state always.
class AvanzamentoFinestra {
 public:
  // `disegna` writes what else the window shows of the progress (the boxes), when it is due;
  // without `ridisegna` the caption changes but the window is not painted at once.
  explicit AvanzamentoFinestra(QWidget* finestra, std::function<void()> disegna = {},
                               bool ridisegna = true)
      : finestra_(finestra), disegna_(std::move(disegna)), ridisegna_(ridisegna) {}
  ~AvanzamentoFinestra() { fine(); }
  void titolo(const QString& testo);
  // What `disegna` writes has changed.
  void cambiato();
  // Shows what is still pending, now.
  void fine();

 private:
  void seDovuto();
  void mostra();
  QWidget* finestra_;
  std::function<void()> disegna_;
  bool ridisegna_;
  QElapsedTimer ultimo_;
  QString titolo_;
  bool titoloInAttesa_ = false;
  bool inAttesa_ = false;
};
