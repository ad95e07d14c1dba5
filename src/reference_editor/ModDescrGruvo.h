#pragma once
#include <QHash>
#include <QString>

#include "platform/finestra.h"
#include "platform/visore.h"

struct Ambiente;
class BarraScorrimento;
class CaselleVoce;
class Inizio;
class ListaSpecie;
class QAction;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;

// The reference list editor: one reference record at a time, every change written to the
// reference file at once and read back. Opened modally from the start window. One class over
// two files: ModDescrGruvo.cpp (layout, load, display, record commands, boxes, closing) and
// ModDescrGruvo_ricerche.cpp (searches, sorts, help).
class ModDescrGruvo : public Finestra {
  Q_OBJECT
 public:
  explicit ModDescrGruvo(Ambiente& amb);
  ~ModDescrGruvo() override;

  BarraScorrimento& hs1() { return *hs1_; }
  QLineEdit* Text1(int i) const;
  // A menu item by its name ("MenuOrdinaAlfa", "MenuAiuto", ...); nullptr for none.
  QAction* azione(const QString& nome) const { return azioni_.value(nome); }

  // Shows the record at hs1 with its neighbours' descriptions.
  void MostraVoce();
  // 1 when the boxes do not hold a complete record (its message shown), else 0.
  int ControllaCampi();

  void Command2_Click();  // "Aggiugi &Nuovo"
  void Command3_Click();  // "&Modifica"
  void Command5_Click();  // "&Elimina"
  void Command4_Click();  // "&Pulisci"
  void Command6_Click();  // "Ricrea la lista base"
  void Command1_Click();  // "&Chiudi"

  void Command8_Click();   // ALFA "Trova"
  void Command7_Click();   // ALFA "Successivo"
  void Command9_Click();   // Latin "Trova"
  void Command12_Click();  // Latin "Successivo"
  void MenuOrdinaAlfa_Click();
  void MenuTL_Click();
  void MenuONF_Click();
  void MenuAiuto_Click();

  void Text1_DblClick(int i);

  // Remembered search texts; they outlive the window's closing.
  QString UltimoAlfaCercato;
  QString UltimoLatinoCercato;

 protected:
  void Form_Load() override;
  void Form_Unload(bool& annulla) override;
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  void costruisciControlli();
  void costruisciMenu(QMenuBar* barra);
  void collegaComandi();
  void impostaSuggerimenti();
  void ordineTabulazione();
  void posizionaStriscia();
  void hs1_Change();
  void mostraListaVuota();
  // hs1's range follows the number of records (the empty list's state when there is none).
  void seguiConteggio();
  // After the list was read again: hs1's range follows the count, the record at hs1 is shown
  // with its counter.
  void mostraVoceCorrente();
  // Rewrites the reference file and reads it back. When the file cannot be written the user
  // is told and the list goes back to what the file still holds (`prima` when it cannot be
  // read at all); false then. Either way hs1's range follows the list.
  bool salvaERileggi(ListaSpecie prima);
  // Scans records da..n (n taken once) through hs1 for the first whose box holds the text.
  bool scansiona(int da, const QString& cercato, bool alfa);
  // The Latin-name search from record 1 or on from the record shown; back there on no match.
  void cercaLatino(bool daCapo);
  void ordina(int campo);
  bool listaVuota() const;

  Ambiente& amb_;
  Visore visore_;
  BarraScorrimento* hs1_ = nullptr;
  QWidget* area_ = nullptr;
  CaselleVoce* caselle_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* label3_ = nullptr;
  QLabel* label4_ = nullptr;
  QLabel* label5_ = nullptr;
  QWidget* picture1_ = nullptr;
  QHash<QString, QAction*> azioni_;
  QHash<QObject*, QString> suggerimenti_;
};

// Gives the start window's "Modifica Lista UfficialeGruvo" this editor, shown modally.
void CollegaEditoreGruvo(Inizio& inizio, RegistroFinestre& finestre);
