#include "reference_data/generatore.h"

#include <QFile>
#include <QSaveFile>

#include "platform/cp1252.h"
#include "reference_data/lista_base.h"
#include "store/programma.h"

namespace {
QByteArray righe(int primo, int ultimo, const QString& sep) {
  const std::vector<Voce>& lista = ListaBase();
  QString testo;
  testo.reserve((ultimo - primo + 1) * 110);
  for (int r = primo; r <= ultimo; ++r) {
    const Voce& v = lista[static_cast<std::size_t>(r - 1)];
    for (int c = 1; c <= NumeroCampi; ++c) {
      if (c > 1) testo += sep;
      testo += v[c];
    }
    testo += QStringLiteral("\r\n");
  }
  return cp1252::codifica(testo);
}

void generaLotto(Programma& prog, const QString& percorso, int lotto) {
  prog.SepCampi = QStringLiteral("\t");
  const LottoBase& l = LottiBase[static_cast<std::size_t>(lotto - 1)];
  ScriviListaBase(percorso, l.primo, l.ultimo, lotto > 1, prog.SepCampi);
}
}  // namespace

void ScriviListaBase(const QString& percorso, int primo, int ultimo, bool accoda,
                     const QString& sep) {
  const int n = static_cast<int>(ListaBase().size());
  if (primo < 1) primo = 1;
  if (ultimo > n) ultimo = n;
  const QByteArray dati = primo <= ultimo ? righe(primo, ultimo, sep) : QByteArray();
  if (accoda) {
    // A last line left without its line end is ended first, so it never runs on into ours.
    QFile f(percorso);
    if (!f.open(QIODevice::ReadWrite)) return;
    QByteArray fine;
    if (f.size() > 0 && f.seek(f.size() - 1) && f.read(1) != "\r" &&
        !(f.size() >= 2 && f.seek(f.size() - 2) && f.read(2) == "\r\n"))
      fine = "\r\n";
    if (f.seek(f.size())) f.write(fine + dati);
    return;
  }
  // Through QSaveFile: if the writing fails, the old file stays as it was.
  QSaveFile f(percorso);
  if (!f.open(QIODevice::WriteOnly)) return;
  if (f.write(dati) == dati.size())
    f.commit();
  else
    f.cancelWriting();
}

void GeneraListaGruvo1(Programma& prog, const QString& percorso) { generaLotto(prog, percorso, 1); }
void GeneraListaGruvo2(Programma& prog, const QString& percorso) { generaLotto(prog, percorso, 2); }
void GeneraListaGruvo3(Programma& prog, const QString& percorso) { generaLotto(prog, percorso, 3); }
void GeneraListaGruvo4(Programma& prog, const QString& percorso) { generaLotto(prog, percorso, 4); }

void GeneraListaGruvo(Programma& prog, const QString& percorso) {
  for (int lotto = 1; lotto <= 4; ++lotto) generaLotto(prog, percorso, lotto);
}
