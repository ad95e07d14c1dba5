#include "editor/ModDescr.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include "browser/Descrizioni.h"
#include "editor/ModDescrLista.h"
#include "editor/caselle_voce.h"
#include "platform/controlli.h"
#include "platform/finestra_utili.h"
#include "start/Inizio.h"
#include "store/ambiente.h"
#include "store/programma.h"

namespace {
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

QString vicino(const char* prefisso, const ListaSpecie& lista, int r) {
  return lista.valido(r) ? QString::fromUtf8(prefisso) + lista.campo(CodiceALFA, r) +
                               QStringLiteral(" ") + lista.campo(DescrizionePersonalizzata, r)
                         : QString();
}
}  // namespace

BarraScorrimento& ModDescr::hs1() { return *hs1_; }
BarraScorrimento& ModDescr::HsGruvo() { return *hsGruvo_; }

// ---------------------------------------------------------------------------------------------
// Load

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
  for (QLineEdit* t : text2_) visore_.scrivi(t, QString());
  visore_.scrivi(label5_, QString());
  label5_->setAutoFillBackground(true);
  label5_->setBackgroundRole(QPalette::Window);

  DimensioneEsterna(this, QSize(daTwips(13305), daTwips(5820)), true);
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
  caselle_->mostraDidascalie();

  Text1(0)->setFocusPolicy(Qt::ClickFocus);
  Text1(3)->setFocusPolicy(Qt::ClickFocus);
  ordineTabulazione();

  if (n > 0) {
    const bool cambia = hs1_->valore() != riga + 1;
    hs1_->impostaValore(riga + 1);
    // Already on the record (record 2, or a single record): the load still ends showing it
    // beside its own reference record, not beside the one the earlier steps left there.
    if (!cambia) hs1_Change();
  }

  amb_.finestre.prendi<ModDescrLista>().mostra();
}

// ---------------------------------------------------------------------------------------------
// Displays and scroll bars

void ModDescr::mostraListaVuota() {
  // No record to show: the range is only parked, without running the change handler.
  senzaGestore(*hs1_, [this] { hs1_->impostaIntervallo(1, 1); });
  hs1_->widget()->setEnabled(false);
  listaVuota_ = true;
  caselle_->svuota();
  visore_.scrivi(label2_, QStringLiteral("0/0"));
  visore_.scrivi(label3_, QString());
  visore_.scrivi(label4_, QString());
}

void ModDescr::MostraVoce() {
  const ListaSpecie& lista = amb_.prog.ListaCommissionario;
  const int v = hs1_->valore();
  visore_.scrivi(label3_, vicino("Precedente:  ", lista, v - 1));
  if (const Voce* voce = lista.voce(v))
    for (int i = 0; i < 8; ++i) visore_.scrivi(Text1(i), (*voce)[i + 1]);
  visore_.scrivi(label4_, vicino("Successivo:  ", lista, v + 1));
}

void ModDescr::MostraVoceGruvo() { copiaGruvo(hsGruvo_->valore()); }

void ModDescr::copiaGruvo(int record) {
  if (const Voce* voce = amb_.prog.ListaGruvo.voce(record))
    for (int i = 0; i < 8; ++i) visore_.scrivi(Text2(i), (*voce)[i + 1]);
}

void ModDescr::assente() {
  visore_.scrivi(Text2(0), QStringLiteral("Assente"));
  for (int k = 1; k < 8; ++k) visore_.scrivi(Text2(k), QString());
}

void ModDescr::MostraContatore() {
  visore_.scrivi(
      label2_,
      QStringLiteral("%1/%2").arg(hs1_->valore()).arg(amb_.prog.ListaCommissionario.conta()));
}

void ModDescr::hs1_Change() {
  MostraContatore();
  MostraVoce();
  Text1_DblClick(7);
}

void ModDescr::HsGruvo_Change() {
  Programma& prog = amb_.prog;
  const int w = hsGruvo_->valore();
  visore_.scrivi(label7_, QStringLiteral("%1/%2").arg(w).arg(prog.ListaGruvo.conta()));
  MostraVoceGruvo();
  // Asking the pick list whether it is visible loads it, hidden, when it is not loaded.
  ModDescrLista& lista = amb_.finestre.prendi<ModDescrLista>();
  if (lista.isVisible()) {
    if (visore_.trattenuto()) {
      // Its click only writes its own code label: once, with the last line, gives the same.
      sincroPendente_ = true;
    } else {
      prog.SincroLista = true;
      lista.List1().impostaIndice(w - 1);
    }
  }
  prog.SincroLista = false;
}

void ModDescr::allaSospensione(bool trattiene) {
  setUpdatesEnabled(!trattiene);
  ModDescrLista* lista = amb_.finestre.seCaricata<ModDescrLista>();
  if (lista) lista->setUpdatesEnabled(!trattiene);
  if (!trattiene && sincroPendente_) {
    sincroPendente_ = false;
    if (lista && lista->isVisible()) {
      amb_.prog.SincroLista = true;
      lista->List1().impostaIndice(hsGruvo_->valore() - 1);
      amb_.prog.SincroLista = false;
    }
  }
}

void ModDescr::impostaHs1SenzaGestore(int v) {
  senzaGestore(*hs1_, [this, v] { hs1_->impostaValore(v); });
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

void ModDescr::MostraVoceCorrente(bool conRicerca) {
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
  if (conRicerca) Text1_DblClick(7);
}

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
// Keys, double clicks and hints

bool ModDescr::eventFilter(QObject* oggetto, QEvent* evento) {
  switch (evento->type()) {
    case QEvent::KeyPress:
      // The window sees every key first; the boxes' own keys are the record boxes' rules.
      if (static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
        scarica();
        return true;
      }
      return false;
    case QEvent::Resize:
      if (oggetto == area_) posizionaSuggerimento();
      return false;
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
        if (!sotto || sotto == area_) visore_.scrivi(label5_, QString());
        return false;
      }
      if (suggerimenti_.contains(oggetto)) visore_.scrivi(label5_, suggerimento(oggetto));
      return false;
    default:
      return false;
  }
}

QString ModDescr::suggerimento(QObject* oggetto) const {
  if (oggetto == Text1(2) || oggetto == Text2(2)) return Text1(2)->text();
  return suggerimenti_.value(oggetto);
}
