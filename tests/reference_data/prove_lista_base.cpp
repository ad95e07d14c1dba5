/*
 * Pins down the built-in list of 1011 records through known rows, exact key lists and counts. Most
 * cases pass a condition to chiaviDove, which returns the matching keys in stored order, and
 * compare them with a list spelled out through parole; a record that moved therefore fails as well
 * as one that changed. Only the first case writes the list to a file, while the others read the
 * records in memory. Records and fields are numbered from 1, but the vector is indexed from 0,
 * hence the many "- 1".
 */
#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>

#include "platform/cp1252.h"
#include "reference_data/generatore.h"
#include "reference_data/lista_base.h"
#include "righe_file.h"
#include "support/cartella_prova.h"

namespace {
// Returned by reference, which the code relies on: L().begin() and L().end() in one call must
// belong to the same vector.
const std::vector<Voce>& L() { return ListaBase(); }

// Long lists are split over adjacent literals that the compiler joins, so each piece but the last
// needs its closing blank, or two keys would merge into one. Doubled blanks do no harm, as empty
// parts are dropped.
QStringList parole(const char* elenco) {
  return QString::fromLatin1(elenco).split(u' ', Qt::SkipEmptyParts);
}

// Keys of the records numbered primo..ultimo that satisfy `cond`, in stored order.
template <typename Cond>
QStringList chiaviDove(Cond cond, int primo = 1, int ultimo = 1011) {
  // Both ends of the range are included and must lie within the list, because operator[] checks no
  // bounds.
  QStringList chiavi;
  for (int r = primo; r <= ultimo; ++r)
    if (cond(L()[static_cast<std::size_t>(r - 1)])) chiavi.append(L()[r - 1][CodiceALFA]);
  return chiavi;
}

// The regular form has exactly one blank before the bracket and none inside it: "Zeo" and "Cyttus
// spp." give "Zeo (Cyttus spp.)".
QString descrizioneDiRegola(const Voce& v) {
  return v[NomeInFattura] + QStringLiteral(" (") + v[NomeLatino] + QStringLiteral(")");
}
}  // namespace

TEST(ListaBase, RecordNotiCampoPerCampoERigaPerRigaNelFile) {
  struct Atteso {
    int riga;
    const char* campi[NumeroCampi];
  };
  // Besides the first and last record, the rows include odd ones: a one-digit key (8), accents
  // with a double blank (185), a key with a small letter (411) and a blank before ")" that the
  // Latin field itself lacks (757).
  const Atteso kAttesi[] = {
      {1, {"10", "Zeo (Cyttus spp.)", "Cyttus spp.", "Pesci", "Gruvo", "Zeo", "99999", "001"}},
      {8,
       {"10", "Sogliola atlantica (Pegusa macrophtalma)", "Pegusa macrophtalma", "Pesci", "Gruvo",
        "Sogliola atlantica", "99999", "9"}},
      {185,
       {"10", "Baccalà (se salato e stagionato)  o Stoccafisso (se essiccato) (Gadus morhua (COD))",
        "Gadus morhua (COD)", "Pesci", "Gruvo",
        "Baccalà (se salato e stagionato)  o Stoccafisso (se essiccato)", "99999", "CO"}},
      {369,
       {"10", "Piè d’asino (Glycimeris glycimeris)", "Glycimeris glycimeris", "Molluschi bivalvi",
        "Gruvo", "Piè d’asino", "99999", "GKL"}},
      {411,
       {"10", "Mezzobecco (Hemiramphus far)", "Hemiramphus far", "Pesci", "Gruvo", "Mezzobecco",
        "99999", "HHf"}},
      {504,
       {"10", "Lampreda di fiume (Petromyzon fluviatilis)", "Petromyzon fluviatilis", "Pesci",
        "Gruvo", "Lampreda di fiume", "99999", "LAR"}},
      {757,
       {"10", "Scorfano oceanico (Sebastes capensis )", "Sebastes capensis", "Pesci", "Gruvo",
        "Scorfano oceanico", "99999", "REC"}},
      {758,
       {"10", "Scorfano atlantico (Sebastes norvegicus)", "Sebastes norvegicus", "Pesci", "Gruvo",
        "Scorfano atlantico", "99999", "REB"}},
      {978,
       {"10", "Sardina oceanica (Etrumeus sadina)", "Etrumeus sadina", "Pesci", "Gruvo",
        "Sardina oceanica", "99999", "RRH"}},
      {1011,
       {"10", "Cappasanta australe (Zygochlamys patagonica)", "Zygochlamys patagonica",
        "Molluschi bivalvi", "Gruvo", "Cappasanta australe", "99999", "ZYP"}},
  };
  CartellaProva c;
  GeneraListaGruvo(c.prog, c.prog.FileListaGruvo);
  const QList<QByteArray> righe = RigheCrLf(LeggiByte(c.prog.FileListaGruvo));
  ASSERT_EQ(righe.size(), 1011);
  for (const Atteso& a : kAttesi) {
    SCOPED_TRACE(a.riga);
    QStringList campi;
    // The literals hold accented letters, which take two bytes or more in UTF-8; read as Latin-1
    // each would become several characters.
    for (const char* campo : a.campi) campi.append(QString::fromUtf8(campo));
    const Voce& v = L()[static_cast<std::size_t>(a.riga - 1)];
    for (int f = 1; f <= NumeroCampi; ++f) EXPECT_EQ(v[f], campi[f - 1]) << "field " << f;
    // The line must equal the fields joined by tabs in the code page, so an added, lost or
    // reordered field shows here even if the record in memory is right.
    EXPECT_EQ(righe[a.riga - 1], cp1252::codifica(campi.join(u'\t')));
  }
  // One byte per letter in the code page: è E8, ’ 92.
  EXPECT_EQ(righe[368].split('\t')[NomeInFattura - 1],
            QByteArray::fromHex("5069E82064926173696E6F"));
  // The double blank before "o" is part of the data and must reach the file as it is.
  EXPECT_TRUE(righe[184].contains("Baccal\xE0 (se salato e stagionato)  o Stoccafisso"));
}

TEST(ListaBase, OrdineCrescenteDeiCodiciTranneQuattroPosti) {
  QList<int> discese;
  // Notes each record whose key is greater than the next one's. Keys compare as text, not as
  // numbers: record 8 has "9" and record 9 has "010", and "9" comes after "0", so 8 is noted.
  for (int r = 1; r < 1011; ++r)
    if (L()[r - 1][CodiceALFA] > L()[r][CodiceALFA]) discese.append(r);
  EXPECT_EQ(discese, (QList<int>{8, 29, 757, 977}));

  const auto chiavi = [](int primo, int ultimo) {
    return chiaviDove([](const Voce&) { return true; }, primo, ultimo);
  };
  // These slices show the neighbours at each descent and, further down, at the batch borders
  // 253/254, 503/504 and 753/754.
  EXPECT_EQ(chiavi(7, 9), parole("008 9 010"));
  EXPECT_EQ(chiavi(29, 31), parole("034 032 AAA"));
  EXPECT_EQ(chiavi(184, 187), parole("CMR CO COB COD"));
  EXPECT_EQ(chiavi(756, 759), parole("REA REC REB REV"));
  // By its code "RRH" would belong between these two; it stands at 978 instead.
  EXPECT_EQ(chiavi(782, 783), parole("RQU RRJ"));
  EXPECT_EQ(chiavi(977, 979), parole("WRM RRH WRX"));
  EXPECT_EQ(chiavi(253, 254), parole("DYL EEA"));
  EXPECT_EQ(chiavi(503, 504), parole("LAP LAR"));
  EXPECT_EQ(chiavi(753, 754), parole("RCR RCW"));
}

TEST(ListaBase, CodiciELatiniUniciSenzaRiguardoAlleMaiuscole) {
  QSet<QString> codici, latini;
  for (const Voce& v : L()) {
    codici.insert(v[CodiceALFA].toLower());
    // All blanks are removed, so two Latin names that differ just in spacing or case would count
    // as one and make the set smaller than 1011.
    latini.insert(v[NomeLatino].toLower().remove(u' '));
  }
  EXPECT_EQ(L().size(), 1011u);
  EXPECT_EQ(codici.size(), 1011);
  EXPECT_EQ(latini.size(), 1011);
}

TEST(ListaBase, TipiDiCodiceALFA) {
  const auto cifre = [](const Voce& v) {
    // The test for an empty key is needed because all_of is true on an empty range, which would
    // count such a key as numeric.
    return !v[CodiceALFA].isEmpty() && std::all_of(v[CodiceALFA].begin(), v[CodiceALFA].end(),
                                                   [](QChar c) { return c.isDigit(); });
  };
  const QStringList numerati = chiaviDove(cifre);
  // The search over the whole list must find no more than the search over the first 30 records; as
  // 30 keys are expected, those records are all numeric.
  EXPECT_EQ(numerati, chiaviDove(cifre, 1, 30));
  EXPECT_EQ(numerati, parole("001 002 003 004 005 007 008 9 010 011 012 014 015 016 017 018 019 "
                             "020 021 022 023 024 025 026 027 028 031 033 034 032"));

  EXPECT_EQ(chiaviDove([](const Voce& v) { return v[CodiceALFA] != v[CodiceALFA].toUpper(); }),
            QStringList{QStringLiteral("HHf")});

  // A derived code: two letters of the code its Latin name ends with, and a digit counting the
  // derived codes with those two letters; the base record stands later in the list.
  const QRegularExpression finale(QStringLiteral(" \\(([A-Z]{3})\\)$"));
  QStringList derivati;
  // Counts the derived codes met so far for each two-letter prefix; a prefix not seen yet starts
  // at 0.
  QMap<QString, int> perPrefisso;
  for (std::size_t i = 0; i < L().size(); ++i) {
    const QRegularExpressionMatch m = finale.match(L()[i][NomeLatino]);
    if (!m.hasMatch()) {
      // A Latin name with a bracket must end in a three-letter code; any other bracket would
      // escape the derived list unnoticed.
      EXPECT_FALSE(L()[i][NomeLatino].contains(u'(')) << L()[i][CodiceALFA].toStdString();
      continue;
    }
    const QString& codice = L()[i][CodiceALFA];
    const QString base = m.captured(1);
    derivati.append(codice);
    // The search starts at i + 1, so a base that is missing and one that stands before its derived
    // code both fail.
    EXPECT_TRUE(std::any_of(L().begin() + static_cast<std::ptrdiff_t>(i) + 1, L().end(),
                            [&](const Voce& v) { return v[CodiceALFA] == base; }))
        << codice.toStdString();
    const QString prefisso = base.left(2);
    // Counting follows stored order, so the three codes with prefix "FC" must come as FC1, FC2,
    // FC3. "CO" has no digit: its base is "COD", and a two-letter code must equal the prefix
    // alone.
    const int n = ++perPrefisso[prefisso];
    EXPECT_EQ(codice, codice.size() == 2 ? prefisso : prefisso + QString::number(n));
  }
  EXPECT_EQ(derivati, parole("CD1 CO FC1 FC2 FC3 FL1 FN1 GA1 GA2 GB1 IL1 IS1 KF1 OC1 OC2 OR1 PC1 "
                             "PC2 PI1 PL1 PO1 SH1 SV1 TL1"));

  const QRegularExpression fao(QStringLiteral("^[A-Z]{3}$"));
  const qsizetype codiciFao =
      chiaviDove([&](const Voce& v) { return fao.match(v[CodiceALFA]).hasMatch(); }).size();
  EXPECT_EQ(codiciFao, 956);
  // The kinds do not overlap and together cover the list: 30 numeric, 24 derived, 956 of three
  // capitals, and 1 for "HHf", which fits none of them.
  EXPECT_EQ(numerati.size() + derivati.size() + codiciFao + 1, 1011);
}

TEST(ListaBase, AliquoteIVA) {
  // "22" for the lobsters and the oysters, "4" for the samphire, "10" for all the rest.
  EXPECT_EQ(chiaviDove([](const Voce& v) {
              return v[AliquotaIVA] == u"22" && v[Famiglia] == u"Crostacei";
            }),
            parole("INZ JSX LBA LBE LOY NRH NUG NUP NUT PJH PSL SLN SLO SLS SLV UHR"));
  EXPECT_EQ(chiaviDove([](const Voce& v) {
              return v[AliquotaIVA] == u"22" && v[Famiglia] == u"Molluschi bivalvi";
            }),
            parole("OYC OYF OYG OYS"));
  // 16 Crostacei and 4 Molluschi bivalvi already make 20, so no other family has this rate.
  EXPECT_EQ(chiaviDove([](const Voce& v) { return v[AliquotaIVA] == u"22"; }).size(), 20);
  EXPECT_EQ(chiaviDove([](const Voce& v) { return v[AliquotaIVA] == u"4"; }),
            QStringList{QStringLiteral("024")});
  // With 20 at "22" and one at "4" this reaches 1011, which leaves no room for a fourth rate.
  EXPECT_EQ(chiaviDove([](const Voce& v) { return v[AliquotaIVA] == u"10"; }).size(), 990);
}

TEST(ListaBase, CodiceENumeroUgualiOvunque) {
  EXPECT_TRUE(chiaviDove([](const Voce& v) {
                return v[Codice] != u"Gruvo" || v[CodiceNumerico] != u"99999";
              }).isEmpty());
}

TEST(ListaBase, FamigliePerLotto) {
  struct Conta {
    int lotto;
    // Families absent from a batch are left out, not listed with 0, because the count below
    // creates an entry just for those it meets.
    QMap<QString, int> famiglie;
  };
  // Batch 2 holds one "Pesci" more and one "Crostacei" less than the market's count (170, 27):
  // the record is not known, and the data keeps the zoological group of every species.
  const Conta kConte[] = {
      {1,
       {{"Pesci", 195},
        {"Crostacei", 27},
        {"Molluschi bivalvi", 20},
        {"Altro", 5},
        {"Molluschi gasteropodi", 3},
        {"Molluschi cefalopodi", 3}}},
      {2,
       {{"Pesci", 171},
        {"Crostacei", 26},
        {"Molluschi bivalvi", 21},
        {"Molluschi cefalopodi", 17},
        {"Molluschi gasteropodi", 12},
        {"Echinodermi", 3}}},
      {3,
       {{"Pesci", 149},
        {"Crostacei", 52},
        {"Molluschi cefalopodi", 28},
        {"Molluschi bivalvi", 15},
        {"Molluschi gasteropodi", 6}}},
      {4,
       {{"Pesci", 181},
        {"Crostacei", 28},
        {"Molluschi bivalvi", 26},
        {"Molluschi cefalopodi", 14},
        {"Echinodermi", 5},
        {"Molluschi gasteropodi", 3},
        {"Molluschi tunicati", 1}}},
  };
  for (const Conta& c : kConte) {
    SCOPED_TRACE(c.lotto);
    // The borders come from LottiBase, both ends included, so a shifted border changes the counts
    // even when the records are right.
    const LottoBase& l = LottiBase[static_cast<std::size_t>(c.lotto - 1)];
    QMap<QString, int> fatte;
    for (int r = l.primo; r <= l.ultimo; ++r)
      ++fatte[L()[static_cast<std::size_t>(r - 1)][Famiglia]];
    // Maps are equal only if names and numbers both agree, so an unexpected family fails too. The
    // counts add up to the batch sizes: 253, 250, 250 and 258.
    EXPECT_EQ(fatte, c.famiglie);
  }
}

TEST(ListaBase, FamiglieDiversaDaPesciPerCodice) {
  struct Elenco {
    const char* famiglia;
    const char* chiavi;
  };
  // Records 504 to 1011 that are not "Pesci".
  const Elenco kElenchi[] = {
      {"Crostacei",
       "LBA LBE LOQ LOY MEC MET MFH MFL MFS MJB MJE MKK MPN MTS MUD NAP NAW NAY NEA NEP NKR NPN "
       "NRG NRH NUG NUP NUT ORL OVP PAG PBA PC1 PCB PCL PEZ PJH PJK PNB PNI PNP PNS PNT PNV PRA "
       "PRB PRF PSL PST PVQ PVR PWY QPX RCW RRJ RRS SCD SCR SCY SKM SLN SLO SLS SLV SOJ SOK SOP "
       "SQH SSH TGS THQ TIP TLK UHR UNG WKP XKX YLI YLK YLL YPS"},
      {"Molluschi cefalopodi",
       "OC1 OC2 OCC OCM OCN OCW OCZ OFJ OFY OGB OGK OJD OJE OJH OJI OJJ OJL OJN OQC OQF OQL OQR "
       "OQU OQY OUJ OUM QDM QGU ROA SQA SQE SQF SQI SQJ SQL SQM SQO SQP SQR TDQ TSQ UHL"},
      {"Molluschi bivalvi",
       "MSM MUS MXL MYC NDQ NWP ONK OYC OYF OYG OYS PAU PQQ PTS QSC RKQ RTV SCA SCB SCE SCG SCQ "
       "SCX SCZ SJA SVE SVT TGZ TUW TVM TWG ULT UMP UUT VEV VNA VNR VSC XMS ZEC ZYP"},
      {"Molluschi gasteropodi", "LQC NKS NSQ OBX OHQ PER RPW UQK WHE"},
      {"Echinodermi", "UCH URM URS UYD UYF"},
      {"Molluschi tunicati", "SSG"},
  };
  for (const Elenco& e : kElenchi) {
    const QString famiglia = QString::fromUtf8(e.famiglia);
    // The range is batches 3 and 4 together, so the lists agree with the counts per batch:
    // Crostacei has 52 + 28 = 80 keys.
    EXPECT_EQ(chiaviDove([&](const Voce& v) { return v[Famiglia] == famiglia; }, 504, 1011),
              parole(e.chiavi))
        << e.famiglia;
  }
  // Under "Pesci" though not fish: two sea snails and two jellyfish.
  const QStringList pesci = chiaviDove([](const Voce& v) { return v[Famiglia] == u"Pesci"; });
  for (const QString& k : parole("NVJ SNE RQU 023"))
    EXPECT_TRUE(pesci.contains(k)) << k.toStdString();
  // This search and the next cover the whole list, not just the second half; the five keys are the
  // five that batch 1 counts under "Altro".
  EXPECT_EQ(chiaviDove([](const Voce& v) { return v[Famiglia] == u"Altro"; }),
            parole("019 024 033 034 COL"));
  EXPECT_EQ(chiaviDove([](const Voce& v) { return v[Famiglia] == u"Molluschi tunicati"; }),
            QStringList{QStringLiteral("SSG")});
}

TEST(ListaBase, CampiPienoSenzaSeparatoriNeBlanchiAiBordi) {
  for (const Voce& v : L())
    for (int f = 1; f <= NumeroCampi; ++f) {
      const QString& s = v[f];
      // The file has one record per line with tabs between fields, so a tab inside a field would
      // shift those after it and a CR or LF would break the line. Blanks inside a field are
      // allowed, even doubled.
      EXPECT_FALSE(s.isEmpty() || s.startsWith(u' ') || s.endsWith(u' ') || s.contains(u'\t') ||
                   s.contains(u'\r') || s.contains(u'\n'))
          << v[CodiceALFA].toStdString() << " field " << f;
    }
}

TEST(ListaBase, LettereFuoriASCIISoloNeiTrediciRecord) {
  const QString ammesse = QString::fromUtf8("àèìòù’");
  QStringList conNonAscii;
  for (const Voce& v : L()) {
    // One flag per record keeps its key from being listed twice when the same letter occurs in
    // both the name and the description.
    bool trovata = false;
    for (int f = 1; f <= NumeroCampi; ++f)
      for (QChar c : v[f])
        if (c.unicode() > 127) {
          trovata = true;
          EXPECT_TRUE(ammesse.contains(c)) << v[CodiceALFA].toStdString();
          // Latin names, families, rates and keys must therefore stay plain ASCII.
          EXPECT_TRUE(f == DescrizionePersonalizzata || f == NomeInFattura)
              << v[CodiceALFA].toStdString();
        }
    if (trovata) conNonAscii.append(v[CodiceALFA]);
  }
  EXPECT_EQ(conNonAscii, parole("CO CPL ETX GBO GKL GUP GUQ ISI OHQ PCO POS RKQ WHB"));
}

TEST(ListaBase, DescrizioniDiRegolaTranneLeEccezioni) {
  const QStringList eccezioni = parole(
      "002 005 011 022 033 034 AAS ALF ANG ARQ ASU BAR BMG BOG BXM CAG CAT CIR COD COE CRE CRJ "
      "CRR CRS CSH CTT DNI EGY EZS FLA FLE FN1 GHL GIP HEL HKE HTF IFF JDP LEE LMA LPK MLN MPT MVJ "
      "MYN NVJ OCM OFJ OKP ONN OYS PFM PI1 PIL POD QSC REC RJI RPU RPW SAB SBG SOL SRJ WHM WKK WRM "
      "WRX XPO YRS YSV");
  // The list above is compared whole and in order, so a description that becomes regular fails
  // just like a new irregular one.
  EXPECT_EQ(chiaviDove([](const Voce& v) {
              return v[DescrizionePersonalizzata] != descrizioneDiRegola(v);
            }),
            eccezioni);

  // How each exception departs from the rule.
  QMap<QString, QStringList> perTipo;
  for (const Voce& v : L()) {
    if (!eccezioni.contains(v[CodiceALFA])) continue;
    const QString& n = v[NomeInFattura];
    const QString& l = v[NomeLatino];
    const QString& d = v[DescrizionePersonalizzata];
    // This is the answer when none of the patterns below fits. Each pattern is compared with the
    // whole description and no two give the same text, so their order does not matter.
    QString tipo = QStringLiteral("altro taxon");
    if (d == n + "  (" + l + ")")
      tipo = QStringLiteral("due blanchi");
    else if (d == n + "   (" + l + ")")
      tipo = QStringLiteral("tre blanchi");
    else if (d == n + " (" + l + " )")
      tipo = QStringLiteral("blank prima di )");
    else if (d == n + "   (" + l + " )")
      tipo = QStringLiteral("tre blanchi e blank prima di )");
    else if (d == n)
      tipo = QStringLiteral("senza latino");
    perTipo[tipo].append(v[CodiceALFA]);
  }
  // The six kinds account for all 72 exceptions: 49 + 11 + 8 + 1 + 2 + 1.
  EXPECT_EQ(perTipo[QStringLiteral("due blanchi")].size(), 49);
  EXPECT_EQ(perTipo[QStringLiteral("tre blanchi")],
            parole("ALF CAT COE CRE CRR FN1 HKE LPK QSC RPW WHM"));
  EXPECT_EQ(perTipo[QStringLiteral("blank prima di )")], parole("CTT FLE GIP OYS POD REC SBG YSV"));
  EXPECT_EQ(perTipo[QStringLiteral("tre blanchi e blank prima di )")], parole("ASU"));
  EXPECT_EQ(perTipo[QStringLiteral("senza latino")], parole("033 034"));
  EXPECT_EQ(perTipo[QStringLiteral("altro taxon")], parole("MLN"));
  EXPECT_EQ(L()[558][DescrizionePersonalizzata], QStringLiteral("Lutiano (Lutjanus)"));

  // Unlike keys and Latin names, descriptions are compared exactly, with case and blanks as they
  // stand.
  QSet<QString> descrizioni;
  for (const Voce& v : L()) descrizioni.insert(v[DescrizionePersonalizzata]);
  EXPECT_EQ(descrizioni.size(), 1011);
}
