#pragma once
#include <QHash>
#include <QString>
#include <array>

#include "platform/finestra.h"

struct Ambiente;
class BarraScorrimento;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;

// The agent list editor: agent record `hs1` beside reference record `HsGruvo`.
class ModDescr : public Finestra {
  Q_OBJECT
 public:
  explicit ModDescr(Ambiente& amb);
  ~ModDescr() override;

  BarraScorrimento& hs1();
  BarraScorrimento& HsGruvo();

  // After the agent's list was read again elsewhere (the list window's change of rate):
  // hs1's range follows the new count and the record at hs1 is shown again with its look-up.
  void MostraVoceCorrente();

  // The record displays.
  void MostraVoce();
  void MostraVoceGruvo();

  // 1 when the agent boxes do not hold a complete record (its message shown), else 0.
  int ControllaCampi();

  // Record commands.
  void Command2_Click();        // "Aggiugi &Nuovo"
  void Command3_Click();        // "&Modifica"
  void Command5_Click();        // "&Elimina"
  void Command4_Click();        // "&Pulisci"
  void Command6_Click();        // "<= Copia"
  void Command14_Click(int i);  // "<<"
  void Command7_Click();        // "Lista Completa"
  void Command1_Click();        // "&Chiudi"

  // Searches of the agent's list and of the reference list.
  void Command8_Click();   // ALFA "Trova"
  void Command13_Click();  // ALFA "Successivo"
  void Command9_Click();   // Latin "Trova"
  void Command12_Click();  // Latin "Successivo"
  void Command10_Click();  // reference ALFA "Trova"
  void Command11_Click();  // reference Latin "Trova"
  void Command16_Click();  // reference name "Trova"

  // Double clicks on the boxes; Text1_DblClick(7) is also the ALFA look-up.
  void Text1_DblClick(int i);
  void Text2_DblClick(int i);

  QLineEdit* Text1(int i) const { return text1_[static_cast<std::size_t>(i)]; }
  QLineEdit* Text2(int i) const { return text2_[static_cast<std::size_t>(i)]; }

  // Remembered texts of the agent searches; they outlive the window's closing.
  QString UltimoAlfaCercato;
  QString UltimoLatinoCercato;

 protected:
  void Form_Load() override;
  void Form_Unload(bool& annulla) override;
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  void costruisciControlli();
  void costruisciMenu(QMenuBar* barra);
  void hs1_Change();
  void HsGruvo_Change();
  void ricaricaLista();
  void aggiornaMassimoHs1();
  void mostraListaVuota();
  void copiaGruvo(int record);
  bool tastoAliquota(QKeyEvent* tasto);
  // An agent search by ALFA code (equals) or Latin name (contains), from record 1 or on from
  // the record shown; a reference search by one field.
  void cercaAgenti(const QString& cercato, bool daCapo, bool alfa);
  void cercaGruvo(const QString& prompt, const QString& titolo, int campo);
  void nascondiElenco(bool nascondi);
  // While a scan runs, what the displays write is held and reaches the controls at its end
  // (laying out texts record after record would cost more than the scan itself).
  void sospendiDisegno(bool sospendi);
  void mostraTesto(QWidget* controllo, const QString& testo);
  QString mostrato(QLineEdit* box) const;
  QString suggerimento(QObject* oggetto) const;

  Ambiente& amb_;
  BarraScorrimento* hs1_ = nullptr;
  BarraScorrimento* hsGruvo_ = nullptr;

  QWidget* area_ = nullptr;
  std::array<QLineEdit*, 8> text1_{};
  std::array<QLineEdit*, 8> text2_{};
  std::array<QLabel*, 8> label1_{};
  std::array<QPushButton*, 8> command14_{};
  QLabel* label2_ = nullptr;
  QLabel* label3_ = nullptr;
  QLabel* label4_ = nullptr;
  QLabel* label5_ = nullptr;
  QLabel* label6_ = nullptr;
  QLabel* label7_ = nullptr;
  QListWidget* list2_ = nullptr;
  QHash<QObject*, QString> suggerimenti_;
  bool listaVuota_ = false;
  bool differito_ = false;
  bool sincroPendente_ = false;
  QHash<QWidget*, QString> ombra_;
};
