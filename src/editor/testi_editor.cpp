/*
 * Text rules for the agent editor's boxes, and the look-up of a reference record by ALFA code. The
 * rate and family functions only turn one text into another, while ProteggiCasella leaves a
 * lasting connection on the box it is given. The look-up goes through the index first and turns to
 * the list itself when the index's answer does not match.
 */
#include "editor/testi_editor.h"

#include <QLineEdit>
#include <array>

#include "platform/confronto_testo.h"
#include "store/indice_alfa.h"
#include "store/programma.h"

void ProteggiCasella(QLineEdit* casella) {
  QObject::connect(casella, &QLineEdit::textChanged, casella, [casella](const QString& testo) {
    const QString pulito = SenzaSeparatori(testo);
    // setText below emits textChanged again; that second pass finds nothing to clean and ends
    // here, which stops the recursion.
    if (pulito == testo) return;
    const int cursore = casella->cursorPosition();
    casella->setText(pulito);  // same length: the cursor stays where it was
    casella->setCursorPosition(cursore);
  });
}

QString FormatoAliquota(const QString& testo, const QString& sepDecimale) {
  const QString t = SenzaBlanchi(testo);
  qsizetype i = 0;
  QString segno;
  if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
    if (t[i] == u'-') segno = QStringLiteral("-");
    ++i;
  }
  const qsizetype inizioIntero = i;
  while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128) ++i;
  QString intero = t.mid(inizioIntero, i - inizioIntero);
  QString decimali;
  if (i < t.size() && !sepDecimale.isEmpty() && t.mid(i, sepDecimale.size()) == sepDecimale) {
    i += sepDecimale.size();
    const qsizetype inizioDecimali = i;
    while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128) ++i;
    decimali = sepDecimale + t.mid(inizioDecimali, i - inizioDecimali);
  }
  const bool cifre = !intero.isEmpty() || decimali.size() > sepDecimale.size();
  // Anything left over, or no digit at all, gives back the text as received: with a comma as
  // separator, "4%" and "," stay as they are.
  if (i != t.size() || !cifre) return testo;
  while (intero.size() > 1 && intero.startsWith(u'0')) intero.remove(0, 1);
  while (intero.size() < 2) intero.prepend(u'0');
  // A plus sign is dropped and a minus kept: "+004,50" gives "04,50", "-4" gives "-04" and ",5"
  // gives "00,5".
  return segno + intero + decimali;
}

QString FamigliaSeguente(const QString& famiglia) {
  static const std::array<QString, 5> giro = {QStringLiteral("Altro"), QStringLiteral("Crostacei"),
                                              QStringLiteral("Molluschi"), QStringLiteral("Pesci"),
                                              QStringLiteral("Prodotti della pesca")};
  // The last entry is not compared: it falls through to the first, as does an unknown or empty
  // family.
  for (std::size_t k = 0; k + 1 < giro.size(); ++k)
    if (testo::uguali(famiglia, giro[k])) return giro[k + 1];
  return giro[0];
}

int PrimoGruvoConAlfa(const Programma& prog, const QString& alfa) {
  const int r = prog.IndiceGruvo.primo(prog.ListaGruvo, alfa);
  // Zero from the index is final; the list is not searched.
  if (r == 0) return 0;
  // The index rebuilds itself after every change of the list (its version number); the check
  // of the record it gives only guards a record changed through a pointer kept past its change.
  if (testo::uguali(prog.ListaGruvo.campo(CodiceALFA, r), alfa)) return r;
  return PrimoConAlfa(prog.ListaGruvo, alfa);
}
