// The editor's controls and their layout.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "editor/ModDescr.h"
#include "editor/caselle_voce.h"
#include "editor/disposizione.h"
#include "editor/testi_editor.h"
#include "platform/controlli.h"
#include "platform/finestra_utili.h"
#include "store/ambiente.h"
#include "store/programma.h"

using disposizione::etichetta;
using disposizione::kAltezzaPulsante;
using disposizione::kSpazio;
using disposizione::perTesto;
using disposizione::pulsante;

namespace {
// Layout, in pixels of the area under the menu bar. Everything fits the window's outer height
// under a tall title bar.
constexpr int kRigaY = 24;
// One row to the next; with boxes 22 high this leaves 3 pixels between them.
constexpr int kPassoRiga = 25;
constexpr int kAltezzaBox = 22;
// The "<<" buttons start here, and the agent side is measured back from this point. Moving it
// shifts both halves of the window, while the two fixed positions of the reference side below stay
// put.
constexpr int kCopiaX = daTwips(7800);
constexpr int kFineAgenti = kCopiaX - kSpazio;
// The reference side's "Trova" buttons run from here to `kFineGruvo`, 877 - 822 = 55 pixels wide.
constexpr int kTrovaGruvoX = 822;
constexpr int kFineGruvo = 877;
constexpr int kAltezzaSuggerimento = 24;

// Row of the layout (0 at the top) for each box index: IVA, description, Latin, ALFA,
// invoice name, family, numeric code, old market code.
constexpr std::array<int, 8> kRigaDelBox = {0, 1, 2, 5, 7, 4, 6, 3};

// Ordered by box index, not by row: "Codice ALFA" has index 7 but stands in row 3, and "Vecchio
// Codice Mercato" has index 4 but stands in row 7. A change of order here must be matched in
// `kRigaDelBox`.
const std::array<QString, 8> kDidascalie = {QStringLiteral("Aliquota IVA"),
                                            QStringLiteral("Descrizione Personalizzata"),
                                            QStringLiteral("Nome Latino"),
                                            QStringLiteral("Famiglia"),
                                            QStringLiteral("Vecchio Codice Mercato "),
                                            QStringLiteral("Nome in fattura"),
                                            QStringLiteral("Codice numerico"),
                                            QStringLiteral("Codice ALFA")};

// Row 3, for example, starts at 24 + 3 * 25 = 99. Row 8 does not exist, but its value, 224, serves
// as the first line below the boxes.
int yRiga(int riga) { return kRigaY + riga * kPassoRiga; }
}  // namespace

ModDescr::ModDescr(Ambiente& amb) : amb_(amb) {
  setObjectName(QStringLiteral("ModDescr"));
  // `CustomizeWindowHint` turns off the default title bar buttons, so only those listed appear:
  // the title and the close button, without minimise or maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  visore_.alCambio = [this](bool trattiene) { allaSospensione(trattiene); };
  costruisciControlli();
  DimensioneEsterna(this, QSize(daTwips(13305), daTwips(5820)));
}

ModDescr::~ModDescr() = default;

// Goes through `caselle_`, so it can be called only once `costruisciControlli` has created that.
QLineEdit* ModDescr::Text1(int i) const { return caselle_->box(i); }

// The order matters. The menu comes before `collegaControlli`, which looks up its actions, and
// `caselle_` before any use of `Text1`. The buttons must exist under their object names before
// `collegaComandi` searches for them, and `impostaSuggerimenti` comes last because it puts the
// event filter only on the widgets that exist by then.
void ModDescr::costruisciControlli() {
  QMenuBar* barra = nullptr;
  area_ = disposizione::areaSottoMenu(this, barra);
  costruisciMenu(barra);

  caselle_ = new CaselleVoce(area_, kRigaDelBox, kDidascalie, amb_.dialoghi, amb_.prog.SepDecimale,
                             visore_);

  // Columns from the left: "Correggi Tutto", captions, agent boxes, "<<", reference boxes.
  const int didascaliaX = 2 + perTesto(area_, QStringLiteral("Correggi Tutto"), 84) + kSpazio;
  const int larghezzaDidascalie =
      disposizione::piuLargo(area_, {kDidascalie.begin(), kDidascalie.end()});
  // The agent column is fitted from both ends: captions push its left edge to the right, while
  // "Successivo" and "Trova" are placed back from `kFineAgenti`. With widths of 70 and 40,
  // "Successivo" starts at `kFineAgenti` - 70 and "Trova" at `kFineAgenti` - 112. The boxes take
  // what remains, so a wider caption font makes them narrower instead of moving the buttons.
  const int agenteX = didascaliaX + larghezzaDidascalie + kSpazio;
  const int successivoX = kFineAgenti - perTesto(area_, QStringLiteral("Successivo"), 70);
  const int trovaX = successivoX - 2 - perTesto(area_, QStringLiteral("Trova"), 40);
  const int larghezzaCopia = perTesto(area_, QStringLiteral("<<"), 26);
  const int gruvoX = kCopiaX + larghezzaCopia + kSpazio;

  for (int i = 0; i < 8; ++i) {
    // Position follows the row, while names, arrays and handlers follow the box index `i`; mixing
    // the two would copy a field into the wrong box.
    const int riga = caselle_->riga(i);
    const bool conTrova = riga == 2 || riga == 3;  // Latin and ALFA rows
    // Description, Latin and ALFA rows, served by Command16, Command11 and Command10 below.
    const bool conTrovaGruvo = riga >= 1 && riga <= 3;
    caselle_->didascalia(i)->setGeometry(didascaliaX, yRiga(riga), larghezzaDidascalie,
                                         kAltezzaBox);
    // A box with search buttons stops 2 pixels before "Trova"; the others run to the end of the
    // agent side.
    Text1(i)->setGeometry(agenteX, yRiga(riga), (conTrova ? trovaX - 2 : kFineAgenti) - agenteX,
                          kAltezzaBox);

    auto* t2 = new QLineEdit(area_);
    t2->setObjectName(QStringLiteral("Text2_%1").arg(i));
    t2->setAccessibleName(QStringLiteral("Text2(%1)").arg(i));
    // Ends at 818 beside a "Trova" button, otherwise at 877.
    t2->setGeometry(gruvoX, yRiga(riga), (conTrovaGruvo ? kTrovaGruvoX - 4 : kFineGruvo) - gruvoX,
                    kAltezzaBox);
    ProteggiCasella(t2);
    text2_[static_cast<std::size_t>(i)] = t2;

    auto* c = pulsante(area_, QStringLiteral("Command14_%1").arg(i), QStringLiteral("<<"),
                       QRect(kCopiaX, yRiga(riga), larghezzaCopia, kAltezzaBox));
    command14_[static_cast<std::size_t>(i)] = c;
    // `i` is captured by value, since the click comes long after the loop variable is gone.
    connect(c, &QPushButton::clicked, this, [this, i] { Command14_Click(i); });
  }

  label2_ = etichetta(area_, QStringLiteral("Label2"), QRect(4, 2, 80, 18), true);
  label3_ = disposizione::rigaVicino(area_, QStringLiteral("Label3"),
                                     QRect(didascaliaX, 2, kFineAgenti - didascaliaX, 18));
  label6_ =
      etichetta(area_, QStringLiteral("Label6"), QRect(gruvoX, 2, kFineGruvo - gruvoX, 18), false);
  label6_->setText(QStringLiteral("Lista Gruvo rev.10 (riferimento)"));
  const int yFine = yRiga(8);
  label4_ = disposizione::rigaVicino(area_, QStringLiteral("Label4"),
                                     QRect(didascaliaX, yFine, kFineAgenti - didascaliaX, 18));
  // Placed by the load level with Label4.
  label7_ = etichetta(area_, QStringLiteral("Label7"), QRect(gruvoX, yFine + 4, 120, 18), true);

  const int yPulsanti = yFine + 22;
  // `collegaComandi` also looks up Command1 to Command5, which this function does not create
  // itself, so this call has to come before it.
  disposizione::pulsantiVoce(area_, didascaliaX, kFineAgenti, yPulsanti);
  const QString copia = QStringLiteral("<= Copia");
  const int larghezzaC6 = perTesto(area_, copia, 90);
  pulsante(area_, QStringLiteral("Command6"), copia,
           QRect(gruvoX, yPulsanti, larghezzaC6, kAltezzaPulsante));
  const QString completa = QStringLiteral("Lista Completa");
  pulsante(area_, QStringLiteral("Command7"), completa,
           QRect(gruvoX + larghezzaC6 + kSpazio, yPulsanti, perTesto(area_, completa, 100),
                 kAltezzaPulsante));
  // Covers rows 3 to 5: from 99, with a height of 2 * 25 + 22 = 72, it ends at 171, level with the
  // bottom of row 5. Its width gives back exactly the text width from which `didascaliaX` was
  // computed.
  command15_ =
      pulsante(area_, QStringLiteral("Command15"), QStringLiteral("Correggi Tutto"),
               QRect(2, yRiga(3), didascaliaX - kSpazio - 2, 2 * kPassoRiga + kAltezzaBox));

  const int yRigaAlfa = yRiga(3);
  const int yRigaLatino = yRiga(2);
  pulsante(area_, QStringLiteral("Command8"), QStringLiteral("Trova"),
           QRect(trovaX, yRigaAlfa, successivoX - 2 - trovaX, kAltezzaBox));
  pulsante(area_, QStringLiteral("Command13"), QStringLiteral("Successivo"),
           QRect(successivoX, yRigaAlfa, kFineAgenti - successivoX, kAltezzaBox));
  pulsante(area_, QStringLiteral("Command9"), QStringLiteral("Trova"),
           QRect(trovaX, yRigaLatino, successivoX - 2 - trovaX, kAltezzaBox));
  pulsante(area_, QStringLiteral("Command12"), QStringLiteral("Successivo"),
           QRect(successivoX, yRigaLatino, kFineAgenti - successivoX, kAltezzaBox));
  // A template at height 0, moved down to each row, so the three buttons keep the same column and
  // size.
  const QRect trovaGruvo(kTrovaGruvoX, 0, kFineGruvo - kTrovaGruvoX, kAltezzaBox);
  pulsante(area_, QStringLiteral("Command16"), QStringLiteral("Trova"),
           trovaGruvo.translated(0, yRiga(1)));
  pulsante(area_, QStringLiteral("Command11"), QStringLiteral("Trova"),
           trovaGruvo.translated(0, yRigaLatino));
  pulsante(area_, QStringLiteral("Command10"), QStringLiteral("Trova"),
           trovaGruvo.translated(0, yRigaAlfa));

  const int yBarre = yPulsanti + kAltezzaPulsante + 3;
  auto* barra1 = new QScrollBar(Qt::Horizontal, area_);
  barra1->setObjectName(QStringLiteral("hs1"));
  barra1->setAccessibleName(QStringLiteral("hs1"));
  barra1->setGeometry(didascaliaX, yBarre, kFineAgenti - didascaliaX, 17);
  auto* barra2 = new QScrollBar(Qt::Horizontal, area_);
  barra2->setObjectName(QStringLiteral("HsGruvo"));
  barra2->setAccessibleName(QStringLiteral("HsGruvo"));
  barra2->setGeometry(gruvoX, yBarre, kFineGruvo - gruvoX, 17);
  hs1_ = new BarraScorrimento(barra1, this);
  hsGruvo_ = new BarraScorrimento(barra2, this);
  // The designer's range and value, set before the handlers exist.
  for (BarraScorrimento* b : {hs1_, hsGruvo_}) {
    b->impostaIntervallo(0, 32767);
    b->impostaValore(0);
  }
  hs1_->alCambio = [this] { hs1_Change(); };
  // This handler also serves the list window, which moves the reference side by setting this bar's
  // value.
  hsGruvo_->alCambio = [this] { HsGruvo_Change(); };

  // The hint line stands on the bottom edge of the window (placed as the area takes its size).
  label5_ = etichetta(area_, QStringLiteral("Label5"), QRect(), true);
  label5_->setAlignment(Qt::AlignCenter);
  QFont grassetto = label5_->font();
  grassetto.setPointSize(12);
  grassetto.setBold(true);
  label5_->setFont(grassetto);

  list2_ = new QListWidget(area_);
  list2_->setObjectName(QStringLiteral("List2"));
  list2_->setAccessibleName(QStringLiteral("List2"));
  // The checks fill it in their own order (the program's text comparison, case aside).
  list2_->setToolTip(QStringLiteral("Click con il mouse per chiudere"));
  // The constructor gives the window an outer height of the same 5820 twips, so the list stays out
  // of sight even while it is shown. A taller window needs a larger value here too.
  list2_->setGeometry(0, daTwips(5820) + 40, 300, 100);  // below the visible area
  connect(list2_, &QListWidget::itemClicked, list2_, [this] { list2_->hide(); });

  collegaComandi();
  collegaControlli();
  collegaOrdina();
  collegaStrumenti();
  impostaSuggerimenti();
}

// Works from the area's present height, so it has to run again whenever that changes. In an area
// 350 high the line takes 324 to 348 and leaves 2 pixels below it.
void ModDescr::posizionaSuggerimento() {
  label5_->setGeometry(0, area_->height() - kAltezzaSuggerimento - 2, area_->width(),
                       kAltezzaSuggerimento);
}

void ModDescr::collegaComandi() {
  // Command14 is missing because its handler needs the box index; it is connected where the
  // buttons are made.
  const std::pair<const char*, void (ModDescr::*)()> comandi[] = {
      {"Command1", &ModDescr::Command1_Click},   {"Command2", &ModDescr::Command2_Click},
      {"Command3", &ModDescr::Command3_Click},   {"Command4", &ModDescr::Command4_Click},
      {"Command5", &ModDescr::Command5_Click},   {"Command6", &ModDescr::Command6_Click},
      {"Command7", &ModDescr::Command7_Click},   {"Command8", &ModDescr::Command8_Click},
      {"Command9", &ModDescr::Command9_Click},   {"Command10", &ModDescr::Command10_Click},
      {"Command11", &ModDescr::Command11_Click}, {"Command12", &ModDescr::Command12_Click},
      {"Command13", &ModDescr::Command13_Click}, {"Command16", &ModDescr::Command16_Click},
  };
  for (const auto& [nome, gestore] : comandi) {
    // The name is checked only at run time: a misspelt one gives a null pointer, and the
    // connection fails with no more than a Qt warning, leaving the button dead.
    auto* p = area_->findChild<QPushButton*>(QString::fromLatin1(nome));
    // `g = gestore` makes a copy, as C++17 does not let a lambda capture a structured binding
    // directly.
    connect(p, &QPushButton::clicked, this, [this, g = gestore] { (this->*g)(); });
  }
}

void ModDescr::impostaSuggerimenti() {
  const auto c = [this](const char* n) -> QObject* {
    return area_->findChild<QPushButton*>(QString::fromLatin1(n));
  };
  // Text1(2) and Text2(2) show a Latin name and are handled in `suggerimento`.
  suggerimenti_ = {
      {c("Command1"), QStringLiteral("Chiude questa finestra")},
      {c("Command2"), QStringLiteral("Aggiunge la nuova voce dalla lista del commissionario")},
      {c("Command3"), QStringLiteral("Modifica la voce dalla lista del commissionario")},
      {c("Command4"),
       QStringLiteral("Pulisce i campi dalla voce corrente nella lista del commissionario")},
      {c("Command5"), QStringLiteral("Elimina la voce dalla lista del commissionario")},
      {c("Command6"), QStringLiteral("Copia dalla lista di Gruvo alla lista del commissionario")},
      {c("Command7"), QStringLiteral("Mostra tutta la lista di Gruvo")},
      {c("Command8"), QStringLiteral(" ")},
      {c("Command9"), QStringLiteral(" ")},
      {c("Command10"), QStringLiteral(" ")},
      {c("Command11"), QStringLiteral(" ")},
      {c("Command12"), QStringLiteral(" ")},
      {c("Command13"), QStringLiteral(" ")},
      {Text1(0), QStringLiteral("doppio click per cambiare")},
      {Text1(1), QStringLiteral("questo nome può essere personalizzato")},
      {Text1(2), QString()},
      {Text1(3), QStringLiteral("doppio click per cambiare")},
      {Text1(4), QStringLiteral("Il vecchio codice di mercato oppure un codice di fantasia")},
      {Text1(5), QStringLiteral("Questo deve essere copiato dalla lista ufficiale")},
      {Text1(6), QStringLiteral("non strettamente necessario -> un numro di fantasia")},
      {Text1(7), QStringLiteral("Doppio Click per selezionare lo stesso codice nella lista di "
                                "riferimento (a destra)")},
  };
  // The reference boxes are entered without a text of their own. Being in the table is what turns
  // mouse tracking on for them in the loop below.
  for (QLineEdit* t : text2_) suggerimenti_.insert(t, QString());

  // One filter for the whole window: keys (the window sees them first), double clicks, hints.
  setMouseTracking(true);
  // Tracking is not inherited by child widgets, so the window, the area and each hinted control
  // need it separately. Without it Qt sends mouse moves only while a button is held down, and
  // hovering would go unnoticed.
  area_->setMouseTracking(true);
  installEventFilter(this);
  area_->installEventFilter(this);
  // The search goes through all levels, so inner parts such as a list's viewport are filtered too.
  // A widget added after this call gets neither filter nor tracking.
  for (QWidget* w : area_->findChildren<QWidget*>()) {
    w->installEventFilter(this);
    if (suggerimenti_.contains(w)) w->setMouseTracking(true);
  }
}

// With the rows in `kRigaDelBox` the boxes are visited as 0, 1, 2, 7, 5, 3, 6, 4. Following the
// index instead would make the focus jump up and down the column.
void ModDescr::ordineTabulazione() {
  // Row by row, the agent column first, then the reference column.
  const std::array<int, 8> perRiga = caselle_->perRiga();
  QWidget* prima = nullptr;
  // Links each widget to the last one accepted. One that does not take the focus by Tab is passed
  // over without breaking the chain, because `prima` then stays as it is; the first one accepted
  // has nothing before it to link to.
  const auto segue = [&prima](QWidget* w) {
    if (w->focusPolicy() & Qt::TabFocus) {
      if (prima) QWidget::setTabOrder(prima, w);
      prima = w;
    }
  };
  // Each column ends on its scroll bar.
  for (int i : perRiga) segue(Text1(i));
  segue(hs1_->widget());
  // `prima` still holds the last widget accepted on the left, so Tab goes on from there to the top
  // reference box.
  for (int i : perRiga) segue(Text2(i));
  segue(hsGruvo_->widget());
}
