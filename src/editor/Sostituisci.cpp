/*
 * Asks for two ALFA codes and replaces the first by the second throughout the agent's list.
 * Form_Load proposes both codes from the editor's boxes and clears the outcome flag.
 * Command2_Click asks for confirmation, changes the list in memory, then has it saved and read
 * back before it closes the dialog. The menu handler that opened the dialog reads eseguita()
 * afterwards, so the flag has to keep its value until the next load.
 */
#include "editor/Sostituisci.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include "checks/sostituzione.h"
#include "editor/ModDescr.h"
#include "editor/avanzamento_finestra.h"
#include "editor/salva_lista.h"
#include "editor/testi_editor.h"
#include "platform/dialoghi.h"
#include "platform/fine_programma.h"
#include "platform/finestra_utili.h"
#include "store/ambiente.h"
#include "store/programma.h"

namespace {
using Icona = Dialoghi::Icona;
using Pulsanti = Dialoghi::Pulsanti;
}  // namespace

Sostituisci::Sostituisci(Ambiente& amb) : amb_(amb) {
  setObjectName(QStringLiteral("Sostituisci"));
  // A fixed dialog border: no minimize or maximize button, no resizing.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  QFont grande = font();
  grande.setPointSizeF(13.5);
  setFont(grande);

  label1_ = new QLabel(this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setAccessibleDescription(QStringLiteral("Label1"));
  label2_ = new QLabel(this);
  label2_->setObjectName(QStringLiteral("Label2"));
  label2_->setAccessibleDescription(QStringLiteral("Label2"));
  text1_ = new QLineEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setAccessibleName(QStringLiteral("Text1"));
  text2_ = new QLineEdit(this);
  text2_->setObjectName(QStringLiteral("Text2"));
  text2_->setAccessibleName(QStringLiteral("Text2"));
  // A TAB, CR or LF in a code would split the record in the file.
  ProteggiCasella(text1_);
  ProteggiCasella(text2_);
  command2_ = new QPushButton(QStringLiteral("Esegui"), this);
  command2_->setObjectName(QStringLiteral("Command2"));
  command1_ = new QPushButton(QStringLiteral("Annulla"), this);
  command1_->setObjectName(QStringLiteral("Command1"));
  // In a QDialog an auto-default button answers Enter typed in a box; with this off, Enter in a
  // code box starts no replacement.
  for (QPushButton* p : {command1_, command2_}) p->setAutoDefault(false);
  connect(command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });

  auto* griglia = new QGridLayout(this);
  griglia->addWidget(label1_, 0, 0);
  griglia->addWidget(text1_, 0, 1);
  griglia->addWidget(label2_, 1, 0);
  griglia->addWidget(text2_, 1, 1);
  griglia->addWidget(command2_, 2, 0);
  griglia->addWidget(command1_, 2, 1);
  // The labels are still empty here; the layout holds the window at its size hint, so it grows
  // once Form_Load sets their texts.
  griglia->setSizeConstraint(QLayout::SetFixedSize);
  setWindowTitle(QStringLiteral("Form1"));
}

Sostituisci::~Sostituisci() = default;

void Sostituisci::Form_Load() {
  // Each opening starts afresh: the caption the last replacement left goes back to its own.
  eseguita_ = false;
  setWindowTitle(QStringLiteral("Form1"));
  label1_->setText(QStringLiteral("Sostituisci il codice ALFA: "));
  label2_->setText(QStringLiteral("con: "));
  ModDescr& editore = amb_.finestre.prendi<ModDescr>();
  // The agent's box 7 gives the code to look for, the reference's box 7 the new one. Both come
  // from the boxes, not the lists, so text typed there but not yet stored is proposed too.
  text1_->setText(editore.Text1(7)->text());
  text2_->setText(editore.Text2(7)->text());
  // Kept above the editor, as its dialog, and out of the task bar.
  winId();
  // windowHandle() is null until the native window exists, which is why winId() has to run first.
  if (QWindow* w = windowHandle()) w->setTransientParent(editore.windowHandle());
}

void Sostituisci::Command2_Click() {
  Programma& prog = amb_.prog;
  const QString& a = prog.ACapo;
  const QString conferma = QStringLiteral("OK per :") + a +
                           QStringLiteral("sostituire il codice: ") + text1_->text() + a +
                           QStringLiteral("con il codice: ") + text2_->text() + a;
  if (amb_.dialoghi.messaggio(conferma, Icona::Esclamazione, Pulsanti::OkAnnulla) !=
      Dialoghi::Risposta::Ok)
    return;
  // Only the new code is measured, since the old one is merely searched for. A refusal comes
  // before any change and leaves the dialog open to correct the text.
  if (CodiceTroppoLungo(text2_->text())) {
    amb_.dialoghi.messaggio(QStringLiteral("Codice troppo lungo..."), Icona::Esclamazione,
                            Pulsanti::Ok);
    return;
  }
  AbilitaForm(this, false);
  {
    // The inner block ends this object before the save, and its destructor shows the last pending
    // caption.
    AvanzamentoFinestra avanzamento(this);
    SostituisciCodice(prog.ListaCommissionario, text1_->text(), text2_->text(),
                      [&avanzamento](int r) {
                        // Only multiples of 20 are passed on: 40 reaches the caption object, 41 to
                        // 59 do not.
                        if (r % 20 == 0) avanzamento.titolo(QString::number(r));
                      });
  }
  // The list in memory is what the file holds, also after a failed save; the editor's
  // reference side stays as it was.
  eseguita_ = SalvaERicaricaLista(amb_, VistaEditore::Voce) && !amb_.fine.richiesta();
  AbilitaForm(this, true);
  // Reached after a failed save as well; eseguita_ is then false and the caller reports nothing as
  // done.
  scarica();
}

void Sostituisci::Command1_Click() { scarica(); }
