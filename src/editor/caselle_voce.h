#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

class Dialoghi;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QWidget;
class Visore;

// The eight boxes of a record editor with their captions, and the rules both editors share:
// the field check, the key filter of the rate box, Enter between the first two boxes (both
// watched here), the double clicks that fill "Codice" and "Codice numerico", and the box
// guard. Each window gives its own row order and places the boxes itself.
class CaselleVoce : public QObject {
  Q_OBJECT
 public:
  // `rigaDelBox[i]`: the row (0 at the top) where box i stands. The boxes are named
  // Text1_0..Text1_7 (accessible names "Text1(0)".."Text1(7)"), the captions Label1_0..7.
  CaselleVoce(QWidget* padre, const std::array<int, 8>& rigaDelBox,
              const std::array<QString, 8>& didascalie, Dialoghi& dialoghi,
              const QString& sepDecimale, Visore& visore);

  QLineEdit* box(int i) const { return box_[static_cast<std::size_t>(i)]; }
  QLabel* didascalia(int i) const { return didascalia_[static_cast<std::size_t>(i)]; }
  int riga(int i) const { return riga_[static_cast<std::size_t>(i)]; }
  // Box index of each row from the top.
  std::array<int, 8> perRiga() const;

  // The captions' texts, as the load sets them.
  void mostraDidascalie();
  // Trims the boxes in place in the order 0 to 7 and returns 1 when the record is not
  // complete; the first empty box with a message of its own ends the check with it.
  int ControllaCampi();
  // The check, and "Dati incompleti..." when it refuses. True for a complete record.
  bool voceCompleta();
  QStringList testi() const;
  void svuota();
  // The double click's rule: box 4 gets "AAAAA", box 6 "99999", the others nothing. The
  // window routes its double clicks here, as it may add rules of its own.
  void doppioClic(int i);

 protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  bool tastoAliquota(QKeyEvent* tasto);

  std::array<QLineEdit*, 8> box_{};
  std::array<QLabel*, 8> didascalia_{};
  std::array<int, 8> riga_{};
  std::array<QString, 8> didascalie_;
  Dialoghi& dialoghi_;
  const QString& sepDecimale_;
  Visore& visore_;
};
