#include "store/lista_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/cp1252.h"
#include "platform/dialoghi.h"
#include "platform/fine_programma.h"
#include "store/lista_specie.h"
#include "store/percorsi.h"
#include "store/programma.h"

namespace {
const QString kTab = QStringLiteral("\t");

QByteArray leggiTutto(const QString& percorso, bool* ok) {
  QFile f(percorso);
  *ok = QFileInfo(percorso).isFile() && f.open(QIODevice::ReadOnly);
  return *ok ? f.readAll() : QByteArray();
}

// Lines end at a CR (an LF right after it belongs to the end); a lone LF is text. A CR LF
// at the very end starts no further line; the last line may lack it.
QList<QByteArray> righeDi(const QByteArray& dati) {
  QList<QByteArray> righe;
  qsizetype inizio = 0;
  const qsizetype n = dati.size();
  while (inizio < n) {
    qsizetype cr = dati.indexOf('\r', inizio);
    if (cr < 0) {
      righe.append(dati.mid(inizio));
      break;
    }
    righe.append(dati.mid(inizio, cr - inizio));
    inizio = cr + 1;
    if (inizio < n && dati[inizio] == '\n') ++inizio;
  }
  return righe;
}

QString senzaBlanchiEsterni(const QString& s) {
  qsizetype a = 0, b = s.size();
  while (a < b && s[a] == u' ') ++a;
  while (b > a && s[b - 1] == u' ') --b;
  return s.mid(a, b - a);
}

Voce vocaDaRiga(QString riga, bool agente) {
  Voce v;
  for (int c = 1; c <= NumeroCampi - 1; ++c) v[c] = PrendiCampo(riga);
  v[CodiceALFA] = riga;
  if (agente && senzaBlanchiEsterni(v[CodiceALFA]).size() < 3) v[CodiceALFA] = QStringLiteral("-");
  return v;
}

bool saltaAgente(const QString& aliquota) { return senzaBlanchiEsterni(aliquota).isEmpty(); }
bool saltaGruvo(const QString& aliquota) { return aliquota.isEmpty(); }

bool scriviTutto(const QString& percorso, const QByteArray& dati) {
  QSaveFile f(percorso);
  if (!f.open(QIODevice::WriteOnly)) return false;
  if (f.write(dati) != dati.size()) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

QStringList righeElenco(const Programma& prog) {
  QStringList righe;
  righe.reserve(prog.ListaCommissionario.conta());
  for (int r = 1; r <= prog.ListaCommissionario.conta(); ++r) righe.append(VoceLista(prog, r));
  return righe;
}
}  // namespace

int ContaRighe(const QString& percorso) {
  bool ok = false;
  return static_cast<int>(righeDi(leggiTutto(percorso, &ok)).size());
}

QString PrendiCampo(QString& riga) {
  const qsizetype tab = riga.indexOf(u'\t');
  if (tab < 0) {
    QString tutto = riga;
    riga.clear();
    return tutto;
  }
  QString campo = senzaBlanchiEsterni(riga.left(tab));
  riga = riga.mid(tab + 1);
  return campo;
}

ListaSpecie LeggiFileLista(const QString& percorso, bool agente) {
  ListaSpecie lista;
  bool ok = false;
  const QList<QByteArray> righe = righeDi(leggiTutto(percorso, &ok));
  lista.voci().reserve(static_cast<std::size_t>(righe.size()));
  for (const QByteArray& riga : righe) lista.aggiungi(vocaDaRiga(cp1252::decodifica(riga), agente));
  return lista;
}

QByteArray RigheFile(const ListaSpecie& lista, bool (*salta)(const QString&)) {
  QString testo;
  for (const Voce& v : lista.voci()) {
    if (salta && salta(v[AliquotaIVA])) continue;
    for (int c = 1; c <= NumeroCampi; ++c) {
      if (c > 1) testo += kTab;
      testo += v[c];
    }
    testo += QStringLiteral("\r\n");
  }
  return cp1252::codifica(testo);
}

void LeggiListaGruvo(Programma& prog) {
  prog.SepCampi = kTab;
  prog.ListaGruvo = LeggiFileLista(prog.FileListaGruvo, false);
  prog.IndiceGruvo.ricostruisci(prog.ListaGruvo);
}

void LeggiLista(Programma& prog, RigheElenco* righe) {
  prog.SepCampi = kTab;
  prog.ListaCommissionario = LeggiFileLista(prog.FileListaCommissionario, true);
  if (righe) righe->aggiungiRighe(righeElenco(prog));
}

bool ScriviLista(Programma& prog, Dialoghi& dialoghi) {
  if (scriviTutto(prog.FileListaCommissionario, RigheFile(prog.ListaCommissionario, saltaAgente)))
    return true;
  AvvisaScritturaFallita(dialoghi, prog.FileListaCommissionario);
  return false;
}

bool ScriviListaGruvo(Programma& prog, Dialoghi& dialoghi) {
  prog.SepCampi = kTab;
  if (scriviTutto(prog.FileListaGruvo, RigheFile(prog.ListaGruvo, saltaGruvo))) return true;
  AvvisaScritturaFallita(dialoghi, prog.FileListaGruvo);
  return false;
}

bool AggiungiRigaLista(const QString& percorso, const QStringList& campi, const QString& sep) {
  QFile f(percorso);
  if (QFileInfo(percorso).isDir() || !f.open(QIODevice::ReadWrite)) return false;
  QByteArray dati;
  if (f.size() > 0) {
    // The last line must be ended before a new one starts; a CR alone already ends it.
    f.seek(f.size() - 1);
    if (f.read(1) != "\r" && !(f.size() >= 2 && f.seek(f.size() - 2) && f.read(2) == "\r\n"))
      dati = "\r\n";
  }
  dati += cp1252::codifica(campi.join(sep) + QStringLiteral("\r\n"));
  if (!f.seek(f.size())) return false;
  const bool ok = f.write(dati) == dati.size() && f.flush();
  f.close();
  return ok;
}

void CaricaLista(Programma& prog, Dialoghi& dialoghi, FineProgramma& fine, RigheElenco* righe) {
  prog.SepCampi = kTab;
  if (righe) righe->svuotaRighe();
  if (!EsisteFile(prog.FileListaCommissionario)) {
    const QString vecchio = UnisciPercorso(prog.CartellaProgramma, QStringLiteral("_descri32.txt"));
    if (EsisteFile(vecchio)) QFile::copy(vecchio, prog.FileListaCommissionario);
  }
  if (!EsisteFile(prog.FileListaCommissionario)) {
    const QString& a = prog.ACapo;
    if (EsisteFile(prog.FileListaGruvo)) {
      dialoghi.messaggio(QStringLiteral("file: ") + a + QStringLiteral("_descriz32.txt   assente") +
                             a + QStringLiteral("_2020_descriz32.txt   assente") + a +
                             QStringLiteral("Viene generato il file di default") + a +
                             prog.FileListaGruvo,
                         Dialoghi::Icona::Esclamazione, Dialoghi::Pulsanti::Ok);
      QFile::copy(prog.FileListaGruvo, prog.FileListaCommissionario);
    } else {
      dialoghi.messaggio(QStringLiteral("NON trovo il file:") + a + prog.FileListaGruvo + a +
                             QStringLiteral("riavviare il programma..."),
                         Dialoghi::Icona::Esclamazione, Dialoghi::Pulsanti::Ok);
      fine.termina();
      return;
    }
  }
  LeggiLista(prog, righe);
}

QString VoceLista(const Programma& prog, int r) {
  const Voce* v = prog.ListaCommissionario.voce(r);
  if (!v) return {};
  QString riga = (*v)[AliquotaIVA] + QStringLiteral(" - ") + (*v)[CodiceALFA] + QStringLiteral(" ") +
                 (*v)[DescrizionePersonalizzata];
  if (!((*v)[CodiceALFA].size() >= 3 && (*v)[NomeLatino].size() >= 2))
    riga += QStringLiteral(" <--------definire");
  return riga;
}
