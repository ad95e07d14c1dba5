#include "store/lista_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

#include "platform/cp1252.h"
#include "platform/dialoghi.h"
#include "platform/fine_programma.h"
#include "store/lista_specie.h"
#include "store/operazioni_file.h"
#include "store/percorsi.h"
#include "store/programma.h"
#include "store/pulizia_testo.h"

namespace {
const QString kTab = QStringLiteral("\t");

QByteArray leggiTutto(const QString& percorso) {
  QFile f(percorso);
  if (!QFileInfo(percorso).isFile() || !f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// Lines end at a CR (an LF right after it belongs to the end); a lone LF is text. A CR LF
// at the very end starts no further line; the last line may lack it.
template <class F>
void perOgniRiga(const QByteArray& dati, F&& riga) {
  const char* p = dati.constData();
  const char* const fine = p + dati.size();
  while (p < fine) {
    const char* cr =
        static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(fine - p)));
    if (!cr) {
      riga(p, fine);
      return;
    }
    riga(p, cr);
    p = cr + 1;
    if (p < fine && *p == '\n') ++p;
  }
}

// The blanks (spaces only) at both ends of [a, b) left out; one byte is one character.
void senzaBlanchi(const char*& a, const char*& b) {
  while (a < b && *a == ' ') ++a;
  while (b > a && b[-1] == ' ') --b;
}

// One string per distinct field value of a file: a list repeats its rates, families, codes
// and names thousands of times, and strings shared spare as many allocations and frees.
class ValoriLetti {
 public:
  explicit ValoriLetti(qsizetype righe) { visti_.reserve(righe); }
  QString valore(const char* a, qsizetype n) {
    if (n <= 0) return {};
    const QByteArrayView chiave(a, n);  // the file's bytes outlive the read
    const auto it = visti_.constFind(chiave);
    if (it != visti_.constEnd()) return *it;
    QString testo = cp1252::decodificaDa(a, n);
    visti_.insert(chiave, testo);
    return testo;
  }

 private:
  QHash<QByteArrayView, QString> visti_;
};

// The same rules as PrendiCampo seven times and the rest as field 8, on the file's bytes.
Voce voceDaRiga(const char* a, const char* const b, bool agente, ValoriLetti& valori) {
  Voce v;
  int c = 1;
  for (; c < NumeroCampi; ++c) {
    const char* tab =
        static_cast<const char*>(std::memchr(a, '\t', static_cast<std::size_t>(b - a)));
    if (!tab) break;
    const char* x = a;
    const char* y = tab;
    senzaBlanchi(x, y);
    v[c] = valori.valore(x, y - x);
    a = tab + 1;
  }
  // Field c holds the rest of the line unchanged; when it is not field 8, the ones after it
  // stay empty.
  v[c] = valori.valore(a, b - a);
  if (agente) {
    const char* x = a;
    const char* y = b;
    senzaBlanchi(x, y);
    if (c < NumeroCampi || y - x < 3) v[CodiceALFA] = QStringLiteral("-");
  }
  return v;
}

bool saltaAgente(const QString& aliquota) {
  for (QChar ch : aliquota)
    if (ch != u' ') return false;
  return true;
}
bool saltaGruvo(const QString& aliquota) { return aliquota.isEmpty(); }

// Every byte, whatever the system takes at a time; false at the first write that fails.
bool scriviTutto(const OperazioniFile& op, int fd, const QByteArray& dati) {
  const char* p = dati.constData();
  std::size_t resto = static_cast<std::size_t>(dati.size());
  while (resto > 0) {
    const ssize_t n = op.scrivi(fd, p, resto);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    resto -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

int ContaRighe(const QString& percorso) {
  int n = 0;
  perOgniRiga(leggiTutto(percorso), [&n](const char*, const char*) { ++n; });
  return n;
}

QString PrendiCampo(QString& riga) {
  const qsizetype tab = riga.indexOf(u'\t');
  if (tab < 0) {
    QString tutto = riga;
    riga.clear();
    return tutto;
  }
  QString campo = SenzaBlanchi(riga.left(tab));
  riga = riga.mid(tab + 1);
  return campo;
}

ListaSpecie LeggiFileLista(const QString& percorso, bool agente) {
  const QByteArray dati = leggiTutto(percorso);
  ListaSpecie lista;
  int n = 0;
  perOgniRiga(dati, [&n](const char*, const char*) { ++n; });
  lista.modificaVoci().reserve(static_cast<std::size_t>(n));
  ValoriLetti valori(n);
  perOgniRiga(dati, [&](const char* a, const char* b) {
    lista.aggiungi(voceDaRiga(a, b, agente, valori));
  });
  return lista;
}

QByteArray RigheFile(const ListaSpecie& lista, bool (*salta)(const QString&)) {
  qsizetype totale = 0;
  for (const Voce& v : lista.voci())
    for (const QString& campo : v.campi) totale += campo.size() + 1;
  QByteArray byte;
  byte.reserve(totale + lista.conta());
  for (const Voce& v : lista.voci()) {
    if (salta && salta(v[AliquotaIVA])) continue;
    for (int c = 1; c <= NumeroCampi; ++c) {
      if (c > 1) byte.append('\t');
      cp1252::codificaIn(byte, v[c]);
    }
    byte.append("\r\n", 2);
  }
  return byte;
}

bool ScriviFileIntero(const QString& percorso, const QByteArray& dati) {
  const OperazioniFile& op = OperazioniInUso();
  QSaveFile f(percorso);
  // A folder that takes no new file but holds a writable list: the list is written in place.
  // QSaveFile does so only when the temporary file cannot be made there.
  f.setDirectWriteFallback(true);
  // The bytes go to the file itself, each write checked, and nothing waits in Qt's buffer:
  // commit() ignores a failed flush of that buffer, and a small list would be lost as "saved".
  if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  const int fd = static_cast<int>(f.handle());
  bool ok = scriviTutto(op, fd, dati) && op.sincronizza(fd) == 0;
  if (!ok) f.cancelWriting();
  // Committed even after a failure, so the file is always closed the regular way: a QSaveFile
  // destroyed uncommitted removes its file (in some Qt versions also when written in place,
  // where that file is the list itself).
  ok = op.conferma(f) && ok;
  if (!ok) return false;
  const QFileInfo scritto(percorso);
  const QString vero = scritto.canonicalFilePath();
  return op.sincronizzaCartella(vero.isEmpty() ? scritto.absolutePath()
                                               : QFileInfo(vero).absolutePath()) == 0;
}

bool AccodaAlFile(const QString& percorso, const QByteArray& righe) {
  QByteArray dati;
  if (QFileInfo::exists(percorso)) {
    QFile f(percorso);
    if (!QFileInfo(percorso).isFile() || !f.open(QIODevice::ReadOnly)) return false;
    dati = f.readAll();
    if (f.error() != QFileDevice::NoError) return false;
  }
  // The last line must be ended before a new one starts; by the reading rules a CR alone
  // already ends it, and CR LF there would add an empty record.
  if (!dati.isEmpty() && !dati.endsWith('\r') && !dati.endsWith("\r\n")) dati.append("\r\n", 2);
  dati.append(righe);
  return ScriviFileIntero(percorso, dati);
}

void TogliAvanziDiSalvataggio(const QString& percorso) {
  const QFileInfo lista(percorso);
  const QString nome = lista.fileName();
  if (nome.isEmpty()) return;
  const QDir cartella = lista.absoluteDir();
  for (const QFileInfo& f :
       cartella.entryInfoList({nome + QStringLiteral(".??????")},
                              QDir::Files | QDir::NoSymLinks | QDir::CaseSensitive)) {
    // Only QSaveFile's own names: the list's name, a dot and six letters.
    const QString coda = f.fileName().mid(nome.size() + 1);
    if (!f.fileName().startsWith(nome + u'.') || coda.size() != 6) continue;
    bool soloLettere = true;
    for (QChar c : coda)
      if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) soloLettere = false;
    if (soloLettere) CancellaFile(f.absoluteFilePath());
  }
}

void LeggiListaGruvo(Programma& prog) {
  prog.SepCampi = kTab;
  prog.ListaGruvo = LeggiFileLista(prog.FileListaGruvo, false);
}

void LeggiLista(Programma& prog, RigheElenco* righe) {
  prog.SepCampi = kTab;
  prog.ListaCommissionario = LeggiFileLista(prog.FileListaCommissionario, true);
  if (righe) righe->aggiungiRighe(LineeElenco(prog));
}

bool ScriviLista(Programma& prog, Dialoghi& dialoghi) {
  if (ScriviFileIntero(prog.FileListaCommissionario,
                       RigheFile(prog.ListaCommissionario, saltaAgente)))
    return true;
  AvvisaScritturaFallita(dialoghi, prog.FileListaCommissionario);
  return false;
}

bool ScriviListaGruvo(Programma& prog, Dialoghi& dialoghi) {
  prog.SepCampi = kTab;
  if (ScriviFileIntero(prog.FileListaGruvo, RigheFile(prog.ListaGruvo, saltaGruvo))) return true;
  AvvisaScritturaFallita(dialoghi, prog.FileListaGruvo);
  return false;
}

bool AggiungiRigaLista(const QString& percorso, const QStringList& campi, const QString& sep) {
  QByteArray riga;
  cp1252::codificaIn(riga, campi.join(sep));
  riga.append("\r\n", 2);
  return AccodaAlFile(percorso, riga);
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
  QString riga = (*v)[AliquotaIVA] + QStringLiteral(" - ") + (*v)[CodiceALFA] +
                 QStringLiteral(" ") + (*v)[DescrizionePersonalizzata];
  if (!((*v)[CodiceALFA].size() >= 3 && (*v)[NomeLatino].size() >= 2))
    riga += QStringLiteral(" <--------definire");
  return riga;
}

QStringList LineeElenco(const Programma& prog) {
  QStringList righe;
  righe.reserve(prog.ListaCommissionario.conta());
  for (int r = 1; r <= prog.ListaCommissionario.conta(); ++r) righe.append(VoceLista(prog, r));
  return righe;
}
