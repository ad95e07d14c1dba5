#include "reference_editor/ModDescrGruvo.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include "editor/caselle_voce.h"
#include "editor/disposizione.h"
#include "editor/testi_editor.h"
#include "platform/controlli.h"
#include "platform/dialoghi.h"
#include "platform/finestra_utili.h"
#include "reference_data/generatore.h"
#include "start/Inizio.h"
#include "store/ambiente.h"
#include "store/lista_file.h"
#include "store/percorsi.h"
#include "store/programma.h"

using disposizione::etichetta;
using disposizione::kAltezzaPulsante;
using disposizione::kSpazio;
using disposizione::perTesto;
using disposizione::pulsante;
using Icona = Dialoghi::Icona;
using Pulsanti = Dialoghi::Pulsanti;
using Risposta = Dialoghi::Risposta;

namespace {
constexpr int kLarghezza = daTwips(8070);
constexpr int kAltezza = daTwips(5820);
// Layout, in pixels of the area under the menu bar. The window's size is the outer one:
// everything fits under a title bar as tall as 40 pixels, and beside a side frame.
constexpr int kRigaY = 24;
constexpr int kPassoRiga = 25;
constexpr int kAltezzaBox = 22;
constexpr int kFine = kLarghezza - 12;
constexpr int kAltezzaStriscia = 26;

// Row of each box from the top: the code box stands right under the Latin name.
constexpr std::array<int, 8> kRigaDelBox = {0, 1, 2, 4, 5, 6, 7, 3};

const std::array<QString, 8> kDidascalie = {
    QStringLiteral("Aliquota IVA"),    QStringLiteral("Descrizione Personalizzata"),
    QStringLiteral("Nome Latino"),     QStringLiteral("Famiglia"),
    QStringLiteral("Codice"),          QStringLiteral("Nome in fattura"),
    QStringLiteral("Codice numerico"), QStringLiteral("Codice ALFA")};

const QColor kGrigio(0xC0, 0xC0, 0xC0);
const QColor kGialloPallido(0xFF, 0xFF, 0xE0);

int yRiga(int riga) { return kRigaY + riga * kPassoRiga; }

void sfondo(QWidget* w, const QColor& colore) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colore);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

QString descrizione(const ListaSpecie& lista, const char* prefisso, int r) {
  return lista.valido(r) ? QString::fromUtf8(prefisso) + lista.campo(DescrizionePersonalizzata, r)
                         : QString();
}

}  // namespace

ModDescrGruvo::ModDescrGruvo(Ambiente& amb) : amb_(amb) {
  setObjectName(QStringLiteral("ModDescrGruvo"));
  setWindowTitle(QStringLiteral("Descrizioni"));
  // Fixed single border, no minimize or maximize button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  sfondo(this, kGrigio);
  visore_.alCambio = [this](bool trattiene) { setUpdatesEnabled(!trattiene); };
  costruisciControlli();
  DimensioneEsterna(this, QSize(kLarghezza, kAltezza), true);
}

ModDescrGruvo::~ModDescrGruvo() = default;

QLineEdit* ModDescrGruvo::Text1(int i) const { return caselle_->box(i); }

// ---------------------------------------------------------------------------------------------
// Controls

void ModDescrGruvo::costruisciControlli() {
  QMenuBar* barra = nullptr;
  area_ = disposizione::areaSottoMenu(this, barra);
  costruisciMenu(barra);

  caselle_ = new CaselleVoce(area_, kRigaDelBox, kDidascalie, amb_.dialoghi, amb_.prog.SepDecimale,
                             visore_);

  // Columns from the left: "Ricrea la lista base", the captions, the boxes.
  const QString ricrea = QStringLiteral("Ricrea la lista base");
  const int larghezzaRicrea = perTesto(area_, ricrea, 110);
  const int didascaliaX = 2 + larghezzaRicrea + kSpazio;
  const int larghezzaDidascalie =
      disposizione::piuLargo(area_, {kDidascalie.begin(), kDidascalie.end()});
  const int boxX = didascaliaX + larghezzaDidascalie + kSpazio;
  const int successivoX = kFine - perTesto(area_, QStringLiteral("Successivo"), 70);
  const int trovaX = successivoX - 2 - perTesto(area_, QStringLiteral("Trova"), 40);

  QPalette giallo = Text1(0)->palette();
  giallo.setColor(QPalette::Base, kGialloPallido);
  for (int i = 0; i < 8; ++i) {
    const int riga = caselle_->riga(i);
    const bool conTrova = riga == 2 || riga == 3;  // Latin and ALFA rows
    QLabel* didascalia = caselle_->didascalia(i);
    didascalia->setGeometry(didascaliaX, yRiga(riga), larghezzaDidascalie, kAltezzaBox);
    didascalia->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text1(i)->setGeometry(boxX, yRiga(riga), (conTrova ? trovaX - 2 : kFine) - boxX, kAltezzaBox);
    Text1(i)->setPalette(giallo);
  }

  label2_ = etichetta(area_, QStringLiteral("Label2"), QRect(4, 1, didascaliaX - 8, 21), true);
  QFont grassetto = label2_->font();
  grassetto.setPointSize(12);
  grassetto.setBold(true);
  label2_->setFont(grassetto);
  label3_ = disposizione::rigaVicino(area_, QStringLiteral("Label3"),
                                     QRect(didascaliaX, 3, kFine - didascaliaX, 18));
  const int yFine = yRiga(8);
  label4_ = disposizione::rigaVicino(area_, QStringLiteral("Label4"),
                                     QRect(didascaliaX, yFine, kFine - didascaliaX, 18));

  const int yPulsanti = yFine + 20;
  disposizione::pulsantiVoce(area_, didascaliaX, kFine, yPulsanti);
  pulsante(area_, QStringLiteral("Command6"), ricrea,
           QRect(2, yRiga(3), larghezzaRicrea, 2 * kPassoRiga + kAltezzaBox));

  const auto cerca = [&](const char* trova, const char* successivo, int riga) {
    pulsante(area_, QString::fromLatin1(trova), QStringLiteral("Trova"),
             QRect(trovaX, yRiga(riga), successivoX - 2 - trovaX, kAltezzaBox));
    pulsante(area_, QString::fromLatin1(successivo), QStringLiteral("Successivo"),
             QRect(successivoX, yRiga(riga), kFine - successivoX, kAltezzaBox));
  };
  cerca("Command9", "Command12", caselle_->riga(2));
  cerca("Command8", "Command7", caselle_->riga(7));

  auto* barra1 = new QScrollBar(Qt::Horizontal, area_);
  barra1->setObjectName(QStringLiteral("hs1"));
  barra1->setAccessibleName(QStringLiteral("hs1"));
  barra1->setGeometry(didascaliaX, yPulsanti + kAltezzaPulsante + 3, kFine - didascaliaX, 17);
  hs1_ = new BarraScorrimento(barra1, this);
  hs1_->alCambio = [this] { hs1_Change(); };

  // The hint line fills its strip along the bottom edge (placed as the area takes its size).
  picture1_ = new QWidget(area_);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  label5_ = etichetta(picture1_, QStringLiteral("Label5"), QRect(), true);
  label5_->setAlignment(Qt::AlignCenter);

  collegaComandi();
  impostaSuggerimenti();
}

void ModDescrGruvo::posizionaStriscia() {
  picture1_->setGeometry(0, area_->height() - kAltezzaStriscia, area_->width(), kAltezzaStriscia);
  label5_->setGeometry(picture1_->rect());
}

void ModDescrGruvo::costruisciMenu(QMenuBar* barra) {
  struct Voce {
    const char* nome;
    const char* testo;
    void (ModDescrGruvo::*gestore)();
  };
  const auto menu = [this, barra](const char* nome, const char* testo,
                                  std::initializer_list<Voce> voci) {
    QMenu* m =
        disposizione::menu(barra, QString::fromLatin1(nome), QString::fromUtf8(testo), azioni_);
    for (const Voce& v : voci)
      connect(
          disposizione::voce(m, QString::fromLatin1(v.nome), QString::fromUtf8(v.testo), azioni_),
          &QAction::triggered, this, [this, g = v.gestore] { (this->*g)(); });
  };
  menu("MenuTrovaAlfa", "Ordina",
       {{"MenuOrdinaAlfa", "ALFA", &ModDescrGruvo::MenuOrdinaAlfa_Click},
        {"MenuTL", "Latino", &ModDescrGruvo::MenuTL_Click},
        {"MenuONF", "Nome in fattura", &ModDescrGruvo::MenuONF_Click}});
  menu("MenuHelp", "?", {{"MenuAiuto", "Aiuto", &ModDescrGruvo::MenuAiuto_Click}});
}

void ModDescrGruvo::collegaComandi() {
  const std::pair<const char*, void (ModDescrGruvo::*)()> comandi[] = {
      {"Command1", &ModDescrGruvo::Command1_Click}, {"Command2", &ModDescrGruvo::Command2_Click},
      {"Command3", &ModDescrGruvo::Command3_Click}, {"Command4", &ModDescrGruvo::Command4_Click},
      {"Command5", &ModDescrGruvo::Command5_Click}, {"Command6", &ModDescrGruvo::Command6_Click},
      {"Command7", &ModDescrGruvo::Command7_Click}, {"Command8", &ModDescrGruvo::Command8_Click},
      {"Command9", &ModDescrGruvo::Command9_Click}, {"Command12", &ModDescrGruvo::Command12_Click},
  };
  for (const auto& [nome, gestore] : comandi) {
    auto* p = area_->findChild<QPushButton*>(QString::fromLatin1(nome));
    connect(p, &QPushButton::clicked, this, [this, g = gestore] { (this->*g)(); });
  }
}

void ModDescrGruvo::impostaSuggerimenti() {
  const std::array<const char*, 8> testi = {
      "doppio click per cambiare",
      "Nome della  specie (anche dialettale)",
      "Nome latino obbligatorio e deve essere giusto",
      "Famiglia",
      "Il vecchio codice di mercato oppure un codice di fantasia",
      "Nome della specie (va in fattura)",
      "non strettamente necessario -> un numro di fantasia",
      "Deve essere quello corrispondente al nome latino"};
  for (int i = 0; i < 8; ++i) {
    suggerimenti_.insert(Text1(i), QString::fromUtf8(testi[static_cast<std::size_t>(i)]));
    Text1(i)->setMouseTracking(true);
  }
  // One filter for the whole window: keys (the window sees them first), double clicks, hints.
  area_->setMouseTracking(true);
  installEventFilter(this);
  area_->installEventFilter(this);
  for (QWidget* w : area_->findChildren<QWidget*>()) w->installEventFilter(this);
}

void ModDescrGruvo::ordineTabulazione() {
  // Row by row; the buttons follow in the order they stand.
  QWidget* prima = nullptr;
  const auto segue = [&prima](QWidget* w) {
    if (!(w->focusPolicy() & Qt::TabFocus)) return;
    if (prima) QWidget::setTabOrder(prima, w);
    prima = w;
  };
  for (int i : caselle_->perRiga()) {
    segue(Text1(i));
    if (i == 2 || i == 7) {
      segue(area_->findChild<QWidget*>(QString::fromLatin1(i == 2 ? "Command9" : "Command8")));
      segue(area_->findChild<QWidget*>(QString::fromLatin1(i == 2 ? "Command12" : "Command7")));
    }
  }
  for (const char* nome : {"Command5", "Command2", "Command3", "Command4", "Command1", "Command6"})
    segue(area_->findChild<QWidget*>(QString::fromLatin1(nome)));
  segue(hs1_->widget());
}

// ---------------------------------------------------------------------------------------------
// Load and display

void ModDescrGruvo::Form_Load() {
  Programma& prog = amb_.prog;
  visore_.scrivi(label5_, QString());
  posizionaStriscia();
  for (QWidget* w : std::initializer_list<QWidget*>{label3_, label4_, label5_, picture1_})
    sfondo(w, palette().color(QPalette::Window));

  DimensioneEsterna(this, QSize(kLarghezza, kAltezza), true);
  CentraForm(this);

  QPalette nero = label2_->palette();
  nero.setColor(QPalette::WindowText, Qt::black);
  label2_->setPalette(nero);
  sfondo(label2_, palette().color(QPalette::Window));

  LeggiListaGruvo(prog);
  const int n = prog.ListaGruvo.conta();
  hs1_->impostaPassi(1, 10);
  if (n > 0) {
    hs1_->widget()->setEnabled(true);
    // Raising the minimum moves no record: only the values set below run the handler.
    auto gestore = std::move(hs1_->alCambio);
    hs1_->impostaIntervallo(1, n);
    hs1_->alCambio = std::move(gestore);
    hs1_->impostaValore(5);
  }

  setWindowTitle(QStringLiteral("Aggiungi/Modifica Descrizioni Gruvo"));
  caselle_->mostraDidascalie();
  for (int i = 0; i < 8; ++i) visore_.scrivi(Text1(i), QStringLiteral("-"));
  Text1(3)->setFocusPolicy(Qt::ClickFocus);
  Text1(0)->setFocusPolicy(Qt::ClickFocus);
  ordineTabulazione();

  if (n == 0) {
    mostraListaVuota();
    return;
  }
  // With fewer than five records the bar may already stand at 1: the load still ends there.
  const bool cambia = hs1_->valore() != 1;
  hs1_->impostaValore(1);
  if (!cambia) hs1_Change();
}

void ModDescrGruvo::hs1_Change() {
  visore_.scrivi(label2_,
                 QStringLiteral("%1/%2").arg(hs1_->valore()).arg(amb_.prog.ListaGruvo.conta()));
  MostraVoce();
}

void ModDescrGruvo::MostraVoce() {
  const ListaSpecie& lista = amb_.prog.ListaGruvo;
  const int v = hs1_->valore();
  visore_.scrivi(label3_, descrizione(lista, "Precedente:  ", v - 1));
  if (const Voce* voce = lista.voce(v))
    for (int i = 0; i < 8; ++i) visore_.scrivi(Text1(i), (*voce)[i + 1]);
  visore_.scrivi(label4_, descrizione(lista, "Successivo:  ", v + 1));
}

bool ModDescrGruvo::listaVuota() const { return amb_.prog.ListaGruvo.conta() == 0; }

void ModDescrGruvo::mostraListaVuota() {
  // Nothing to show or to move to: the bar is parked and off.
  hs1_->impostaIntervallo(1, 1);
  hs1_->widget()->setEnabled(false);
  caselle_->svuota();
  visore_.scrivi(label2_, QStringLiteral("0/0"));
  visore_.scrivi(label3_, QString());
  visore_.scrivi(label4_, QString());
}

void ModDescrGruvo::seguiConteggio() {
  if (listaVuota()) {
    mostraListaVuota();
    return;
  }
  hs1_->widget()->setEnabled(true);
  hs1_->impostaIntervallo(1, amb_.prog.ListaGruvo.conta());
}

void ModDescrGruvo::mostraVoceCorrente() {
  const int prima = hs1_->valore();
  seguiConteggio();
  // A value brought down by the new maximum has been shown by its change handler already.
  if (!listaVuota() && hs1_->valore() == prima) hs1_Change();
}

int ModDescrGruvo::ControllaCampi() { return caselle_->ControllaCampi(); }

// ---------------------------------------------------------------------------------------------
// Record commands

bool ModDescrGruvo::salvaERileggi(ListaSpecie prima) {
  Programma& prog = amb_.prog;
  const bool salvato = ScriviListaGruvo(prog, amb_.dialoghi);
  // Not saved, the file is as it was: so is the list.
  if (salvato || EsisteFile(prog.FileListaGruvo))
    LeggiListaGruvo(prog);
  else
    prog.ListaGruvo = std::move(prima);
  // The rewrite leaves out records without a rate: no command may act beyond the list.
  seguiConteggio();
  return salvato;
}

void ModDescrGruvo::Command2_Click() {
  Programma& prog = amb_.prog;
  const int p = hs1_->valore();
  if (!caselle_->voceCompleta()) return;
  // The rate goes in as typed; the store's helper ends an unterminated last line first.
  if (!AggiungiRigaLista(prog.FileListaGruvo, caselle_->testi(), prog.SepCampi)) {
    // Nothing was written: what was typed stays, and nothing is read again.
    AvvisaScritturaFallita(amb_.dialoghi, prog.FileListaGruvo);
    return;
  }
  const bool eraVuota = listaVuota();
  LeggiListaGruvo(prog);
  if (eraVuota) {
    mostraVoceCorrente();
    return;
  }
  MostraVoce();
  // The record shown stays; the counter keeps its total until hs1 next moves.
  hs1_->impostaIntervallo(1, prog.ListaGruvo.conta());
  hs1_->impostaValore(hs1_->massimo() > p ? p : 1);
}

void ModDescrGruvo::Command3_Click() {
  Programma& prog = amb_.prog;
  if (listaVuota()) return;
  if (!caselle_->voceCompleta()) return;
  const int p = hs1_->valore();
  if (!prog.ListaGruvo.valido(p)) return;
  ListaSpecie prima = prog.ListaGruvo;
  Voce* voce = prog.ListaGruvo.modificaVoce(p);
  (*voce)[AliquotaIVA] = FormatoAliquota(Text1(0)->text(), prog.SepDecimale);
  for (int i = 1; i < 8; ++i) (*voce)[i + 1] = Text1(i)->text();
  // A failed save keeps what was typed and stays on the record.
  if (!salvaERileggi(std::move(prima))) return;
  MostraVoce();
  hs1_->impostaValore(p + 1);
}

void ModDescrGruvo::Command5_Click() {
  Programma& prog = amb_.prog;
  if (listaVuota()) return;
  AbilitaForm(this, false);
  const int p = hs1_->valore();
  ListaSpecie prima = prog.ListaGruvo;
  const QString aliquota = Text1(0)->text();
  prog.ListaGruvo.impostaCampo(AliquotaIVA, p, QString());
  visore_.scrivi(Text1(0), QString());
  if (!salvaERileggi(std::move(prima))) {
    visore_.scrivi(Text1(0), aliquota);
  } else if (!listaVuota()) {
    // The position stays: it shows the record that followed, or the new last one.
    hs1_->impostaValore(p);
    MostraVoce();
  }
  AbilitaForm(this, true);
}

void ModDescrGruvo::Command4_Click() { caselle_->svuota(); }

void ModDescrGruvo::Command6_Click() {
  Programma& prog = amb_.prog;
  Dialoghi& d = amb_.dialoghi;
  const QString& file = prog.FileListaGruvo;
  const QString& a = prog.ACapo;
  // The old file is replaced only by a complete new one: one that could not be written
  // leaves it whole and brings the questions back.
  for (;;) {
    if (EsisteFile(file)) {
      if (d.messaggio(QStringLiteral("Il file") + a + file + a +
                          QStringLiteral("esiste già...si desidera ricrearlo? Le modifiche fatte "
                                         "andranno perdute."),
                      Icona::Esclamazione, Pulsanti::OkAnnulla) != Risposta::Ok)
        return;
      if (d.messaggio(QStringLiteral("sei sicuro di voler cancellare e rifare il file") + a + file +
                          a + QStringLiteral("Le modifiche fatte andranno perdute."),
                      Icona::Esclamazione, Pulsanti::OkAnnulla) != Risposta::Ok)
        return;
    }
    if (ScriviListaBase(file)) {
      d.messaggio(QStringLiteral("il file") + a + file + a + QStringLiteral("è stato generato"),
                  Icona::Informazione, Pulsanti::Ok);
      break;
    }
    AvvisaScritturaFallita(d, file);
    if (!EsisteFile(file)) break;
  }
  LeggiListaGruvo(prog);
  // The boxes must not keep a record of the old list, which "&Modifica" would write into it.
  mostraVoceCorrente();
}

void ModDescrGruvo::Command1_Click() { scarica(); }

// ---------------------------------------------------------------------------------------------
// Boxes, keys, hints and closing

void ModDescrGruvo::Text1_DblClick(int i) { caselle_->doppioClic(i); }

bool ModDescrGruvo::eventFilter(QObject* oggetto, QEvent* evento) {
  switch (evento->type()) {
    case QEvent::KeyPress:
      // The window sees every key first; the boxes' own keys are the record boxes' rules.
      if (static_cast<QKeyEvent*>(evento)->key() != Qt::Key_Escape) return false;
      scarica();
      return true;
    case QEvent::Resize:
      if (oggetto == area_) posizionaStriscia();
      return false;
    case QEvent::MouseButtonDblClick:
      for (int i = 0; i < 8; ++i)
        if (oggetto == Text1(i)) Text1_DblClick(i);
      return false;
    case QEvent::MouseMove: {
      if (suggerimenti_.contains(oggetto)) {
        visore_.scrivi(label5_, suggerimenti_.value(oggetto));
        return false;
      }
      // The menu bar and the area fill the window, so its own surface is the area's. Moves
      // come here over a control too while a drag that began on the surface holds the mouse:
      // only over the bare surface is the line emptied.
      if (oggetto != area_) return false;
      if (!area_->childAt(static_cast<QMouseEvent*>(evento)->position().toPoint()))
        visore_.scrivi(label5_, QString());
      return false;
    }
    default:
      return false;
  }
}

void ModDescrGruvo::Form_Unload(bool& annulla) {
  (void)annulla;  // the closing is never refused; every change is in the file already
  amb_.finestre.prendi<Inizio>().mostra();
}

void CollegaEditoreGruvo(Inizio& inizio, RegistroFinestre& finestre) {
  inizio.apriEditoreGruvo = [&finestre] { finestre.istanza<ModDescrGruvo>().mostraModale(); };
}
