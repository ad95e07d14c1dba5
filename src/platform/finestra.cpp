#include "platform/finestra.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

Finestra::Finestra(QWidget* parent) : QWidget(parent) {}
Finestra::~Finestra() = default;

void Finestra::carica() {
  if (caricata_) return;
  caricata_ = true;
  Form_Load();
}

bool Finestra::scarica() {
  if (!caricata_) {
    hide();
    return true;
  }
  if (inScarico_) return true;  // a closing chain that comes back here
  inScarico_ = true;
  bool annulla = false;
  Form_Unload(annulla);
  if (annulla) {
    inScarico_ = false;
    return false;
  }
  caricata_ = false;
  hide();
  inScarico_ = false;
  if (dopoScarico) dopoScarico();
  return true;
}

void Finestra::mostra() {
  carica();
  if (!caricata_) return;  // the load handler may have unloaded it again
  show();
  raise();
  activateWindow();
}

void Finestra::mostraModale() {
  carica();
  if (!caricata_) return;
  setWindowModality(Qt::ApplicationModal);
  show();
  QEventLoop ciclo;
  cicloModale_ = &ciclo;
  ciclo.exec();
  cicloModale_ = nullptr;
  // Only once hidden: Qt lets a window go from its modal ones when it hides while still modal,
  // a window made modeless while shown would block the others for good.
  setWindowModality(Qt::NonModal);
}

void Finestra::closeEvent(QCloseEvent* evento) {
  // The window object lives on: closing is an unload.
  evento->ignore();
  scarica();
}

void Finestra::hideEvent(QHideEvent* evento) {
  QWidget::hideEvent(evento);
  // The window manager's hide (a minimise) is spontaneous: the wait goes on until the program
  // hides the window, as its unload does.
  if (cicloModale_ && !evento->spontaneous()) cicloModale_->quit();
}

void Finestra::keyPressEvent(QKeyEvent* evento) {
  const bool invio = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
  auto* pulsante = qobject_cast<QPushButton*>(focusWidget());
  if (!invio || !pulsante || !pulsante->isEnabled()) return QWidget::keyPressEvent(evento);
  evento->accept();
  // Held down, it presses once, as Space does.
  if (!evento->isAutoRepeat()) pulsante->click();
}

bool RegistroFinestre::qualcunaVisibile() const {
  for (const auto& [tipo, f] : finestre_)
    if (f->isVisible()) return true;
  return false;
}

void RegistroFinestre::controllaUltima() {
  if (!allaChiusuraUltima) return;
  // Deferred: a closing chain shows the next window after the first one is gone.
  QTimer::singleShot(0, [this, vivo = std::weak_ptr<int>(vivo_)] {
    if (vivo.expired()) return;
    if (!qualcunaVisibile() && allaChiusuraUltima) allaChiusuraUltima();
  });
}
