#pragma once
#include <QHash>
#include <QString>
#include <array>

#include "platform/finestra.h"
#include "platform/visore.h"

struct Ambiente;
struct AvvisiCorrezione;
class BarraScorrimento;
class CaselleVoce;
class ListaSpecie;
class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;

// The agent list editor: agent record `hs1` beside reference record `HsGruvo`. One class over
// several files: ModDescr.cpp (load, displays, scroll bars, keys and hints, closing),
// ModDescr_disposizione.cpp (controls and layout), ModDescr_menu.cpp (the menu bar),
// ModDescr_comandi.cpp (record commands), ModDescr_ricerche.cpp (searches and look-ups),
// ModDescr_controlli.cpp (the reports of "Controlli" and the help), ModDescr_ordina.cpp (sorts),
// ModDescr_strumenti.cpp (the fixes of "Strumenti", "Fai Tutto" and the code replacement).
class ModDescr : public Finestra {
  Q_OBJECT
 public:
  explicit ModDescr(Ambiente& amb);
  ~ModDescr() override;

  BarraScorrimento& hs1();
  BarraScorrimento& HsGruvo();

  // After the agent's list was read again: hs1's range follows the new count and the record
  // at hs1 is shown again, with its look-up unless `conRicerca` is false.
  void MostraVoceCorrente(bool conRicerca = true);
  // Only hs1's range follows the count (its change handler runs when that moves the value);
  // an empty list shows nothing.
  void aggiornaMassimoHs1();
  // The counter `Label2`: the record at hs1 and the number of records.
  void MostraContatore();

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

  // ---- Menus "Controlli", "?", "Ordina" and "OrdinaGruvo" (ModDescr_controlli.cpp,
  // ModDescr_ordina.cpp). Callable from other commands; each tells its own failures.
  void MenuLatiniDiversi_Click();         // "Stesso ALFA con Latini Diversi (Commissionario)"
  void MenuALFADiversi_Click();           // "Stesso Latino con ALFA Diversi  (Cpmmissionario)"
  void MenuLatiniUnici_Click();           // "Alfa e Latino diversi (non fatturabili)"
  void MenuAiuto_Click();                 // "?" -> "Aiuto"
  void MenuOrdinaAlfa_Click();            // "Ordina" -> "ALFA"
  void MenuOrdinaLatino_Click();          // "Ordina" -> "Latino"
  void MenuOrdinaPersonalizzato_Click();  // "Ordina" -> "Nome Personalizzato"
  void MenuNIF_Click();                   // "Ordina" -> "Nome in Fattura"
  void MenuOG_Click();                    // "OrdinaGruvo" -> "Alfa"
  void MenuOGLAT_Click();                 // "OrdinaGruvo" -> "Latino"
  void MenuOGNF_Click();                  // "OrdinaGruvo" -> "Nome in Fattura"
  // ---- end of the menus "Controlli", "?", "Ordina" and "OrdinaGruvo"

  QLineEdit* Text1(int i) const;
  QLineEdit* Text2(int i) const { return text2_[static_cast<std::size_t>(i)]; }
  // A menu item by its name ("MenuOrdinaAlfa", "MenuFaiTutto", ...); nullptr for none.
  QAction* azione(const QString& nome) const { return azioni_.value(nome); }
  QPushButton* Command15() const { return command15_; }  // "Correggi Tutto"
  QListWidget* List2() const { return list2_; }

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
  void collegaComandi();
  void impostaSuggerimenti();
  void ordineTabulazione();
  void posizionaSuggerimento();
  void hs1_Change();
  void HsGruvo_Change();
  void impostaHs1SenzaGestore(int v);
  void mostraListaVuota();
  void copiaGruvo(int record);
  void assente();
  // An agent search by ALFA code (equals) or Latin name (contains), from record 1 or on from
  // the record shown; a reference search by one field.
  void cercaAgenti(const QString& cercato, bool daCapo, bool alfa);
  // Asks for the text (offering the one remembered), remembers it and searches from record 1.
  void cercaDaCapo(const QString& prompt, const QString& titolo, QString& ricordato, bool alfa);
  void cercaGruvo(const QString& prompt, const QString& titolo, int campo);
  void nascondiElenco(bool nascondi);
  // The window's part of a hold of the displays: repaints, and the pick list's line.
  void allaSospensione(bool trattiene);
  QString suggerimento(QObject* oggetto) const;
  // ---- Menus "Controlli", "?", "Ordina" and "OrdinaGruvo"
  void collegaControlli();
  void collegaOrdina();
  // Its introduction box while `Interattivo`; false when the user cancelled.
  bool introduzioneControllo(const QString& testo);
  // Each false when a file could not be written (told there).
  bool ordinaCommissionario(int campo);
  bool controlloLatiniDiversi();
  bool controlloAlfaDiversi();
  bool controlloLatiniUnici();
  void ordinaGruvo(int campo);
  // ---- end of the menus "Controlli", "?", "Ordina" and "OrdinaGruvo"

  Ambiente& amb_;
  Visore visore_;
  BarraScorrimento* hs1_ = nullptr;
  BarraScorrimento* hsGruvo_ = nullptr;

  QWidget* area_ = nullptr;
  CaselleVoce* caselle_ = nullptr;
  std::array<QLineEdit*, 8> text2_{};
  std::array<QPushButton*, 8> command14_{};
  QLabel* label2_ = nullptr;
  QLabel* label3_ = nullptr;
  QLabel* label4_ = nullptr;
  QLabel* label5_ = nullptr;
  QLabel* label6_ = nullptr;
  QLabel* label7_ = nullptr;
  QPushButton* command15_ = nullptr;
  QListWidget* list2_ = nullptr;
  QHash<QString, QAction*> azioni_;
  QHash<QObject*, QString> suggerimenti_;
  bool listaVuota_ = false;
  bool sincroPendente_ = false;

  // ---- Menu "Strumenti", the button "Correggi Tutto" and "Trova_e_sostituisci"
  // (ModDescr_strumenti.cpp)
 public:
  void MenuSNF_Click();       // "Sistema_Nomi_In_Fattura  e spp (Obbligatorio)"
  void MenuSistema_Click();   // "Sistema_Codici_ALFA"
  void MenuSL_Click();        // "Sistema_Latini"
  void MenuFaiTutto_Click();  // "Fai Tutto"
  void Command15_Click();     // "Correggi Tutto"
  void MenuT_S_Click();       // "Trova_e_sostituisci"

 private:
  void collegaStrumenti();
  // Each fix; false when its save failed (the user was told) or the program is to end.
  bool sistemaNomi();
  bool sistemaCodici();
  bool sistemaLatini();
  // The two fixes that show each corrected pair in the boxes, around the scan `correggi`.
  using Correzione = void (*)(ListaSpecie&, const ListaSpecie&, const AvvisiCorrezione&);
  bool correggiConCoppie(const QString& introduzione, Correzione correggi);
  // ---- end of "Strumenti", "Correggi Tutto" and "Trova_e_sostituisci"
};
