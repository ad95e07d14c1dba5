/*
 * Shows the reference records as the lines of a list and moves the editor to the record of the
 * line that is picked. The constructor builds a search strip above the list; `Form_Load` fills the
 * list from `ListaGruvo` and selects the line kept in `IndiceLista`, which `Form_Unload` writes
 * back. A click and both searches lead to `List1_Click`, which takes the code from the text of the
 * line and not from the record. The first three characters of a line must therefore stay the code,
 * and `corrisponde` counts on the same layout.
 */
#include "editor/ModDescrLista.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>

#include "editor/ModDescr.h"
#include "editor/testi_editor.h"
#include "platform/confronto_testo.h"
#include "platform/controlli.h"
#include "platform/finestra_utili.h"
#include "store/ambiente.h"
#include "store/programma.h"

namespace {
constexpr int kMargineLista = 60;  // twips, the list's left margin
constexpr int kLarghezzaDescrizione = 60;

QPushButton* pulsante(QWidget* padre, const char* nome, const QString& testo) {
  auto* p = new QPushButton(testo, padre);
  p->setObjectName(QString::fromLatin1(nome));
  return p;
}

QRadioButton* opzione(QWidget* padre, const char* nome, const QString& testo) {
  auto* o = new QRadioButton(testo, padre);
  o->setObjectName(QString::fromLatin1(nome));
  // Without this Qt would not paint the Window colour that `Form_Load` gives the option.
  o->setAutoFillBackground(true);
  return o;
}
}  // namespace

ModDescrLista::ModDescrLista(Ambiente& amb) : amb_(amb) {
  setObjectName(QStringLiteral("ModDescrLista"));
  SenzaMinimizza(this);
  DimensioneEsterna(this, QSize(daTwips(12000), daTwips(3630)));

  picture1_ = new QWidget(this);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  picture1_->setAutoFillBackground(true);

  label1_ = new QLabel(picture1_);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setAccessibleDescription(QStringLiteral("Label1"));
  label1_->setTextFormat(Qt::PlainText);
  label1_->setAutoFillBackground(true);

  text1_ = new QLineEdit(picture1_);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setAccessibleName(QStringLiteral("Text1"));
  QFont grande;
  grande.setStyleHint(QFont::SansSerif);
  grande.setFamilies({QStringLiteral("Sans Serif")});
  grande.setPointSizeF(12);
  grande.setBold(true);
  text1_->setFont(grande);

  command1_ = pulsante(picture1_, "Command1", QStringLiteral("Cerca"));
  command2_ = pulsante(picture1_, "Command2", QStringLiteral("Cerca  Ancora"));
  option1_ = opzione(picture1_, "Option1", QStringLiteral("Tutto"));
  option2_ = opzione(picture1_, "Option2", QStringLiteral("ALFA3"));
  option1_->setChecked(true);
  // The filter sees Esc before the control does, so each control that can hold the focus needs it;
  // the list gets its own below.
  for (QWidget* w :
       std::initializer_list<QWidget*>{text1_, command1_, command2_, option1_, option2_})
    w->installEventFilter(this);
  connect(command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });

  auto* elenco = new QListView(this);
  elenco->setObjectName(QStringLiteral("List1"));
  elenco->setAccessibleName(QStringLiteral("List1"));
  QFont fisso;
  fisso.setStyleHint(QFont::TypeWriter);
  fisso.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Monospace")});
  fisso.setFixedPitch(true);
  fisso.setPointSizeF(9.75);
  elenco->setFont(fisso);
  elenco->installEventFilter(this);
  list1_ = new ElencoVoci(elenco, this);
  list1_->alClic = [this] { List1_Click(); };

  // The strip is laid out by hand from left to right: 4 pixels of border, then 6 between controls.
  // The label takes 4 to 44, so the search box starts at 50 and "Cerca" at 50 + 220 + 6 = 276. The
  // strip is 8 pixels higher than the controls, 4 above and 4 below.
  const int alto = text1_->sizeHint().height();
  int x = 4;
  auto metti = [&](QWidget* w, int largo) {
    w->setGeometry(x, 4, largo, alto);
    x += largo + 6;
  };
  metti(label1_, 40);
  metti(text1_, 220);
  metti(command1_, command1_->sizeHint().width());
  metti(command2_, command2_->sizeHint().width());
  metti(option1_, option1_->sizeHint().width());
  metti(option2_, option2_->sizeHint().width());
  picture1_->setFixedHeight(alto + 8);
  disponi();
}

ModDescrLista::~ModDescrLista() = default;

ElencoVoci& ModDescrLista::List1() { return *list1_; }

// The code is neither padded nor cut here, so the three-character reads elsewhere hold only for
// codes of exactly three characters. Cutting the description as well as padding it keeps the Latin
// names in one column under the fixed-pitch font.
QString ModDescrLista::RigaVoce(const Voce& v) {
  const QString spazio = QStringLiteral(" ");
  return v[CodiceALFA] + spazio +
         v[DescrizionePersonalizzata].leftJustified(kLarghezzaDescrizione, u' ', true) + spazio +
         v[NomeLatino] + QStringLiteral("____") + v[NomeInFattura] + spazio;
}

void ModDescrLista::Form_Load() {
  Programma& p = amb_.prog;
  text1_->clear();
  option1_->setChecked(true);  // each opening searches "Tutto" first
  // The window takes the screen's width less 240 twips and is centred, so 120 twips stay free on
  // each side. The frame's top and bottom are added to `height()` because the size set is the
  // outer one; without them the window would shrink at each opening.
  if (QScreen* schermo = screen() ? screen() : QGuiApplication::primaryScreen()) {
    const QRect area = schermo->geometry();
    const int largo = area.width() - daTwips(240);
    const QMargins cornice = Cornice(this);
    DimensioneEsterna(this, QSize(largo, height() + cornice.top() + cornice.bottom()));
    move(area.x() + (area.width() - largo) / 2, area.y() + daTwips(120));
  }
  // The label and the options paint their own background, so they are given the strip's colour to
  // blend in with it.
  for (QWidget* w : {static_cast<QWidget*>(option1_), static_cast<QWidget*>(option2_),
                     static_cast<QWidget*>(label1_)}) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, picture1_->palette().color(QPalette::Window));
    w->setPalette(pal);
  }
  // The editor stands right below this window's frame.
  ModDescr& editore = amb_.finestre.prendi<ModDescr>();
  const QMargins cornice = Cornice(this);
  editore.move(editore.x(), y() + height() + cornice.top() + cornice.bottom());
  setWindowTitle(QStringLiteral("Descrizioni ufficiali - click per selezionare"));

  QListView* lista = list1_->widget();
  lista->hide();
  // The lines of an earlier opening must go first, or the new ones would be added after them and
  // line numbers would no longer match record numbers.
  list1_->svuota();
  AbilitaForm(this, false);
  QStringList righe;
  righe.reserve(p.ListaGruvo.conta());
  for (const Voce& v : p.ListaGruvo.voci()) righe.append(RigaVoce(v));
  list1_->aggiungi(righe);
  disponi();
  // Runs the click handling: the editor's reference side follows the remembered line.
  list1_->impostaIndice(p.IndiceLista);
  lista->show();
  AbilitaForm(this, true);
  repaint();
}

void ModDescrLista::Form_Unload(bool& annulla) {
  (void)annulla;
  // With no line selected the index is negative; 0 is kept instead, so that the next opening
  // starts on the first line.
  amb_.prog.IndiceLista = std::max(list1_->indice(), 0);
}

void ModDescrLista::resizeEvent(QResizeEvent* evento) {
  Finestra::resizeEvent(evento);
  disponi();
}

// The list begins one margin from the left and gives up four margins of width, which leaves three
// on the right. The bounds at 0 keep a very small window from producing a negative size.
void ModDescrLista::disponi() {
  picture1_->setGeometry(0, 0, width(), picture1_->height());
  const int striscia = picture1_->height();
  list1_->widget()->setGeometry(daTwips(kMargineLista), striscia,
                                std::max(0, width() - 4 * daTwips(kMargineLista)),
                                std::max(0, height() - striscia));
}

void ModDescrLista::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    scarica();
    return;
  }
  Finestra::keyPressEvent(evento);
}

// The event type is tested before the cast, which is valid only for key events. `list1_` is tested
// because the strip's controls get this filter before the list exists.
bool ModDescrLista::eventFilter(QObject* oggetto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
    // Esc unloads from the list or the window itself; in the tool strip's controls it does
    // nothing, though Qt would pass it on to the window.
    if (list1_ && oggetto == list1_->widget()) scarica();
    return true;
  }
  return Finestra::eventFilter(oggetto, evento);
}

// The label follows the selection even when the editor must not: with no line selected, or while
// `SincroLista` is set, the editor's bar is left alone. If records 5 and 9 share a code, picking
// either line leads to record 5. A code that is not found leaves the editor where it is.
void ModDescrLista::List1_Click() {
  const int i = list1_->indice();
  const QString codice = list1_->riga(i).left(3);
  label1_->setText(codice);
  if (i < 0 || amb_.prog.SincroLista) return;
  // The first record with the code, as the editor's own look-up takes it.
  const int record = PrimoGruvoConAlfa(amb_.prog, codice);
  if (record > 0) amb_.finestre.prendi<ModDescr>().HsGruvo().impostaValore(record);
}

// With "ALFA3" the whole code must equal the search text, and `daCodice` has no effect. With
// "Tutto" a part of the line is enough, and `daCodice` decides whether the code counts: for the
// line "ABC Rosa", the text "ABC" matches only when it is true.
bool ModDescrLista::corrisponde(int i, const QString& cercato, bool daCodice) const {
  const QString riga = list1_->riga(i);
  if (option2_->isChecked()) return testo::uguali(riga.left(3), cercato);
  return testo::contiene(daCodice ? riga : riga.mid(3), cercato);
}

// The search starts at the first line whatever is selected, and leaves the code out under "Tutto".
// Without a match the selection stays as it was.
void ModDescrLista::Command1_Click() {
  const QString cercato = SenzaBlanchi(text1_->text());
  if (cercato.isEmpty()) return;
  for (int i = 0; i < list1_->conteggio(); ++i) {
    if (!corrisponde(i, cercato, false)) continue;
    list1_->impostaIndice(i);
    // "Tutto" shows the line above the match first; "ALFA3" puts the match on top.
    list1_->mostraInCima(option2_->isChecked() ? i : i - 1);
    return;
  }
}

void ModDescrLista::Command2_Click() {
  const QString cercato = SenzaBlanchi(text1_->text());
  if (cercato.isEmpty()) return;
  for (int i = list1_->indice() + 1; i < list1_->conteggio(); ++i) {
    if (corrisponde(i, cercato, true)) {
      list1_->impostaIndice(i);
      return;
    }
  }
}
