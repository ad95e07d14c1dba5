#pragma once
#include "platform/finestra.h"
#include "store/lista_file.h"

struct Ambiente;
class ElencoVoci;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

// The list window: the agent's list one line per record; the editor's index.
class Descrizioni : public Finestra, public RigheElenco {
  Q_OBJECT
 public:
  explicit Descrizioni(Ambiente& amb);
  ~Descrizioni() override;

  // The list box `ListaDescr`: line k shows agent record k+1.
  ElencoVoci& ListaDescr();

  // RigheElenco: how CaricaLista and OrdinaLista refill the lines.
  void svuotaRighe() override;
  void aggiungiRighe(const QStringList& righe) override;

  // Handlers, also run by the window's own controls.
  void ListaDescr_Click();
  // The key search; `codice` is the key code as the list box reports it (letters capital).
  void ListaDescr_KeyDown(int codice);
  void Command1_Click();    // "&Cerca"
  void Command2_Click();    // "Esegui"
  void MenuCopia_Click();   // the first "Chiudi": unloads
  void menuDPL_Click();     // "Cerca la Descrizione più lunga"
  void MenuChiudi_Click();  // the second "Chiudi": hides

  QLineEdit* Text1() const { return text1_; }
  QLineEdit* Text2() const { return text2_; }
  QLineEdit* Text3() const { return text3_; }
  QPushButton* Command1() const { return command1_; }
  QPushButton* Command2() const { return command2_; }
  QWidget* Picture1() const { return picture1_; }

 protected:
  void Form_Load() override;
  void Form_Unload(bool& annulla) override;
  void resizeEvent(QResizeEvent* evento) override;
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  void costruisciControlli();
  void dispostoLista();
  void dispostoStriscia();
  void aggiornaEsegui();
  bool selezionaRiga(int riga);

  Ambiente& amb_;
  ElencoVoci* listaDescr_ = nullptr;

  QMenuBar* barraMenu_ = nullptr;
  QMenu* menupop_ = nullptr;
  QWidget* picture1_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QPushButton* command1_ = nullptr;
  QLabel* label1_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QLineEdit* text3_ = nullptr;
  QPushButton* command2_ = nullptr;
};
