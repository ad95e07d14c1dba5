#pragma once
#include "platform/finestra.h"

struct Ambiente;
struct Voce;
class ElencoVoci;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The reference list as a pick list; a click moves the editor's `HsGruvo`.
class ModDescrLista : public Finestra {
  Q_OBJECT
 public:
  explicit ModDescrLista(Ambiente& amb);
  ~ModDescrLista() override;

  // The list box `List1`: line k shows reference record k+1.
  ElencoVoci& List1();

  // The line of a reference record: code, blank, description cut or padded to 60 characters,
  // blank, Latin name, "____", invoice name, blank.
  static QString RigaVoce(const Voce& v);

  void List1_Click();
  void Command1_Click();  // "Cerca"
  void Command2_Click();  // "Cerca  Ancora"

  QLabel* Label1() const { return label1_; }
  QLineEdit* Text1() const { return text1_; }
  QPushButton* Command1() const { return command1_; }
  QPushButton* Command2() const { return command2_; }
  QRadioButton* Option1() const { return option1_; }  // "Tutto"
  QRadioButton* Option2() const { return option2_; }  // "ALFA3"

 protected:
  void Form_Load() override;
  void Form_Unload(bool& annulla) override;
  void resizeEvent(QResizeEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  void disponi();
  // Whether line `i` matches the search text as the chosen option and `daCodice` say.
  bool corrisponde(int i, const QString& cercato, bool daCodice) const;

  Ambiente& amb_;
  ElencoVoci* list1_ = nullptr;

  QWidget* picture1_ = nullptr;
  QLabel* label1_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  QRadioButton* option1_ = nullptr;
  QRadioButton* option2_ = nullptr;
};
