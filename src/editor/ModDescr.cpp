#include "editor/ModDescr.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "browser/Descrizioni.h"
#include "editor/ModDescrLista.h"
#include "editor/testi_editor.h"
#include "platform/confronto_testo.h"
#include "platform/controlli.h"
#include "platform/dialoghi.h"
#include "platform/fine_programma.h"
#include "platform/finestra_utili.h"
#include "start/Inizio.h"
#include "store/ambiente.h"
#include "store/lista_file.h"
#include "store/percorsi.h"
#include "store/programma.h"

namespace {
using Icona = Dialoghi::Icona;
using Pulsanti = Dialoghi::Pulsanti;

// Layout, in pixels of the area under the menu bar. A control that carries a text is at least
// as wide as that text needs in the window's font, so no caption is cut off.
constexpr int kRigaY = 24;
constexpr int kPassoRiga = 30;
constexpr int kAltezzaBox = 22;
constexpr int kSpazio = 4;
constexpr int kCopiaX = daTwips(7800);
constexpr int kFineAgenti = kCopiaX - kSpazio;
constexpr int kTrovaGruvoX = 822;
constexpr int kFineGruvo = 877;
constexpr int kAltezzaPulsante = 25;
constexpr int kAltezzaSuggerimento = 24;

// Row of the layout (0 at the top) for each box index: IVA, description, Latin, ALFA,
// invoice name, family, numeric code, old market code.
constexpr std::array<int, 8> kRigaDelBox = {0, 1, 2, 5, 7, 4, 6, 3};

const std::array<QString, 8> kDidascalie = {QStringLiteral("Aliquota IVA"),
                                            QStringLiteral("Descrizione Personalizzata"),
                                            QStringLiteral("Nome Latino"),
                                            QStringLiteral("Famiglia"),
                                            QStringLiteral("Vecchio Codice Mercato "),
                                            QStringLiteral("Nome in fattura"),
                                            QStringLiteral("Codice numerico"),
                                            QStringLiteral("Codice ALFA")};

int yRiga(int riga) { return kRigaY + riga * kPassoRiga; }

QPushButton* pulsante(QWidget* padre, const QString& nome, const QString& testo, QRect posto) {
  auto* p = new QPushButton(testo, padre);
  p->setObjectName(nome);
  p->setGeometry(posto);
  p->setAutoDefault(false);
  return p;
}

// The width a button needs for its text: the text, the style's margin and its frame.
int perTesto(const QWidget* padre, QString testo) {
  testo.remove(u'&');  // the mnemonic marks are not drawn
  const QStyle* stile = padre->style();
  return padre->fontMetrics().horizontalAdvance(testo) +
         stile->pixelMetric(QStyle::PM_ButtonMargin, nullptr, padre) +
         2 * stile->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, padre);
}

int perTesto(const QWidget* padre, const QString& testo, int progetto) {
  return std::max(progetto, perTesto(padre, testo));
}

// Buttons side by side filling [da, a): equal widths, except where a text needs more.
void inFila(const std::vector<QPushButton*>& pulsanti, int da, int a, int y) {
  const int n = static_cast<int>(pulsanti.size());
  const int libero = a - da - (n - 1) * kSpazio;
  std::vector<int> larghezze(pulsanti.size(), 0);
  // Those that need more than an equal share take it; the others share what is left.
  int restanti = n, spazio = libero;
  for (bool cambiato = true; cambiato;) {
    cambiato = false;
    for (std::size_t k = 0; k < pulsanti.size(); ++k) {
      if (larghezze[k] != 0) continue;
      const int serve = perTesto(pulsanti[k], pulsanti[k]->text());
      if (restanti > 0 && serve > spazio / restanti) {
        larghezze[k] = serve;
        spazio -= serve;
        --restanti;
        cambiato = true;
      }
    }
  }
  int x = da;
  for (std::size_t k = 0; k < pulsanti.size(); ++k) {
    const bool ultimo = k + 1 == pulsanti.size();
    const int w = ultimo ? a - x : larghezze[k] != 0 ? larghezze[k] : spazio / restanti;
    pulsanti[k]->setGeometry(x, y, w, kAltezzaPulsante);
    x += w + kSpazio;
  }
}

QLabel* etichetta(QWidget* padre, const QString& nome, QRect posto, bool cambia) {
  auto* l = new QLabel(padre);
  l->setObjectName(nome);
  l->setGeometry(posto);
  if (cambia) l->setAccessibleDescription(nome);
  return l;
}

void metti(QLineEdit* box, const QString& testo) {
  if (box->text() != testo) box->setText(testo);
  // The text shows from its start, as a fresh box does.
  box->setCursorPosition(0);
}

void metti(QLabel* etichetta, const QString& testo) {
  if (etichetta->text() != testo) etichetta->setText(testo);
}

// Changes a bar without running its change handler.
template <class F>
void senzaGestore(BarraScorrimento& barra, F cambia) {
  auto gestore = std::move(barra.alCambio);
  barra.alCambio = nullptr;
  cambia();
  barra.alCambio = std::move(gestore);
}

// The designer's range and value, as a bar stands when the window loads.
void statoIniziale(BarraScorrimento& barra) {
  senzaGestore(barra, [&barra] {
    barra.impostaIntervallo(0, 32767);
    barra.impostaValore(0);
  });
}
}  // namespace

ModDescr::ModDescr(Ambiente& amb) : amb_(amb) {
  setObjectName(QStringLiteral("ModDescr"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  costruisciControlli();
  resize(daTwips(13305), daTwips(5820));
}

ModDescr::~ModDescr() = default;

BarraScorrimento& ModDescr::hs1() { return *hs1_; }
BarraScorrimento& ModDescr::HsGruvo() { return *hsGruvo_; }

void ModDescr::costruisciControlli() {
  auto* disposizione = new QVBoxLayout(this);
  disposizione->setContentsMargins(0, 0, 0, 0);
  disposizione->setSpacing(0);
  auto* barra = new QMenuBar(this);
  barra->setObjectName(QStringLiteral("BarraMenu"));
  barra->setNativeMenuBar(false);
  costruisciMenu(barra);
  disposizione->setMenuBar(barra);
  area_ = new QWidget(this);
  area_->setObjectName(QStringLiteral("Area"));
  disposizione->addWidget(area_);

  // Columns from the left: "Correggi Tutto", captions, agent boxes, "<<", reference boxes.
  const int didascaliaX = 2 + perTesto(area_, QStringLiteral("Correggi Tutto"), 84) + kSpazio;
  int larghezzaDidascalie = 0;
  for (const QString& d : kDidascalie)
    larghezzaDidascalie = std::max(larghezzaDidascalie, area_->fontMetrics().horizontalAdvance(d));
  const int agenteX = didascaliaX + larghezzaDidascalie + kSpazio;
  const int successivoX = kFineAgenti - perTesto(area_, QStringLiteral("Successivo"), 70);
  const int trovaX = successivoX - 2 - perTesto(area_, QStringLiteral("Trova"), 40);
  const int larghezzaCopia = perTesto(area_, QStringLiteral("<<"), 26);
  const int gruvoX = kCopiaX + larghezzaCopia + kSpazio;

  for (int i = 0; i < 8; ++i) {
    const int riga = kRigaDelBox[static_cast<std::size_t>(i)];
    const bool conTrova = riga == 2 || riga == 3;  // Latin and ALFA rows
    const bool conTrovaGruvo = riga >= 1 && riga <= 3;
    auto* l = etichetta(area_, QStringLiteral("Label1_%1").arg(i),
                        QRect(didascaliaX, yRiga(riga), larghezzaDidascalie, kAltezzaBox),
                        false);
    label1_[static_cast<std::size_t>(i)] = l;

    auto* t1 = new QLineEdit(area_);
    t1->setObjectName(QStringLiteral("Text1_%1").arg(i));
    t1->setAccessibleName(QStringLiteral("Text1(%1)").arg(i));
    t1->setGeometry(agenteX, yRiga(riga), (conTrova ? trovaX - 2 : kFineAgenti) - agenteX,
                    kAltezzaBox);
    text1_[static_cast<std::size_t>(i)] = t1;

    auto* t2 = new QLineEdit(area_);
    t2->setObjectName(QStringLiteral("Text2_%1").arg(i));
    t2->setAccessibleName(QStringLiteral("Text2(%1)").arg(i));
    t2->setGeometry(gruvoX, yRiga(riga), (conTrovaGruvo ? kTrovaGruvoX - 4 : kFineGruvo) - gruvoX,
                    kAltezzaBox);
    text2_[static_cast<std::size_t>(i)] = t2;

    auto* c = pulsante(area_, QStringLiteral("Command14_%1").arg(i), QStringLiteral("<<"),
                       QRect(kCopiaX, yRiga(riga), larghezzaCopia, kAltezzaBox));
    command14_[static_cast<std::size_t>(i)] = c;
    connect(c, &QPushButton::clicked, this, [this, i] { Command14_Click(i); });

    // A TAB, CR or LF typed or pasted would split the record in the file.
    ProteggiCasella(t1);
    ProteggiCasella(t2);
  }

  label2_ = etichetta(area_, QStringLiteral("Label2"), QRect(4, 2, 80, 18), true);
  label3_ = etichetta(area_, QStringLiteral("Label3"),
                      QRect(didascaliaX, 2, kFineAgenti - didascaliaX, 18), true);
  label3_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label6_ = etichetta(area_, QStringLiteral("Label6"), QRect(gruvoX, 2, kFineGruvo - gruvoX, 18),
                      false);
  label6_->setText(QStringLiteral("Lista Gruvo rev.10 (riferimento)"));
  const int yFine = yRiga(8);
  label4_ = etichetta(area_, QStringLiteral("Label4"),
                      QRect(didascaliaX, yFine, kFineAgenti - didascaliaX, 18), true);
  label4_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Placed by the load level with Label4.
  label7_ = etichetta(area_, QStringLiteral("Label7"), QRect(gruvoX, yFine + 4, 120, 18), true);

  const int yPulsanti = yFine + 22;
  auto* c5 = pulsante(area_, QStringLiteral("Command5"), QStringLiteral("&Elimina"), QRect());
  auto* c2 = pulsante(area_, QStringLiteral("Command2"), QStringLiteral("Aggiugi &Nuovo"), QRect());
  auto* c3 = pulsante(area_, QStringLiteral("Command3"), QStringLiteral("&Modifica"), QRect());
  auto* c4 = pulsante(area_, QStringLiteral("Command4"), QStringLiteral("&Pulisci"), QRect());
  auto* c1 = pulsante(area_, QStringLiteral("Command1"), QStringLiteral("&Chiudi"), QRect());
  inFila({c5, c2, c3, c4, c1}, didascaliaX, kFineAgenti, yPulsanti);
  const QString copia = QStringLiteral("<= Copia");
  const int larghezzaC6 = perTesto(area_, copia, 90);
  auto* c6 = pulsante(area_, QStringLiteral("Command6"), copia,
                      QRect(gruvoX, yPulsanti, larghezzaC6, kAltezzaPulsante));
  const QString completa = QStringLiteral("Lista Completa");
  auto* c7 = pulsante(area_, QStringLiteral("Command7"), completa,
                      QRect(gruvoX + larghezzaC6 + kSpazio, yPulsanti,
                            perTesto(area_, completa, 100), kAltezzaPulsante));
  auto* c15 = pulsante(area_, QStringLiteral("Command15"), QStringLiteral("Correggi Tutto"),
                       QRect(2, yRiga(3), didascaliaX - kSpazio - 2, 2 * kPassoRiga + kAltezzaBox));
  (void)c15;  // its action comes with the automatic fixes

  const int yRigaAlfa = yRiga(3);
  const int yRigaLatino = yRiga(2);
  auto* c8 = pulsante(area_, QStringLiteral("Command8"), QStringLiteral("Trova"),
                      QRect(trovaX, yRigaAlfa, successivoX - 2 - trovaX, kAltezzaBox));
  auto* c13 = pulsante(area_, QStringLiteral("Command13"), QStringLiteral("Successivo"),
                       QRect(successivoX, yRigaAlfa, kFineAgenti - successivoX, kAltezzaBox));
  auto* c9 = pulsante(area_, QStringLiteral("Command9"), QStringLiteral("Trova"),
                      QRect(trovaX, yRigaLatino, successivoX - 2 - trovaX, kAltezzaBox));
  auto* c12 = pulsante(area_, QStringLiteral("Command12"), QStringLiteral("Successivo"),
                       QRect(successivoX, yRigaLatino, kFineAgenti - successivoX, kAltezzaBox));
  const QRect trovaGruvo(kTrovaGruvoX, 0, kFineGruvo - kTrovaGruvoX, kAltezzaBox);
  auto* c16 = pulsante(area_, QStringLiteral("Command16"), QStringLiteral("Trova"),
                       trovaGruvo.translated(0, yRiga(1)));
  auto* c11 = pulsante(area_, QStringLiteral("Command11"), QStringLiteral("Trova"),
                       trovaGruvo.translated(0, yRigaLatino));
  auto* c10 = pulsante(area_, QStringLiteral("Command10"), QStringLiteral("Trova"),
                       trovaGruvo.translated(0, yRigaAlfa));

  const int yBarre = yPulsanti + 30;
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
  statoIniziale(*hs1_);
  statoIniziale(*hsGruvo_);
  hs1_->alCambio = [this] { hs1_Change(); };
  hsGruvo_->alCambio = [this] { HsGruvo_Change(); };

  // The hint line stands on the bottom edge of the window, whose height is fixed.
  const int altezzaArea = daTwips(5820) - barra->heightForWidth(daTwips(13305));
  label5_ = etichetta(area_, QStringLiteral("Label5"),
                      QRect(0, altezzaArea - kAltezzaSuggerimento - 2, daTwips(13305),
                            kAltezzaSuggerimento),
                      true);
  label5_->setAlignment(Qt::AlignCenter);
  QFont grassetto = label5_->font();
  grassetto.setPointSize(12);
  grassetto.setBold(true);
  label5_->setFont(grassetto);

  list2_ = new QListWidget(area_);
  list2_->setObjectName(QStringLiteral("List2"));
  list2_->setAccessibleName(QStringLiteral("List2"));
  list2_->setSortingEnabled(true);
  list2_->setToolTip(QStringLiteral("Click con il mouse per chiudere"));
  list2_->setGeometry(0, daTwips(5820) + 40, 300, 100);  // below the visible area
  connect(list2_, &QListWidget::itemClicked, list2_, [this] { list2_->hide(); });

  connect(c1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(c2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(c3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(c4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(c5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  connect(c6, &QPushButton::clicked, this, [this] { Command6_Click(); });
  connect(c7, &QPushButton::clicked, this, [this] { Command7_Click(); });
  connect(c8, &QPushButton::clicked, this, [this] { Command8_Click(); });
  connect(c9, &QPushButton::clicked, this, [this] { Command9_Click(); });
  connect(c10, &QPushButton::clicked, this, [this] { Command10_Click(); });
  connect(c11, &QPushButton::clicked, this, [this] { Command11_Click(); });
  connect(c12, &QPushButton::clicked, this, [this] { Command12_Click(); });
  connect(c13, &QPushButton::clicked, this, [this] { Command13_Click(); });
  connect(c16, &QPushButton::clicked, this, [this] { Command16_Click(); });

  // Hints; Text1(2) and Text2(2) show a Latin name and are handled in `suggerimento`.
  suggerimenti_ = {
      {c1, QStringLiteral("Chiude questa finestra")},
      {c2, QStringLiteral("Aggiunge la nuova voce dalla lista del commissionario")},
      {c3, QStringLiteral("Modifica la voce dalla lista del commissionario")},
      {c4, QStringLiteral("Pulisce i campi dalla voce corrente nella lista del commissionario")},
      {c5, QStringLiteral("Elimina la voce dalla lista del commissionario")},
      {c6, QStringLiteral("Copia dalla lista di Gruvo alla lista del commissionario")},
      {c7, QStringLiteral("Mostra tutta la lista di Gruvo")},
      {c8, QStringLiteral(" ")},
      {c9, QStringLiteral(" ")},
      {c10, QStringLiteral(" ")},
      {c11, QStringLiteral(" ")},
      {c12, QStringLiteral(" ")},
      {c13, QStringLiteral(" ")},
      {text1_[0], QStringLiteral("doppio click per cambiare")},
      {text1_[1], QStringLiteral("questo nome può essere personalizzato")},
      {text1_[2], QString()},
      {text1_[3], QStringLiteral("doppio click per cambiare")},
      {text1_[4], QStringLiteral("Il vecchio codice di mercato oppure un codice di fantasia")},
      {text1_[5], QStringLiteral("Questo deve essere copiato dalla lista ufficiale")},
      {text1_[6], QStringLiteral("non strettamente necessario -> un numro di fantasia")},
      {text1_[7], QStringLiteral("Doppio Click per selezionare lo stesso codice nella lista di "
                                 "riferimento (a destra)")},
  };
  for (QLineEdit* t : text2_) suggerimenti_.insert(t, QString());

  // One filter for the whole window: keys (the window sees them first), double clicks, hints.
  setMouseTracking(true);
  area_->setMouseTracking(true);
  installEventFilter(this);
  area_->installEventFilter(this);
  for (QWidget* w : area_->findChildren<QWidget*>()) {
    w->installEventFilter(this);
    if (suggerimenti_.contains(w)) w->setMouseTracking(true);
  }
}

void ModDescr::costruisciMenu(QMenuBar* barra) {
  // Their actions come with the reports, fixes, sorts and code replacement.
  struct Voce {
    const char* nome;
    const char* testo;
  };
  auto menu = [barra](const char* nome, const char* testo, std::initializer_list<Voce> voci) {
    QMenu* m = barra->addMenu(QString::fromUtf8(testo));
    m->setObjectName(QString::fromUtf8(nome));
    m->menuAction()->setObjectName(QString::fromUtf8(nome));
    for (const Voce& v : voci) {
      if (!v.nome) {
        m->addSeparator();
        continue;
      }
      QAction* a = m->addAction(QString::fromUtf8(v.testo));
      a->setObjectName(QString::fromUtf8(v.nome));
    }
  };
  menu("MenuControlli", "Controlli",
       {{"MenuLatiniDiversi", "Stesso ALFA con Latini Diversi (Commissionario)"},
        {"MenuALFADiversi", "Stesso Latino con ALFA Diversi  (Cpmmissionario)"},
        {nullptr, nullptr},
        {"MenuLatiniUnici", "Alfa e Latino diversi (non fatturabili)"}});
  menu("MenuStrumenti", "Strumenti",
       {{"MenuSNF", "Sistema_Nomi_In_Fattura  e spp (Obbligatorio)"},
        {nullptr, nullptr},
        {"MenuSistema", "Sistema_Codici_ALFA"},
        {"MenuSL", "Sistema_Latini"},
        {nullptr, nullptr},
        {"MenuFaiTutto", "Fai Tutto"}});
  menu("MenuOrdina", "Ordina",
       {{"MenuOrdinaAlfa", "ALFA"},
        {"MenuOrdinaLatino", "Latino"},
        {"MenuOrdinaPersonalizzato", "Nome Personalizzato"},
        {"MenuNIF", "Nome in Fattura"}});
  menu("MenuOrdinaG", "OrdinaGruvo",
       {{"MenuOG", "Alfa"}, {"MenuOGLAT", "Latino"}, {"MenuOGNF", "Nome in Fattura"}});
  QAction* sostituisci = barra->addAction(QStringLiteral("Trova_e_sostituisci"));
  sostituisci->setObjectName(QStringLiteral("MenuT_S"));
  menu("MenuHelp", "?", {{"MenuAiuto", "Aiuto"}});
}

// ---------------------------------------------------------------------------------------------
// Load, displays, scroll bars

void ModDescr::Form_Load() {
  Programma& prog = amb_.prog;
  for (int i = 0; i < 8; ++i) {
    const QRect box1 = Text1(i)->geometry();
    QRect box2 = Text2(i)->geometry();
    box2.moveTop(box1.top());
    Text2(i)->setGeometry(box2);
    QPushButton* copia = command14_[static_cast<std::size_t>(i)];
    copia->setGeometry(daTwips(7800), box2.top(), copia->width(), box2.height());
  }
  label7_->move(label7_->x(), label4_->y());
  findChild<QPushButton*>(QStringLiteral("Command6"))
      ->setToolTip(QStringLiteral("Copia dalla lista Gruvo alla lista del commisionario"));
  for (int i = 1; i < 8; ++i) Text2(i)->move(Text2(0)->x(), Text2(i)->y());
  for (QLineEdit* t : text2_) t->clear();
  label5_->clear();
  label5_->setAutoFillBackground(true);
  label5_->setBackgroundRole(QPalette::Window);

  setFixedSize(width(), daTwips(5820));
  CentraForm(this);

  int riga = amb_.finestre.prendi<Descrizioni>().ListaDescr().indice();
  if (riga < 0) riga = 0;

  // The counter: white text on the window's own background, drawn by the label itself.
  QPalette bianco = label2_->palette();
  bianco.setColor(QPalette::WindowText, Qt::white);
  bianco.setColor(QPalette::Window, palette().color(QPalette::Window));
  label2_->setPalette(bianco);
  label2_->setAutoFillBackground(true);

  // Each load starts from the designer's bars, so that their first moves run the handlers
  // (and load the pick list) as they do the first time.
  statoIniziale(*hs1_);
  statoIniziale(*hsGruvo_);
  const int n = prog.ListaCommissionario.conta();
  hs1_->impostaPassi(1, 10);
  // Raising the minimum to 1 moves no record: only the value 2 runs the handlers.
  if (n > 0) {
    senzaGestore(*hs1_, [this] { aggiornaMassimoHs1(); });
    hs1_->impostaValore(2);
  } else {
    mostraListaVuota();
  }
  hsGruvo_->impostaPassi(1, 10);
  senzaGestore(*hsGruvo_, [&] { hsGruvo_->impostaIntervallo(1, prog.ListaGruvo.conta()); });
  hsGruvo_->impostaValore(2);

  setWindowTitle(QStringLiteral("Aggiungi/Modifica Descrizioni delle Specie"));
  for (int i = 0; i < 8; ++i) label1_[static_cast<std::size_t>(i)]->setText(kDidascalie[i]);

  Text1(0)->setFocusPolicy(Qt::ClickFocus);
  Text1(3)->setFocusPolicy(Qt::ClickFocus);

  if (n > 0) {
    const bool cambia = hs1_->valore() != riga + 1;
    hs1_->impostaValore(riga + 1);
    // Already on the record (record 2, or a single record): the load still ends showing it
    // beside its own reference record, not beside the one the earlier steps left there.
    if (!cambia) hs1_Change();
  }

  setFixedSize(daTwips(13305), height());
  amb_.finestre.prendi<ModDescrLista>().mostra();
}

void ModDescr::mostraListaVuota() {
  // No record to show: the range is only parked, without running the change handler.
  senzaGestore(*hs1_, [this] { hs1_->impostaIntervallo(1, 1); });
  hs1_->widget()->setEnabled(false);
  listaVuota_ = true;
  for (QLineEdit* t : text1_) t->clear();
  label2_->setText(QStringLiteral("0/0"));
  label3_->clear();
  label4_->clear();
}

void ModDescr::MostraVoce() {
  const ListaSpecie& lista = amb_.prog.ListaCommissionario;
  const int v = hs1_->valore();
  mostraTesto(label3_, lista.valido(v - 1)
                           ? QStringLiteral("Precedente:  ") + lista.campo(CodiceALFA, v - 1) +
                                 QStringLiteral(" ") + lista.campo(DescrizionePersonalizzata, v - 1)
                           : QString());
  if (const Voce* voce = lista.voce(v))
    for (int i = 0; i < 8; ++i) mostraTesto(Text1(i), (*voce)[i + 1]);
  mostraTesto(label4_, lista.valido(v + 1)
                           ? QStringLiteral("Successivo:  ") + lista.campo(CodiceALFA, v + 1) +
                                 QStringLiteral(" ") + lista.campo(DescrizionePersonalizzata, v + 1)
                           : QString());
}

void ModDescr::MostraVoceGruvo() { copiaGruvo(hsGruvo_->valore()); }

void ModDescr::copiaGruvo(int record) {
  if (const Voce* voce = amb_.prog.ListaGruvo.voce(record))
    for (int i = 0; i < 8; ++i) mostraTesto(Text2(i), (*voce)[i + 1]);
}

void ModDescr::hs1_Change() {
  mostraTesto(
      label2_,
      QStringLiteral("%1/%2").arg(hs1_->valore()).arg(amb_.prog.ListaCommissionario.conta()));
  MostraVoce();
  Text1_DblClick(7);
}

void ModDescr::HsGruvo_Change() {
  Programma& prog = amb_.prog;
  const int w = hsGruvo_->valore();
  mostraTesto(label7_, QStringLiteral("%1/%2").arg(w).arg(prog.ListaGruvo.conta()));
  MostraVoceGruvo();
  // Asking the pick list whether it is visible loads it, hidden, when it is not loaded.
  ModDescrLista& lista = amb_.finestre.prendi<ModDescrLista>();
  if (lista.isVisible()) {
    if (differito_) {
      // Its click only writes its own code label: once, with the last line, gives the same.
      sincroPendente_ = true;
    } else {
      prog.SincroLista = true;
      lista.List1().impostaIndice(w - 1);
    }
  }
  prog.SincroLista = false;
}

void ModDescr::aggiornaMassimoHs1() {
  const int n = amb_.prog.ListaCommissionario.conta();
  if (n == 0) {
    mostraListaVuota();
    return;
  }
  hs1_->widget()->setEnabled(true);
  listaVuota_ = false;
  hs1_->impostaIntervallo(1, n);
}

void ModDescr::MostraVoceCorrente() {
  const int prima = hs1_->valore();
  const bool eraVuota = listaVuota_;
  aggiornaMassimoHs1();
  if (amb_.prog.ListaCommissionario.conta() == 0) return;
  if (eraVuota) {
    hs1_Change();
    return;
  }
  // A value brought down by the new maximum has already been shown by its change handler.
  if (hs1_->valore() != prima) return;
  MostraVoce();
  Text1_DblClick(7);
}

void ModDescr::ricaricaLista() {
  CaricaLista(amb_.prog, amb_.dialoghi, amb_.fine, amb_.finestre.seCaricata<Descrizioni>());
}

// ---------------------------------------------------------------------------------------------
// Record commands

int ModDescr::ControllaCampi() {
  static const std::array<const char*, 8> messaggi = {
      "manca IVA", "manca DESCRIZIONE", "manca Nome latino", nullptr, "manca CODICE", nullptr,
      nullptr,     "manca codice ALFA"};
  int risultato = 0;
  for (int i = 0; i < 8; ++i) {
    const QString t = SenzaBlanchi(SenzaSeparatori(Text1(i)->text()));
    if (t != Text1(i)->text()) Text1(i)->setText(t);
    if (!t.isEmpty()) continue;
    if (const char* m = messaggi[static_cast<std::size_t>(i)]) {
      amb_.dialoghi.messaggio(QString::fromUtf8(m), Icona::Esclamazione, Pulsanti::Ok);
      return 1;
    }
    risultato = 1;
  }
  return risultato;
}

void ModDescr::Command2_Click() {
  Programma& prog = amb_.prog;
  const int v = hs1_->valore();
  if (ControllaCampi() == 1) {
    amb_.dialoghi.messaggio(QStringLiteral("Dati incompleti..."), Icona::Esclamazione,
                            Pulsanti::Ok);
    return;
  }
  QStringList campi;
  for (QLineEdit* t : text1_) campi.append(t->text());
  if (!AggiungiRigaLista(prog.FileListaCommissionario, campi, prog.SepCampi)) {
    // What was typed stays in the boxes; nothing was written, so nothing is read back.
    AvvisaScritturaFallita(amb_.dialoghi, prog.FileListaCommissionario);
    return;
  }
  const bool eraVuota = listaVuota_;
  ricaricaLista();
  if (amb_.fine.richiesta()) return;
  if (eraVuota) {
    // The first record of an empty list: shown with its count, as nothing else would show it.
    aggiornaMassimoHs1();
    if (prog.ListaCommissionario.conta() > 0) hs1_Change();
    return;
  }
  MostraVoce();
  aggiornaMassimoHs1();
  if (v < hs1_->massimo())
    hs1_->impostaValore(v);
  else
    hs1_->impostaValore(1);
}

void ModDescr::Command3_Click() {
  Programma& prog = amb_.prog;
  if (prog.ListaCommissionario.conta() == 0) return;
  if (ControllaCampi() == 1) {
    amb_.dialoghi.messaggio(QStringLiteral("Dati incompleti..."), Icona::Esclamazione,
                            Pulsanti::Ok);
    return;
  }
  const int v = hs1_->valore();
  Voce* voce = prog.ListaCommissionario.modificaVoce(v);
  if (!voce) return;
  (*voce)[AliquotaIVA] = FormatoAliquota(Text1(0)->text(), prog.SepDecimale);
  for (int i = 1; i < 8; ++i) (*voce)[i + 1] = Text1(i)->text();
  ScriviLista(prog, amb_.dialoghi);  // a failed save is told there; the read-back restores
  ricaricaLista();
  if (amb_.fine.richiesta()) return;
  aggiornaMassimoHs1();
  if (prog.ListaCommissionario.conta() == 0) return;
  MostraVoce();
  hs1_->impostaValore(v + 1);
}

void ModDescr::Command5_Click() {
  Programma& prog = amb_.prog;
  if (prog.ListaCommissionario.conta() == 0) return;
  AbilitaForm(this, false);
  ElaboraEventi();
  const int v = hs1_->valore();
  prog.ListaCommissionario.impostaCampo(AliquotaIVA, v, QString());
  ScriviLista(prog, amb_.dialoghi);
  ricaricaLista();
  if (!amb_.fine.richiesta()) {
    aggiornaMassimoHs1();
    if (prog.ListaCommissionario.conta() > 0) {
      hs1_->impostaValore(v);
      MostraVoce();
      Text1_DblClick(7);
    }
  }
  AbilitaForm(this, true);
}

void ModDescr::Command4_Click() {
  for (QLineEdit* t : text1_) t->clear();
}

void ModDescr::Command6_Click() {
  for (int i : {2, 3, 5, 7}) Text1(i)->setText(Text2(i)->text());
}

void ModDescr::Command14_Click(int i) {
  if (i >= 0 && i < 8) Text1(i)->setText(Text2(i)->text());
}

void ModDescr::Command7_Click() { amb_.finestre.prendi<ModDescrLista>().mostra(); }

void ModDescr::Command1_Click() { scarica(); }

// ---------------------------------------------------------------------------------------------
// Closing

void ModDescr::Form_Unload(bool& annulla) {
  (void)annulla;  // the editor never refuses to close
  if (Descrizioni* d = amb_.finestre.seCaricata<Descrizioni>()) d->scarica();
  amb_.finestre.prendi<Inizio>().mostra();
  if (Descrizioni* d = amb_.finestre.seCaricata<Descrizioni>()) d->scarica();
  if (ModDescrLista* l = amb_.finestre.seCaricata<ModDescrLista>()) l->scarica();
}

// ---------------------------------------------------------------------------------------------
// Searches

void ModDescr::nascondiElenco(bool nascondi) {
  Descrizioni* d = amb_.finestre.seCaricata<Descrizioni>();
  if (!d) return;
  d->ListaDescr().widget()->setVisible(!nascondi);
}

void ModDescr::sospendiDisegno(bool sospendi) {
  differito_ = sospendi;
  if (!sospendi) {
    // What the scan left shown reaches the controls once.
    for (auto it = ombra_.cbegin(); it != ombra_.cend(); ++it) {
      if (auto* box = qobject_cast<QLineEdit*>(it.key())) metti(box, it.value());
      if (auto* l = qobject_cast<QLabel*>(it.key())) metti(l, it.value());
    }
    ombra_.clear();
  }
  setUpdatesEnabled(!sospendi);
  ModDescrLista* lista = amb_.finestre.seCaricata<ModDescrLista>();
  if (lista) lista->setUpdatesEnabled(!sospendi);
  if (!sospendi && sincroPendente_) {
    sincroPendente_ = false;
    if (lista && lista->isVisible()) {
      amb_.prog.SincroLista = true;
      lista->List1().impostaIndice(hsGruvo_->valore() - 1);
      amb_.prog.SincroLista = false;
    }
  }
}

void ModDescr::mostraTesto(QWidget* controllo, const QString& testo) {
  if (differito_) {
    ombra_.insert(controllo, testo);
    return;
  }
  if (auto* box = qobject_cast<QLineEdit*>(controllo)) metti(box, testo);
  if (auto* l = qobject_cast<QLabel*>(controllo)) metti(l, testo);
}

QString ModDescr::mostrato(QLineEdit* box) const {
  const auto it = ombra_.constFind(box);
  return it != ombra_.cend() ? it.value() : box->text();
}

void ModDescr::cercaAgenti(const QString& cercato, bool daCapo, bool alfa) {
  // ALFA: the code in capitals, OK and Cancel, shown over the last record tried; Latin: the
  // text as typed, after going back to the record noted.
  const QString messaggio = (alfa ? cercato.toUpper() : cercato) + amb_.prog.ACapo +
                            (alfa ? QStringLiteral("non trovato") : QStringLiteral("non tovato"));
  const Pulsanti pulsanti = alfa ? Pulsanti::OkAnnulla : Pulsanti::Ok;
  const auto avvisa = [&] { amb_.dialoghi.messaggio(messaggio, Icona::Esclamazione, pulsanti); };
  if (amb_.prog.ListaCommissionario.conta() == 0) {
    avvisa();
    return;
  }
  QLineEdit* box = Text1(alfa ? 7 : 2);
  const auto prova = [&] {
    const QString t = mostrato(box);
    return alfa ? testo::uguali(t, cercato) : testo::contiene(t, cercato);
  };
  const int notato = hs1_->valore();
  nascondiElenco(true);
  ElaboraEventi();
  if (daCapo) hs1_->impostaValore(hs1_->minimo());
  const int n = amb_.prog.ListaCommissionario.conta();
  sospendiDisegno(true);
  bool trovato = false;
  for (int r = daCapo ? 1 : notato + 1; r <= n && !trovato; ++r) {
    hs1_->impostaValore(r);
    trovato = prova();
  }
  sospendiDisegno(false);
  if (!trovato) {
    if (alfa) {
      avvisa();
      // The ALFA "Successivo" stays on the last record tried.
      if (daCapo) hs1_->impostaValore(notato);
    } else {
      hs1_->impostaValore(notato);
      avvisa();
    }
  }
  nascondiElenco(false);
}

void ModDescr::Command8_Click() {
  const auto risposta = amb_.dialoghi.inputBox(QStringLiteral("Immettere il codice ALFA"),
                                               QStringLiteral("Cerca ALFA"), UltimoAlfaCercato);
  const QString cercato = SenzaBlanchi(risposta.value_or(QString()));
  if (cercato.isEmpty()) return;
  UltimoAlfaCercato = cercato;
  cercaAgenti(cercato, true, true);
}

void ModDescr::Command13_Click() {
  if (!UltimoAlfaCercato.isEmpty()) cercaAgenti(UltimoAlfaCercato, false, true);
}

void ModDescr::Command9_Click() {
  const auto risposta =
      amb_.dialoghi.inputBox(QStringLiteral("Immettere il Nome Latino"),
                             QStringLiteral("Cerca Nome Latino"), UltimoLatinoCercato);
  const QString cercato = SenzaBlanchi(risposta.value_or(QString()));
  if (cercato.isEmpty()) return;
  UltimoLatinoCercato = cercato;
  cercaAgenti(cercato, true, false);
}

void ModDescr::Command12_Click() {
  if (!UltimoLatinoCercato.isEmpty()) cercaAgenti(UltimoLatinoCercato, false, false);
}

void ModDescr::cercaGruvo(const QString& prompt, const QString& titolo, int campo) {
  const auto risposta = amb_.dialoghi.inputBox(prompt, titolo, QString());
  const QString cercato = SenzaBlanchi(risposta.value_or(QString()));
  if (cercato.isEmpty()) return;
  const bool alfa = campo == CodiceALFA;
  const ListaSpecie& gruvo = amb_.prog.ListaGruvo;
  for (int r = 1; r <= gruvo.conta(); ++r) {
    const QString valore = gruvo.campo(campo, r);
    // Names pass both ways; an empty name would pass for every text, so it never does.
    const bool passa = alfa ? testo::uguali(valore, cercato)
                            : !valore.isEmpty() && (testo::contiene(valore, cercato) ||
                                                    testo::contiene(cercato, valore));
    if (passa) {
      copiaGruvo(r);
      return;
    }
  }
  amb_.dialoghi.messaggio(
      (alfa ? cercato.toUpper() : cercato) + amb_.prog.ACapo + QStringLiteral("non trovato"),
      alfa ? Icona::Esclamazione : Icona::Nessuna, Pulsanti::Ok);
}

void ModDescr::Command10_Click() {
  cercaGruvo(QStringLiteral("Immettere il codice ALFA"), QStringLiteral("Cerca ALFA"), CodiceALFA);
}

void ModDescr::Command11_Click() {
  cercaGruvo(QStringLiteral("Immettere il Nome latino"), QStringLiteral("Cerca Nome Latino"),
             NomeLatino);
}

void ModDescr::Command16_Click() {
  cercaGruvo(QStringLiteral("Immettere il Nome"), QStringLiteral("Cerca Nome"),
             DescrizionePersonalizzata);
}

// ---------------------------------------------------------------------------------------------
// Look-ups and placeholders

void ModDescr::Text1_DblClick(int i) {
  Programma& prog = amb_.prog;
  if (prog.SincroLista) return;
  switch (i) {
    case 2: {
      metti(Text2(0), QStringLiteral("Assente"));
      for (int k = 1; k < 8; ++k) metti(Text2(k), QString());
      const QString latino = SenzaBlanchi(Text1(2)->text());
      const ListaSpecie& gruvo = prog.ListaGruvo;
      for (int r = 1; r <= gruvo.conta(); ++r)
        if (testo::uguali(gruvo.campo(NomeLatino, r), latino)) {
          copiaGruvo(r);
          break;
        }
      break;
    }
    case 3:
      Text1(3)->setText(FamigliaSeguente(Text1(3)->text()));
      break;
    case 4:
      Text1(4)->setText(QStringLiteral("AAAAA"));
      break;
    case 6:
      Text1(6)->setText(QStringLiteral("99999"));
      break;
    case 7: {
      const int r = PrimoGruvoConAlfa(prog, SenzaBlanchi(mostrato(Text1(7))));
      if (r == 0) {
        mostraTesto(Text2(0), QStringLiteral("Assente"));
        for (int k = 1; k < 8; ++k) mostraTesto(Text2(k), QString());
        break;
      }
      // The boxes end on the record found even when the pick list's load moved HsGruvo on.
      hsGruvo_->impostaValore(r);
      copiaGruvo(r);
      break;
    }
    default:
      break;
  }
}

void ModDescr::Text2_DblClick(int i) {
  if (i != 2) return;
  const ListaSpecie& lista = amb_.prog.ListaCommissionario;
  Text1(0)->setText(QStringLiteral("Assente"));
  for (int k = 1; k < 8; ++k) Text1(k)->clear();
  const QString latino = SenzaBlanchi(Text2(2)->text());
  for (int r = 1; r <= lista.conta(); ++r)
    if (testo::uguali(lista.campo(NomeLatino, r), latino)) {
      for (int k = 0; k < 8; ++k) metti(Text1(k), lista.campo(k + 1, r));
      // Fault mended: hs1 follows, so the record commands act on the record shown.
      hs1_->impostaValore(r);
      return;
    }
}

// ---------------------------------------------------------------------------------------------
// Keys, double clicks and hints

bool ModDescr::tastoAliquota(QKeyEvent* tasto) {
  const QString testoTasto = tasto->text();
  if (testoTasto.isEmpty()) return false;
  switch (tasto->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
      return false;
    default:
      break;
  }
  const QChar c = testoTasto.at(0);
  if (c >= u'0' && c <= u'9') return false;
  // Any other character becomes the decimal separator, once; where a second would go, the
  // box takes nothing (a TAB there would split the record in the file).
  const QString sep = amb_.prog.SepDecimale;
  if (!Text1(0)->text().contains(sep)) Text1(0)->insert(sep);
  return true;
}

bool ModDescr::eventFilter(QObject* oggetto, QEvent* evento) {
  switch (evento->type()) {
    case QEvent::KeyPress: {
      auto* tasto = static_cast<QKeyEvent*>(evento);
      if (tasto->key() == Qt::Key_Escape) {
        scarica();
        return true;
      }
      const bool invio = tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter;
      if (invio && oggetto == Text1(0)) {
        Text1(1)->setFocus();
        return true;
      }
      if (invio && oggetto == Text1(1)) {
        Text1(0)->setFocus();
        return true;
      }
      if (oggetto == Text1(0)) return tastoAliquota(tasto);
      return false;
    }
    case QEvent::MouseButtonDblClick:
      for (int i = 0; i < 8; ++i) {
        if (oggetto == Text1(i)) Text1_DblClick(i);
        if (oggetto == Text2(i)) Text2_DblClick(i);
      }
      return false;
    case QEvent::MouseMove:
      if (oggetto == this || oggetto == area_) {
        // A move over a control without a hint comes up to its parent: that leaves the line.
        auto* mossa = static_cast<QMouseEvent*>(evento);
        auto* w = static_cast<QWidget*>(oggetto);
        const QWidget* sotto = w->childAt(mossa->position().toPoint());
        if (!sotto || sotto == area_) label5_->clear();
        return false;
      }
      if (suggerimenti_.contains(oggetto)) label5_->setText(suggerimento(oggetto));
      return false;
    default:
      return false;
  }
}

QString ModDescr::suggerimento(QObject* oggetto) const {
  if (oggetto == Text1(2) || oggetto == Text2(2)) return Text1(2)->text();
  return suggerimenti_.value(oggetto);
}
