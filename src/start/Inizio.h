#pragma once
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/finestra.h"

struct Ambiente;
class CopiaUnica;
class ElencoVoci;
class QLabel;
class QListWidget;
class QPushButton;

// The start window: start-up sequence, the report list and the four buttons.
class Inizio : public Finestra {
  Q_OBJECT
 public:
  explicit Inizio(Ambiente& amb);
  ~Inizio() override;

  // The version text the caption shows.
  static QString Versione();

  // Runs the reference list editor modally. Unset, "Modifica Lista UfficialeGruvo" is disabled.
  std::function<void()> apriEditoreGruvo;

  // Lets a second copy start: the program calls it right before it leaves.
  void RilasciaCopiaUnica();

  // The report list `File1`: the "*.txt" files of the reports folder as at start-up.
  ElencoVoci& File1();

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void File1_DblClick();

 protected:
  void Form_Load() override;
  void showEvent(QShowEvent* evento) override;

 private:
  void aggiornaCommand3();
  Ambiente& amb_;
  std::unique_ptr<CopiaUnica> copia_;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  QPushButton* command3_ = nullptr;
  QPushButton* command4_ = nullptr;
  ElencoVoci* file1_ = nullptr;
  QString cartellaFile1_;  // the folder `File1` lists
};
