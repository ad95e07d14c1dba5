#pragma once
#include "platform/finestra.h"

struct Ambiente;
class QLabel;
class QLineEdit;
class QPushButton;

// The dialog that replaces one ALFA code by another throughout the agent's list.
class Sostituisci : public Finestra {
  Q_OBJECT
 public:
  explicit Sostituisci(Ambiente& amb);
  ~Sostituisci() override;

  void Command2_Click();  // "Esegui"
  void Command1_Click();  // "Annulla"

  // Whether this opening ran the replacement and saved the list.
  bool eseguita() const { return eseguita_; }

  QLabel* Label1() const { return label1_; }
  QLabel* Label2() const { return label2_; }
  QLineEdit* Text1() const { return text1_; }
  QLineEdit* Text2() const { return text2_; }
  QPushButton* Command1() const { return command1_; }
  QPushButton* Command2() const { return command2_; }

 protected:
  void Form_Load() override;

 private:
  Ambiente& amb_;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  bool eseguita_ = false;
};
