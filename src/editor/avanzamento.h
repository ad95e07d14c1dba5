#pragma once
#include <QElapsedTimer>
#include <QString>

class QWidget;

// The progress of a long command in its window's caption. Laying out and painting a caption
// for each of thousands of records would cost more than the work itself, so the caption
// reaches the window at most every 50 ms (the first one at once) and the last one always.
class Avanzamento {
 public:
  explicit Avanzamento(QWidget* finestra) : finestra_(finestra) {}
  ~Avanzamento() { fine(); }
  void titolo(const QString& testo);
  // Shows what is still pending, now.
  void fine();

 private:
  void mostra();
  QWidget* finestra_;
  QElapsedTimer ultimo_;
  QString pendente_;
  bool inAttesa_ = false;
};
