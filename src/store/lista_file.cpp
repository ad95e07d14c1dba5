#include "store/lista_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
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

// The file a save writes: the path itself or, for a symbolic link, the file it leads to (even
// one not there yet), so the link stays a link.
QString fileDaScrivere(const QString& percorso) {
  QFileInfo f(percorso);
  // A loop of links ends the walk where the system would refuse to follow it.
  for (int salti = 0; salti < 40 && f.isSymLink(); ++salti) f.setFile(f.symLinkTarget());
  return f.absoluteFilePath();
}

// The temporary file of a save sits beside its file as ".<name>.salvataggio-" and six letters
// or digits: hidden, and a name no user gives, so that only these are cleared away at start.
const QString kAlfabetoAvanzo =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
constexpr int kCaratteriAvanzo = 6;
QString inizioAvanzo(const QString& nome) {
  return u'.' + nome + QStringLiteral(".salvataggio-");
}
QString seiCaratteri() {
  QString s;
  for (int i = 0; i < kCaratteriAvanzo; ++i)
    s += kAlfabetoAvanzo[QRandomGenerator::global()->bounded(
        static_cast<int>(kAlfabetoAvanzo.size()))];
  return s;
}

// The old bytes back over a save in place that failed, cut to their length. Straight to the
// system: their blocks are still the file's, so even a full disk takes them back.
void rimettiIVecchi(int fd, const QByteArray& vecchi, const QByteArray& nativo) {
  if (::lseek(fd, 0, SEEK_SET) != 0 || !scriviTutto(OperazioniDiSistema(), fd, vecchi) ||
      ::ftruncate(fd, vecchi.size()) != 0 || ::fdatasync(fd) != 0)
    qWarning("Il vecchio contenuto di %s non è stato rimesso: %s", nativo.constData(),
             std::strerror(errno));
}

// A folder that takes no new file: the new bytes go over the old ones, the file is not cut
// before every byte and the sync went well, and any failure puts the old bytes back. Only a kill
// half way can leave part of the new list here.
bool scriviSulPosto(const OperazioniFile& op, const QByteArray& nativo, const QByteArray& dati) {
  const int fd = ::open(nativo.constData(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  QByteArray vecchi;
  struct stat s {};
  if (::fstat(fd, &s) == 0) vecchi.reserve(static_cast<qsizetype>(s.st_size));
  bool letto = true;
  char blocco[65536];
  for (;;) {
    const ssize_t n = ::read(fd, blocco, sizeof blocco);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) letto = false;
    if (n <= 0) break;
    vecchi.append(blocco, n);
  }
  bool ok = letto && ::lseek(fd, 0, SEEK_SET) == 0 && scriviTutto(op, fd, dati) &&
            op.sincronizza(fd) == 0 &&
            (dati.size() >= vecchi.size() ||
             (op.tronca(fd, dati.size()) == 0 && op.sincronizza(fd) == 0));
  if (letto && !ok) rimettiIVecchi(fd, vecchi, nativo);
  ::close(fd);
  return ok;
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
  const QString file = fileDaScrivere(percorso);
  const QByteArray nativo = QFile::encodeName(file);
  struct stat vecchio {};
  const bool esiste = ::stat(nativo.constData(), &vecchio) == 0;
  if (!esiste && errno != ENOENT) return false;
  // What stands there and is no file (a folder) stays, and so does a list that may not be written.
  if (esiste && (!S_ISREG(vecchio.st_mode) || ::access(nativo.constData(), W_OK) != 0))
    return false;
  const QFileInfo info(file);
  const QString cartella = info.absolutePath();
  QString temporaneo;
  int fd = -1;
  for (int prova = 0; prova < 100 && fd < 0; ++prova) {
    temporaneo = cartella + u'/' + inizioAvanzo(info.fileName()) + seiCaratteri();
    fd = op.crea(temporaneo);
    if (fd < 0 && errno != EEXIST) break;
  }
  // Only a folder that refuses new files sends the save in place; any other failure (a name too
  // long, a full disk) is the save's.
  if (fd < 0)
    return esiste && (errno == EACCES || errno == EPERM || errno == EROFS) &&
           scriviSulPosto(op, nativo, dati);
  // The new list keeps the old one's permissions (a new one has 0666 less the umask from its
  // creation). A file system that keeps none refuses, and the list is saved all the same.
  if (esiste) ::fchmod(fd, vecchio.st_mode & 07777);
  bool ok = scriviTutto(op, fd, dati) && op.sincronizza(fd) == 0;
  ok = (::close(fd) == 0 || errno == EINTR) && ok;
  if (!ok || op.rinomina(temporaneo, file) != 0) {
    ::unlink(QFile::encodeName(temporaneo).constData());
    return false;
  }
  // Renamed, the new list is what every reader sees: the save is done. Only a power cut before
  // the folder reaches the disk could still bring the old one back.
  if (op.sincronizzaCartella(cartella) != 0)
    qWarning("Cartella non sincronizzata dopo il salvataggio di %s: %s",
             nativo.constData(), std::strerror(errno));
  return true;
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
  const QFileInfo lista(fileDaScrivere(percorso));
  const QString inizio = inizioAvanzo(lista.fileName());
  for (const QFileInfo& f :
       lista.absoluteDir().entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
    const QString nome = f.fileName();
    if (nome.size() != inizio.size() + kCaratteriAvanzo || !nome.startsWith(inizio)) continue;
    bool nostro = true;
    for (QChar c : QStringView(nome).mid(inizio.size()))
      if (!kAlfabetoAvanzo.contains(c)) nostro = false;
    if (nostro) CancellaFile(f.absoluteFilePath());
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
