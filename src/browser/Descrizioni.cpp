/*
 * Builds and drives a window that lists the records, finds a row by key or by text, and replaces
 * one IVA rate with another through the whole list. The constructor creates the controls once;
 * Form_Load then resets them, lays them out and has CaricaLista refill the rows before the window
 * shows. Keys and right clicks arrive through eventFilter, which calls the same handlers as the
 * menu and buttons. Rows count from 0 while records in amb_.prog count from 1, so every crossing
 * between the two shifts by one.
 */
#include "browser/Descrizioni.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <algorithm>

#include "browser/testo_campi.h"
#include "editor/ModDescr.h"
#include "editor/salva_lista.h"
#include "editor/testi_editor.h"
#include "platform/confronto_testo.h"
#include "platform/controlli.h"
#include "platform/dialoghi.h"
#include "platform/fine_programma.h"
#include "platform/finestra_utili.h"
#include "start/Inizio.h"
#include "store/ambiente.h"
#include "store/programma.h"

namespace {
constexpr int kLarghezzaMinima = 3945;  // twips

// The style hint lets Qt choose another sans serif face when no family of that name is installed.
QFont sansSerif(double punti, bool grassetto) {
  QFont f;
  f.setStyleHint(QFont::SansSerif);
  f.setFamilies({QStringLiteral("Sans Serif")});
  f.setPointSizeF(punti);
  f.setBold(grassetto);
  return f;
}

// The key code the list box reports for a key: letters as capitals, digits of the main
// keyboard as digits, the keypad and the other keys by their usual virtual-key numbers.
int codiceTasto(const QKeyEvent* e) {
  struct Codice {
    int tasto;
    int codice;
  };
  // Searched before the general table, because minus, period, comma and slash stand in both: a
  // keypad minus gives 109, the main keyboard's 189. Period and comma share 110, since the
  // keypad's decimal key may send either one.
  static const Codice tastierino[] = {{Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},
                                      {Qt::Key_Minus, 109},    {Qt::Key_Period, 110},
                                      {Qt::Key_Comma, 110},    {Qt::Key_Slash, 111}};
  // Qt reports Shift+Tab as Key_Backtab, hence the second entry giving 9. The keypad's Enter also
  // ends here, as the keypad table has no entry for it.
  static const Codice altri[] = {
      {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},         {Qt::Key_Backtab, 9},  {Qt::Key_Return, 13},
      {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},      {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},
      {Qt::Key_Pause, 19},    {Qt::Key_CapsLock, 20},   {Qt::Key_Escape, 27},  {Qt::Key_PageUp, 33},
      {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},        {Qt::Key_Home, 36},    {Qt::Key_Left, 37},
      {Qt::Key_Up, 38},       {Qt::Key_Right, 39},      {Qt::Key_Down, 40},    {Qt::Key_Insert, 45},
      {Qt::Key_Delete, 46},   {Qt::Key_Semicolon, 186}, {Qt::Key_Equal, 187},  {Qt::Key_Comma, 188},
      {Qt::Key_Minus, 189},   {Qt::Key_Period, 190},    {Qt::Key_Slash, 191}};
  const int k = e->key();
  const bool suTastierino = e->modifiers() & Qt::KeypadModifier;
  // Qt gives keypad digits the same key values as the main row; only the modifier tells them
  // apart. Keypad 5 becomes 96 + 5 = 101, while the main row's 5 stays 53.
  if (suTastierino && k >= Qt::Key_0 && k <= Qt::Key_9) return 96 + (k - Qt::Key_0);
  if (suTastierino)
    for (const Codice& c : tastierino)
      if (c.tasto == k) return c.codice;
  // Qt's values for these keys equal the character codes of the capital letter, the digit and the
  // blank, so they need no table.
  if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9) ||
      k == Qt::Key_Space)
    return k;
  // Consecutive in both numberings: F5 gives 112 + 4 = 116.
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
  for (const Codice& c : altri)
    if (c.tasto == k) return c.codice;
  // 0 means a key with no code here; ListaDescr_KeyDown then has no character to look for.
  return 0;
}
}  // namespace

Descrizioni::Descrizioni(Ambiente& amb) : amb_(amb) {
  setObjectName(QStringLiteral("Descrizioni"));
  SenzaMinimizza(this);
  costruisciControlli();
}

Descrizioni::~Descrizioni() = default;

// The order of creation matters: the strip precedes its children, and listaDescr_ stays null until
// its list view exists, which is how eventFilter knows that building is still under way.
void Descrizioni::costruisciControlli() {
  barraMenu_ = new QMenuBar(this);
  menupop_ = barraMenu_->addMenu(QStringLiteral("(F10 Menu)"));
  menupop_->setObjectName(QStringLiteral("menupop"));
  menupop_->menuAction()->setObjectName(QStringLiteral("menupop"));
  // Adds one menu entry tied to a member function. Entries appear in the order of the calls, so
  // the separator has to be added between them.
  auto voce = [this](const char* nome, const QString& testo, void (Descrizioni::*gestore)()) {
    QAction* a = menupop_->addAction(testo);
    a->setObjectName(QString::fromLatin1(nome));
    connect(a, &QAction::triggered, this, [this, gestore] { (this->*gestore)(); });
  };
  voce("MenuCopia", QStringLiteral("Chiudi"), &Descrizioni::MenuCopia_Click);
  voce("menuDPL", QStringLiteral("Cerca la Descrizione più lunga"), &Descrizioni::menuDPL_Click);
  menupop_->addSeparator();
  voce("MenuChiudi", QStringLiteral("Chiudi"), &Descrizioni::MenuChiudi_Click);
  // As the menu's title promises, whichever control has the focus.
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(f10, &QShortcut::activated, this,
          [this] { barraMenu_->setActiveAction(menupop_->menuAction()); });

  picture1_ = new QWidget(this);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  picture1_->setAccessibleName(QStringLiteral("Picture1"));
  picture1_->setAutoFillBackground(true);
  picture1_->setFocusPolicy(Qt::StrongFocus);
  picture1_->installEventFilter(this);

  text1_ = new QLineEdit(picture1_);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setAccessibleName(QStringLiteral("Text1"));
  text1_->installEventFilter(this);

  command1_ = new QPushButton(QStringLiteral("&Cerca"), picture1_);
  command1_->setObjectName(QStringLiteral("Command1"));
  connect(command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });

  label1_ = new QLabel(QStringLiteral("Cambia IVA da             a"), picture1_);
  label1_->setObjectName(QStringLiteral("Label1"));

  const QFont rosso = sansSerif(8.25, true);
  // The tuples hold the addresses of the member pointers, so one loop body creates both rate boxes
  // and stores each in its own member.
  for (auto [casella, nome, testo] :
       {std::tuple{&text2_, "Text2", "10"}, std::tuple{&text3_, "Text3", "11"}}) {
    *casella = new QLineEdit(QString::fromLatin1(testo), picture1_);
    QLineEdit* e = *casella;
    e->setObjectName(QString::fromLatin1(nome));
    e->setAccessibleName(QString::fromLatin1(nome));
    e->setAlignment(Qt::AlignCenter);
    e->setFont(rosso);
    QPalette pal = e->palette();
    pal.setColor(QPalette::Text, Qt::red);
    e->setPalette(pal);
    ProteggiCasella(e);
    // Connected only after the constructor has put in the initial text: aggiornaEsegui uses
    // command2_, which is created after this loop.
    connect(e, &QLineEdit::textChanged, this, [this] { aggiornaEsegui(); });
  }

  command2_ = new QPushButton(QStringLiteral("Esegui"), picture1_);
  command2_->setObjectName(QStringLiteral("Command2"));
  connect(command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });

  auto* elenco = new QListView(this);
  elenco->setObjectName(QStringLiteral("ListaDescr"));
  elenco->setAccessibleName(QStringLiteral("ListaDescr"));
  elenco->setFont(sansSerif(10, true));
  elenco->installEventFilter(this);
  listaDescr_ = new ElencoVoci(elenco, this);
  // After the adapter's: the right button that hides the window never reaches it.
  elenco->viewport()->installEventFilter(this);
  listaDescr_->alClic = [this] { ListaDescr_Click(); };

  // Needs every control of the strip to exist. It also fixes the strip's height, which
  // dispostoLista reads later.
  dispostoStriscia();
}

ElencoVoci& Descrizioni::ListaDescr() { return *listaDescr_; }

// Repaints at once instead of waiting for the event loop, so the emptied box is visible while the
// caller is still working on the refill.
void Descrizioni::svuotaRighe() {
  listaDescr_->svuota();
  listaDescr_->widget()->repaint();
}

void Descrizioni::aggiungiRighe(const QStringList& righe) { listaDescr_->aggiungi(righe); }

void Descrizioni::Form_Load() {
  Programma& p = amb_.prog;
  setCursor(Qt::WaitCursor);
  setWindowTitle(QStringLiteral("Lista delle Specie"));
  p.IndiceLista = 0;
  listaDescr_->widget()->setFont(sansSerif(10, true));
  {
    // The boxes come back as designed, yet "Esegui" waits for an edit.
    const QSignalBlocker b2(text2_), b3(text3_);
    text2_->setText(QStringLiteral("10"));
    text3_->setText(QStringLiteral("11"));
  }
  // The blocked signals kept aggiornaEsegui from running, so the button's state is set by hand.
  command2_->setEnabled(false);
  QPalette pal = picture1_->palette();
  // Gives the strip the list's own background colour, so the two look like one surface.
  pal.setColor(QPalette::Window, listaDescr_->widget()->palette().color(QPalette::Base));
  picture1_->setPalette(pal);
  text1_->clear();

  if (QScreen* schermo = screen() ? screen() : QGuiApplication::primaryScreen()) {
    const QRect area = schermo->geometry();
    DimensioneEsterna(this, QSize(daTwips(7268), area.height() - daTwips(630)));
    move(area.x() + daTwips(120), area.y() + daTwips(30));
  }
  // Qt holds back a hidden window's resize event until it is shown, so the controls are placed
  // here explicitly before the list is filled.
  dispostoLista();

  CaricaLista(p, amb_.dialoghi, amb_.fine, this);
  // When the program is ending, the window is never shown.
  if (amb_.fine.richiesta()) return;

  PuntatoreOccupato(false);
  unsetCursor();
  show();
}

void Descrizioni::Form_Unload(bool& annulla) {
  (void)annulla;
  // The editor's own closing comes back here: the registry ignores that nested unload.
  if (ModDescr* editore = amb_.finestre.seCaricata<ModDescr>()) editore->scarica();
  // Inizio returns to the screen when this window unloads, except when the program is ending.
  Inizio& inizio = amb_.finestre.prendi<Inizio>();
  if (!amb_.fine.richiesta()) inizio.show();
}

void Descrizioni::resizeEvent(QResizeEvent* evento) {
  Finestra::resizeEvent(evento);
  // The least width is an outer one, like the window's size.
  const QMargins cornice = Cornice(this);
  // setMinimumWidth counts the inner width, so the frame is taken off first: an outer minimum of
  // 263 pixels with borders of 8 on each side leaves 247. It is worked out at each resize because
  // the frame's margins may differ once the window is on screen.
  const int minimo = daTwips(kLarghezzaMinima) - cornice.left() - cornice.right();
  if (minimumWidth() != minimo) setMinimumWidth(minimo);
  // This brings a nested resizeEvent, which stops there because the width then equals the minimum.
  if (width() < minimo) resize(minimo, height());
  dispostoLista();
}

// Places the strip's controls from left to right, with x as the running left edge. With a margin
// of 4, text1_ covers 4 to 114 and command1_ starts at 118.
void Descrizioni::dispostoStriscia() {
  const int margine = 4;
  const int alto = text1_->sizeHint().height();
  int x = margine;
  text1_->setGeometry(x, margine, 110, alto);
  x += 110 + margine;
  // Buttons as wide as their text: the style's minimum width would push "Esegui" past the
  // window's right edge.
  auto largoPulsante = [alto](const QPushButton* p) {
    // The ampersand only marks the shortcut letter and is not drawn, so "&Cerca" is measured as
    // "Cerca".
    return std::max(p->fontMetrics().horizontalAdvance(QString(p->text()).remove(u'&')) + 16,
                    2 * alto);
  };
  const int largo1 = largoPulsante(command1_);
  command1_->setGeometry(x, margine, largo1, alto);
  x += largo1 + 2 * margine;

  // The rate boxes stand in the blanks of the label's text.
  const QFontMetrics fm(label1_->font());
  const QString testo = label1_->text();
  const int primoSpazio = fm.horizontalAdvance(QStringLiteral("Cambia IVA da "));
  const int vuoto = fm.horizontalAdvance(QString(11, u' '));
  const int largoLabel = fm.horizontalAdvance(testo);
  label1_->setGeometry(x, margine, largoLabel + 2, alto);
  const int largoCasella = std::max(vuoto, 36);
  // This box lies over the label. It is seen because Qt stacks later siblings above earlier ones,
  // so label1_ must be created before it.
  text2_->setGeometry(x + primoSpazio, margine, largoCasella, alto);
  // With a wide minimum the box may reach past the label's end, so the next box starts after
  // whichever goes further: a label 135 wide, with the box from 80 to 124, moves x by 135 + 8.
  x += std::max(largoLabel, primoSpazio + largoCasella) + 2 * margine;
  text3_->setGeometry(x, margine, largoCasella, alto);
  x += largoCasella + 2 * margine;
  command2_->setGeometry(x, margine, largoPulsante(command2_), alto);
  picture1_->setFixedHeight(alto + 2 * margine);
}

// Stacks menu bar, strip and list from top to bottom; the list takes the height left over. Relies
// on dispostoStriscia having fixed the strip's height.
void Descrizioni::dispostoLista() {
  const int menu = barraMenu_->sizeHint().height();
  barraMenu_->setGeometry(0, 0, width(), menu);
  const int striscia = picture1_->height();
  picture1_->setGeometry(0, menu, width(), striscia);
  QListView* lista = listaDescr_->widget();
  const int alto = height() - menu - daTwips(60) - striscia;
  if (alto < 0) return;  // a size that cannot be applied leaves the list as it was
  lista->setGeometry(daTwips(30), menu + striscia, std::max(0, width() - daTwips(60)), alto);
}

// Returning true ends the event here; returning false lets the control handle it too. The filter
// is installed on the strip, the search box, the list and the list's viewport, and each branch
// checks which one sent the event.
bool Descrizioni::eventFilter(QObject* oggetto, QEvent* evento) {
  if (!listaDescr_) return Finestra::eventFilter(oggetto, evento);  // still being built
  QListView* lista = listaDescr_->widget();
  if (evento->type() == QEvent::KeyPress) {
    auto* tasto = static_cast<QKeyEvent*>(evento);
    if (oggetto == text1_) {
      if (tasto->key() == Qt::Key_Escape) {
        MenuChiudi_Click();
        return true;
      }
      if (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter) {
        Command1_Click();
        return true;
      }
    } else if (oggetto == picture1_) {
      // Only the strip's own keys: those of its boxes and buttons reach it too.
      if (tasto->key() == Qt::Key_Escape && focusWidget() == picture1_) {
        MenuChiudi_Click();
        return true;
      }
    } else if (oggetto == lista) {
      // Runs before the list box sees the key, so the list box's own handling starts from the row
      // selected here.
      ListaDescr_KeyDown(codiceTasto(tasto));
      return false;  // the list box still handles the key its own way
    }
  } else if (evento->type() == QEvent::MouseButtonPress && oggetto == lista->viewport()) {
    if (static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton) {
      MenuChiudi_Click();
      return true;
    }
  }
  return Finestra::eventFilter(oggetto, evento);
}

bool Descrizioni::selezionaRiga(int riga) { return listaDescr_->impostaIndice(riga); }

// Moves the editor to the chosen record through hs1: row 4 sets the value 5. Without a selected
// row nothing happens.
void Descrizioni::ListaDescr_Click() {
  const int riga = listaDescr_->indice();
  if (riga < 0) return;
  amb_.finestre.prendi<ModDescr>().hs1().impostaValore(riga + 1);
}

// Compares the typed character with the fourth character of each row, starting below the selected
// one. With 5 rows and row 2 selected it tries 3 and 4, then falls back to row 0 without testing
// it; from row 4 it starts again at 0 and tries all five.
void Descrizioni::ListaDescr_KeyDown(int codice) {
  const int n = listaDescr_->conteggio();
  if (n == 0) return;
  if (listaDescr_->indice() < 0) selezionaRiga(0);
  const int s = listaDescr_->indice();
  const QString carattere = codice > 0 && codice < 256 ? QString(QChar(codice)) : QString();
  for (int i = (s == n - 1) ? 0 : s + 1; i < n && !carattere.isEmpty(); ++i) {
    if (testo::uguali(listaDescr_->riga(i).mid(3, 1), carattere)) {
      selezionaRiga(i);
      return;
    }
  }
  selezionaRiga(0);
}

// Looks for the trimmed text anywhere in the rows below the selected one, and selects row 0 if
// none has it. With no selection s stays -1, so the scan starts at row 0. From the last row the
// loop is skipped and row 0 is selected.
void Descrizioni::Command1_Click() {
  const QString cercato = SenzaBlanchi(text1_->text());
  const int n = listaDescr_->conteggio();
  if (cercato.isEmpty() || n == 0) return;
  const int s = listaDescr_->indice();
  if (s < 0 || s == n - 1) selezionaRiga(0);
  for (int i = s + 1; i < n && s != n - 1; ++i) {
    if (testo::contiene(listaDescr_->riga(i), cercato)) {
      selezionaRiga(i);
      return;
    }
  }
  selezionaRiga(0);
}

// One filled box is enough to enable the button; Command2_Click makes the stricter check on both
// rates.
void Descrizioni::aggiornaEsegui() {
  command2_->setEnabled(!(text2_->text() + text3_->text()).isEmpty());
}

// The window stays disabled during the rewrite so that no second command can start. Each way out
// must enable it again, except when the program is ending.
void Descrizioni::Command2_Click() {
  Programma& p = amb_.prog;
  AbilitaForm(this, false);
  const QString vecchia = SenzaBlanchi(SenzaSeparatori(text2_->text()));
  const QString nuova = SenzaBlanchi(SenzaSeparatori(text3_->text()));
  // Refuses an empty rate, a zero and a text that begins with no number, so 0 can be neither
  // replaced nor brought in.
  if (vecchia.isEmpty() || nuova.isEmpty() || campi::valore(vecchia) == 0 ||
      campi::valore(nuova) == 0) {
    AbilitaForm(this, true);
    return;
  }
  // A full copy taken before the first change; the save needs it to put the list back if it fails.
  const ListaSpecie prima = p.ListaCommissionario;
  // Rates are compared as text, not as numbers, so the stored spelling decides which records
  // change.
  for (int r = 1; r <= p.ListaCommissionario.conta(); ++r)
    if (testo::uguali(p.ListaCommissionario.campo(AliquotaIVA, r), vecchia))
      p.ListaCommissionario.impostaCampo(AliquotaIVA, r, nuova);
  // The file stayed as it was when the save fails (the user was told): so do the list and the
  // typed rates, also when the file could not be read back.
  const bool salvata = SalvaERicaricaLista(amb_, VistaEditore::VoceERicerca, &prima);
  if (amb_.fine.richiesta()) return;
  if (!salvata) {
    AbilitaForm(this, true);
    return;
  }
  // The rewrite leaves out records without a rate: the counter shows the new total.
  if (ModDescr* editore = amb_.finestre.seCaricata<ModDescr>()) editore->MostraContatore();
  text2_->clear();
  text3_->clear();
  command2_->setEnabled(false);
  // Enabled before the message, so the window is already usable when the user closes it.
  AbilitaForm(this, true);
  amb_.dialoghi.messaggio(QStringLiteral("fatto..."), Dialoghi::Icona::Informazione,
                          Dialoghi::Pulsanti::Ok);
}

// Measures the stored field, not the row shown. The strict comparison keeps the first of equally
// long descriptions: lengths 12, 30, 30 choose record 2, thus row 1. When no record has a
// description, migliore stays 0 and -1 is passed on.
void Descrizioni::menuDPL_Click() {
  const ListaSpecie& lista = amb_.prog.ListaCommissionario;
  int migliore = 0;
  qsizetype lunghezza = 0;
  for (int r = 1; r <= lista.conta(); ++r) {
    const qsizetype l = lista.campo(DescrizionePersonalizzata, r).size();
    if (l > lunghezza) {
      lunghezza = l;
      migliore = r;
    }
  }
  selezionaRiga(migliore - 1);
}

void Descrizioni::MenuCopia_Click() { scarica(); }

// Only hides: Form_Unload does not run, so the rows, the selection and the typed text stay, and
// the editor is left open.
void Descrizioni::MenuChiudi_Click() { hide(); }
