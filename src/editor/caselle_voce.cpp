/*
 * Creates the eight captions and boxes of one record and looks after their input. Writes to them
 * go through visore_, while key presses reach eventFilter before the box sees them. ControllaCampi
 * tidies and checks the contents, and voceCompleta turns its result into a yes or no for the
 * caller.
 */
#include "editor/caselle_voce.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "editor/testi_editor.h"
#include "platform/dialoghi.h"
#include "platform/visore.h"

CaselleVoce::CaselleVoce(QWidget* padre, const std::array<int, 8>& rigaDelBox,
                         const std::array<QString, 8>& didascalie, Dialoghi& dialoghi,
                         const QString& sepDecimale, Visore& visore)
    : QObject(padre),
      riga_(rigaDelBox),
      didascalie_(didascalie),
      dialoghi_(dialoghi),
      sepDecimale_(sepDecimale),
      visore_(visore) {
  for (int i = 0; i < 8; ++i) {
    auto* l = new QLabel(padre);
    l->setObjectName(QStringLiteral("Label1_%1").arg(i));
    didascalia_[static_cast<std::size_t>(i)] = l;
    auto* t = new QLineEdit(padre);
    t->setObjectName(QStringLiteral("Text1_%1").arg(i));
    t->setAccessibleName(QStringLiteral("Text1(%1)").arg(i));
    // A TAB, CR or LF typed or pasted would split the record in the file.
    ProteggiCasella(t);
    t->installEventFilter(this);
    box_[static_cast<std::size_t>(i)] = t;
  }
}

// Inverts riga_, from box-to-row into row-to-box: if box 0 is on row 2, element 2 of the result is
// 0. This needs the rows to be 0 to 7, each used once; a repeated row would hide one box and leave
// another row at 0.
std::array<int, 8> CaselleVoce::perRiga() const {
  std::array<int, 8> ordine{};
  for (int i = 0; i < 8; ++i) ordine[static_cast<std::size_t>(riga(i))] = i;
  return ordine;
}

void CaselleVoce::mostraDidascalie() {
  for (int i = 0; i < 8; ++i)
    visore_.scrivi(didascalia(i), didascalie_[static_cast<std::size_t>(i)]);
}

// Returns 0 when all boxes are filled and 1 otherwise. A box with a message stops the check at
// once, so later ones are neither tidied nor tested; boxes 3, 5 and 6 have none and only set the
// result. With 3 and 7 empty, the check passes over 3 and reports 7.
int CaselleVoce::ControllaCampi() {
  static const std::array<const char*, 8> messaggi = {
      "manca IVA", "manca DESCRIZIONE", "manca Nome latino", nullptr, "manca CODICE", nullptr,
      nullptr,     "manca codice ALFA"};
  int risultato = 0;
  for (int i = 0; i < 8; ++i) {
    const QString t = SenzaBlanchi(SenzaSeparatori(box(i)->text()));
    // The tidied text goes back into the box, so what testi() later returns is what was checked.
    if (t != box(i)->text()) visore_.scrivi(box(i), t);
    if (!t.isEmpty()) continue;
    if (const char* m = messaggi[static_cast<std::size_t>(i)]) {
      dialoghi_.messaggio(QString::fromUtf8(m), Dialoghi::Icona::Esclamazione,
                          Dialoghi::Pulsanti::Ok);
      return 1;
    }
    risultato = 1;
  }
  return risultato;
}

// Its message follows the specific one from ControllaCampi, if there was one; when only box 3, 5
// or 6 is empty it is the sole notice.
bool CaselleVoce::voceCompleta() {
  if (ControllaCampi() != 1) return true;
  dialoghi_.messaggio(QStringLiteral("Dati incompleti..."), Dialoghi::Icona::Esclamazione,
                      Dialoghi::Pulsanti::Ok);
  return false;
}

// The order is that of the box indexes, not of the rows on screen.
QStringList CaselleVoce::testi() const {
  QStringList t;
  for (QLineEdit* b : box_) t.append(b->text());
  return t;
}

void CaselleVoce::svuota() {
  for (QLineEdit* b : box_) visore_.scrivi(b, QString());
}

void CaselleVoce::doppioClic(int i) {
  if (i == 4) visore_.scrivi(box(4), QStringLiteral("AAAAA"));
  if (i == 6) visore_.scrivi(box(6), QStringLiteral("99999"));
}

// Returns true when the key has been dealt with here and must not reach the box. With "," as
// separator, typing 1 . 5 gives "1,5", and a second "." is swallowed.
bool CaselleVoce::tastoAliquota(QKeyEvent* tasto) {
  const QString testoTasto = tasto->text();
  if (testoTasto.isEmpty()) return false;
  // These keys can carry a control character as text and would otherwise be taken for a separator.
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
  if (!box(0)->text().contains(sepDecimale_)) box(0)->insert(sepDecimale_);
  return true;
}

bool CaselleVoce::eventFilter(QObject* oggetto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return false;
  auto* tasto = static_cast<QKeyEvent*>(evento);
  // Enter is handled before tastoAliquota, because it carries text too and would put a separator
  // into box 0.
  const bool invio = tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter;
  // Enter moves between the first two boxes and goes no further.
  if (invio && oggetto == box(0)) {
    box(1)->setFocus();
    return true;
  }
  if (invio && oggetto == box(1)) {
    box(0)->setFocus();
    return true;
  }
  if (oggetto == box(0)) return tastoAliquota(tasto);
  return false;
}
