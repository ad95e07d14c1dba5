#pragma once
#include <QLabel>

// A label aligned to the right while its text fits. A text wider than the label shows its
// beginning, cut at the right edge, where a right-aligned text would lose its first words.
class EtichettaDestra : public QLabel {
  Q_OBJECT
 public:
  explicit EtichettaDestra(QWidget* padre = nullptr);
  // Whether the text is wider than the room inside the label.
  bool troppoLarga() const;

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  QRect spazioTesto() const;
};
