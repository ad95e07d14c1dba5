#!/usr/bin/env python3
"""Builds the built-in reference list, src/reference_data/lista_base.tsv.

Inputs: the description texts of the list (markdown: keys in stored order, the records given
in full, the per-key facts and the notes on records) and FAO's ASFIS entries of its codes.
Sources, highest first:
  1. records given in full, exactly as written;
  2. single fields stated for a record elsewhere (keys and order, rates and Famiglia by key,
     Latin names by key, trade names and genera that a note on one record gives for another);
  3. the column rules: rate "10", Codice "Gruvo", CodiceNumerico "99999", description =
     invoice name + " (" + Latin name + ")";
  4. Latin name from ASFIS ("Xus spp" becomes "Xus"; a family or higher taxon stays as FAO
     names it); Famiglia of records 1-503 from the ASFIS group;
  5. invoice name = Latin name: the market's Italian names of those records are in no source,
     and the scientific name is truthful on an invoice.

Output: UTF-8, one record per line (LF), the eight fields of Voce joined by TAB.

  lista_base.py --sources A.md B.md --asfis asfis.tsv            writes the file
  lista_base.py --sources A.md B.md --asfis asfis.tsv --check    compares with the file
"""

import argparse
import collections
import re
import sys
from pathlib import Path

CAMPI = ["AliquotaIVA", "DescrizionePersonalizzata", "NomeLatino", "Famiglia", "Codice",
         "NomeInFattura", "CodiceNumerico", "CodiceALFA"]
USCITA = Path(__file__).resolve().parent.parent / "src" / "reference_data" / "lista_base.tsv"
QUOTATI = re.compile(r'"([^"]*)"')


class Errore(Exception):
    pass


def controlla(cond, messaggio):
    if not cond:
        raise Errore(messaggio)


def leggi_chiavi(testo):
    """CodiceALFA of every record, in stored order, from the key lists."""
    pezzi = []
    for m in re.finditer(r"^- Records (\d+)-(\d+): (.*)$", testo, re.M):
        primo, ultimo = int(m.group(1)), int(m.group(2))
        pezzi.append((primo, ultimo - primo + 1, QUOTATI.findall(m.group(3))))
    for m in re.finditer(r"^Keys of batch \d+, in stored order \((\d+) rows, row (\d+) first\): "
                         r"(.*)$", testo, re.M):
        pezzi.append((int(m.group(2)), int(m.group(1)), QUOTATI.findall(m.group(3))))
    pezzi.sort()
    chiavi = []
    for primo, quanti, codici in pezzi:
        controlla(primo == len(chiavi) + 1, f"key list starting at {primo} leaves a gap")
        controlla(len(codici) == quanti, f"key list at {primo}: {len(codici)} keys, not {quanti}")
        chiavi += codici
    return chiavi


def leggi_lotti(testo):
    """(first record, last record) of each batch, from the batch table."""
    lotti = {}
    for m in re.finditer(r"^\| (\d) \| `GeneraListaGruvo\d`[^|]*\| (\d+)-(\d+) \| (\d+) \|",
                         testo, re.M):
        lotti[int(m.group(1))] = (int(m.group(2)), int(m.group(3)))
    controlla(sorted(lotti) == [1, 2, 3, 4], "batch table not found")
    return lotti


def celle(riga):
    return [c.strip() for c in riga.strip()[1:-1].split("|")]


def senza_virgolette(cella, dove):
    controlla(len(cella) >= 2 and cella[0] == '"' and cella[-1] == '"' and cella.count('"') == 2,
              f"{dove}: not a single quoted value: {cella}")
    return cella[1:-1]


def leggi_record_completi(testo):
    """Records whose fields are all given: {row: (fields, note)}."""
    completi = {}
    righe = testo.splitlines()
    i = 0
    while i < len(righe):
        riga = righe[i]
        i += 1
        if not riga.startswith("|"):
            continue
        testa = [c.strip("`") for c in celle(riga)]
        if testa[0] not in ("Record", "Row") or "CodiceALFA" not in testa:
            continue
        i += 1  # the | --- | line
        while i < len(righe) and righe[i].startswith("|"):
            valori = celle(righe[i])
            dove = f"line {i + 1}"
            i += 1
            controlla(len(valori) == len(testa), f"{dove}: {len(valori)} cells")
            numero = int(valori[0])
            campi = {}
            for nome, valore in zip(testa[1:-1], valori[1:-1]):
                controlla(nome in CAMPI, f"{dove}: unknown column {nome}")
                campi[nome] = senza_virgolette(valore, dove)
            # Two fields the tables of later records leave out: the column rules give them.
            campi.setdefault("Codice", "Gruvo")
            campi.setdefault("CodiceNumerico", "99999")
            controlla(numero not in completi, f"record {numero} given twice")
            completi[numero] = ([campi[c] for c in CAMPI], valori[-1])
    return completi


def leggi_aliquote(testo):
    """{key: rate} for the rates other than "10"."""
    riga = re.search(r"^1\. `AliquotaIVA`:(.*)$", testo, re.M)
    controlla(riga, "rate column not found")
    aliquote = {}
    ventidue = re.search(r'"22" stands in (.*?); "4"', riga.group(1))
    for m in re.finditer(r"\((\d+): ([^)]*)\)", ventidue.group(1)):
        codici = QUOTATI.findall(m.group(2))
        controlla(len(codici) == int(m.group(1)), "rate list count")
        aliquote.update((c, "22") for c in codici)
    quattro = re.search(r'"4" stands only in the record "([^"]+)"', riga.group(1))
    aliquote[quattro.group(1)] = "4"
    # The lists of later batches must say the same.
    for m in re.finditer(r'^`AliquotaIVA` of batch \d+: "22" in (\d+) rows, (.*?); "10"', testo,
                         re.M):
        codici = QUOTATI.findall(m.group(2))
        controlla(len(codici) == int(m.group(1)), "batch rate list count")
        for c in codici:
            controlla(aliquote.get(c) == "22", f"rate lists disagree on {c}")
    return aliquote


def leggi_famiglie(testo, lotti, chiavi):
    """{key: Famiglia} for the batches whose Famiglia is listed by key."""
    famiglie = {}
    righe = testo.splitlines()
    for i, riga in enumerate(righe):
        m = re.match(r'^`Famiglia` of batch (\d+), by key, for every value other than "([^"]+)" '
                     r"\(the other (\d+) rows", riga)
        if not m:
            continue
        lotto, resto, quanti_resto = int(m.group(1)), m.group(2), int(m.group(3))
        primo, ultimo = lotti[lotto]
        elencati = {}
        j = i + 1
        while j < len(righe) and not righe[j].strip():
            j += 1
        while j < len(righe) and righe[j].startswith("- "):
            v = re.match(r'^- "([^"]+)" \((\d+)\): (.*)$', righe[j])
            codici = QUOTATI.findall(v.group(3))
            controlla(len(codici) == int(v.group(2)), f"Famiglia list {v.group(1)} count")
            for c in codici:
                controlla(c in chiavi[primo - 1:ultimo], f"{c} is not in batch {lotto}")
                elencati[c] = v.group(1)
            j += 1
        for c in chiavi[primo - 1:ultimo]:
            famiglie[c] = elencati.get(c, resto)
        controlla(sum(1 for c in chiavi[primo - 1:ultimo] if c not in elencati) == quanti_resto,
                  f"batch {lotto}: the rest is not {quanti_resto}")
    return famiglie


def leggi_latini(testo):
    """{key: NomeLatino} that the Latin-name column names by key."""
    riga = re.search(r"^3\. `NomeLatino`:(.*)$", testo, re.M)
    controlla(riga, "Latin name column not found")
    return {k: v for v, k in re.findall(r'"([^"]+)" in "([^"]+)"', riga.group(1))}


def leggi_famiglie_dichiarate(testo, lotti):
    """{batch: Counter} of the Famiglia counts stated per batch, for the report only."""
    dichiarate = {}
    inizio = None
    for riga in testo.splitlines():
        m = re.match(r'^- \d+ records, CodiceALFA "[^"]+" \(record (\d+)\)', riga)
        if m:
            inizio = int(m.group(1))
        m = re.match(r"^- `Famiglia`: (.*)$", riga)
        if m and inizio:
            lotto = next(n for n, (p, _) in lotti.items() if p == inizio)
            dichiarate[lotto] = collections.Counter(
                {v: int(n) for v, n in re.findall(r'"([^"]+)" (\d+)', m.group(1))})
        for m in re.finditer(r'Batch (\d+): ((?:"[^"]+" \d+(?:, )?)+)', riga):
            dichiarate[int(m.group(1))] = collections.Counter(
                {v: int(n) for v, n in re.findall(r'"([^"]+)" (\d+)', m.group(2))})
    return dichiarate


def leggi_asfis(percorso):
    voci = {}
    with open(percorso, encoding="utf-8") as f:
        testa = None
        for riga in f:
            if riga.startswith("#"):
                continue
            valori = riga.rstrip("\n").split("\t")
            if testa is None:
                testa = valori
                continue
            voce = dict(zip(testa, valori))
            voci[voce["code"]] = voce
    return voci


def latino_asfis(voce):
    nome = voce["scientific_name"]
    if nome.endswith(" spp"):
        nome = nome[:-len(" spp")]
    controlla(re.fullmatch(r"[A-Za-z][A-Za-z -]*[a-z]", nome),
              f"{voce['code']}: FAO name {nome!r} is not a plain name")
    return nome


def applica_note(completi, chiavi, dati, registro):
    """Fields that a note on a record states for other records."""
    riga_di = {k: i + 1 for i, k in enumerate(chiavi)}

    def imposta(riga, campo, valore, perche):
        chiave = chiavi[riga - 1]
        if riga in completi:
            dato = completi[riga][0][CAMPI.index(campo)]
            controlla(dato == valore, f"{chiave}: {campo} {dato!r} but a note says {valore!r}")
            return
        vecchio = dati[chiave].get(campo)
        controlla(vecchio in (None, valore), f"{chiave}: {campo} {vecchio!r} and {valore!r}")
        dati[chiave][campo] = valore
        registro.append(f"{chiave} {campo} = {valore!r}  ({perche})")

    def genere(riga, valore, perche):
        chiave = chiavi[riga - 1]
        if riga in completi:
            dato = completi[riga][0][CAMPI.index("NomeLatino")]
            controlla(dato.split(" ")[0] == valore, f"{chiave}: genus of {dato!r} is not {valore}")
            return
        dati[chiave]["genere"] = valore
        registro.append(f"{chiave} genus = {valore!r}  ({perche})")

    for riga, (campi, nota) in sorted(completi.items()):
        fattura = campi[CAMPI.index("NomeInFattura")]
        latino = campi[CAMPI.index("NomeLatino")]
        chiave = campi[CAMPI.index("CodiceALFA")]
        for m in re.finditer(r'same trade name as ((?:"[^"]+"(?: \(row \d+\))?(?:, | and )?)+)',
                             nota):
            for altra in QUOTATI.findall(m.group(1)):
                imposta(riga_di[altra], "NomeInFattura", fattura, f"same trade name as {chiave}")
        for m in re.finditer(r'while "([^"]+)", also "([^"]+)", has "([^"]+)"', nota):
            imposta(riga_di[m.group(1)], "NomeInFattura", m.group(2), f"note on {chiave}")
            imposta(riga_di[m.group(1)], "Famiglia", m.group(3), f"note on {chiave}")
        for m in re.finditer(r"row (\d+), with the same trade name", nota):
            imposta(int(m.group(1)), "NomeInFattura", fattura, f"note on {chiave}")
        for m in re.finditer(r'the other [^(]*\(((?:"[^"]+"(?:, )?)+)\) have (\w+)', nota):
            for altra in QUOTATI.findall(m.group(1)):
                imposta(riga_di[altra], "NomeInFattura", m.group(2), f"note on {chiave}")
        for m in re.finditer(r'row (\d+) writes "([^"]+)"', nota):
            imposta(int(m.group(1)), "NomeLatino", m.group(2), f"note on {chiave}")
        for m in re.finditer(r'row (\d+) \("([^"]+)"\) writes the genus the same way', nota):
            controlla(chiavi[int(m.group(1)) - 1] == m.group(2), f"row {m.group(1)} is not "
                      f"{m.group(2)}")
            genere(int(m.group(1)), latino.split(" ")[0], f"written as in {chiave}")
        for m in re.finditer(r"usual scientific name (\S+) [^,;]*, the genus as (.*?) writes? it",
                             nota):
            chi = m.group(2)
            if chi.startswith("row"):
                righe = [int(n) for n in re.findall(r"\d+", chi)]
            elif chi.startswith("the next row"):
                righe = [riga + 1]
            else:
                righe = [riga_di[k] for k in QUOTATI.findall(chi)]
            for r in righe:
                genere(r, m.group(1), f"usual genus, note on {chiave}")


def costruisci(sorgenti, percorso_asfis):
    testo = "\n".join(Path(p).read_text(encoding="utf-8") for p in sorgenti)
    chiavi = leggi_chiavi(testo)
    controlla(len(chiavi) == 1011, f"{len(chiavi)} keys")
    lotti = leggi_lotti(testo)
    completi = leggi_record_completi(testo)
    aliquote = leggi_aliquote(testo)
    famiglie = leggi_famiglie(testo, lotti, chiavi)
    latini = leggi_latini(testo)
    asfis = leggi_asfis(percorso_asfis)

    for riga, (campi, _) in completi.items():
        controlla(campi[CAMPI.index("CodiceALFA")] == chiavi[riga - 1],
                  f"record {riga} is {campi[7]}, its key is {chiavi[riga - 1]}")

    dati = collections.defaultdict(dict)
    registro = []
    applica_note(completi, chiavi, dati, registro)
    for chiave, latino in latini.items():
        riga = chiavi.index(chiave) + 1
        if riga in completi:
            controlla(completi[riga][0][2] == latino, f"{chiave}: Latin names disagree")
        else:
            dati[chiave]["NomeLatino"] = latino
            registro.append(f"{chiave} NomeLatino = {latino!r}  (named by key)")

    origine = collections.Counter()
    record = []
    for riga, chiave in enumerate(chiavi, start=1):
        if riga in completi:
            campi = completi[riga][0]
            controlla(aliquote.get(chiave, "10") == campi[0], f"{chiave}: rate")
            if chiave in famiglie:
                controlla(famiglie[chiave] == campi[3], f"{chiave}: Famiglia")
            record.append(campi)
            origine["full"] += 1
            continue
        noto = dati.get(chiave, {})
        fao = asfis.get(chiave.upper())
        latino = noto.get("NomeLatino")
        if latino is None:
            controlla(fao is not None, f"{chiave}: no Latin name anywhere")
            latino = latino_asfis(fao)
            if "genere" in noto:
                latino = " ".join([noto["genere"]] + latino.split(" ")[1:])
            origine["Latin name from FAO"] += 1
        famiglia = famiglie.get(chiave) or noto.get("Famiglia")
        if famiglia is None:
            famiglia = fao["famiglia_by_group"]
            origine["Famiglia from FAO group"] += 1
        fattura = noto.get("NomeInFattura")
        if fattura is None:
            fattura = latino
            origine["invoice name = Latin name"] += 1
        record.append([aliquote.get(chiave, "10"), f"{fattura} ({latino})", latino, famiglia,
                       "Gruvo", fattura, "99999", chiave])
    verifica(record)
    return record, lotti, registro, origine, leggi_famiglie_dichiarate(testo, lotti)


def verifica(record):
    for campi in record:
        for nome, v in zip(CAMPI, campi):
            controlla(v and v == v.strip(" ") and not re.search(r"[\t\r\n]", v),
                      f"{campi[7]}: bad {nome} {v!r}")
            v.encode("cp1252")
    for indice, nome in ((7, "key"), (2, "Latin name")):
        visti = collections.Counter(c[indice].lower().replace(" ", "") for c in record)
        doppi = [v for v, n in visti.items() if n > 1]
        controlla(not doppi, f"{nome} not unique: {doppi}")


def testo_tsv(record):
    return "".join("\t".join(c) + "\n" for c in record)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--sources", nargs="+", required=True, help="description texts (markdown)")
    p.add_argument("--asfis", required=True, help="ASFIS entries of the codes (TSV)")
    p.add_argument("--out", default=str(USCITA), help="the data file")
    p.add_argument("--check", action="store_true", help="compare with --out, write nothing")
    p.add_argument("--quiet", action="store_true")
    a = p.parse_args()
    try:
        record, lotti, registro, origine, dichiarate = costruisci(a.sources, a.asfis)
    except Errore as e:
        sys.exit(f"lista_base: {e}")
    if not a.quiet:
        print(f"{len(record)} records: " + ", ".join(f"{n} {k}" for k, n in origine.items()))
        print("fields from notes and per-key facts:")
        for r in registro:
            print("  " + r)
        for lotto, (primo, ultimo) in sorted(lotti.items()):
            fatte = collections.Counter(c[3] for c in record[primo - 1:ultimo])
            diff = {k: fatte[k] - dichiarate.get(lotto, {}).get(k, 0)
                    for k in set(fatte) | set(dichiarate.get(lotto, {}))}
            diff = {k: v for k, v in diff.items() if v}
            print(f"batch {lotto} Famiglia {dict(fatte)}" +
                  (f"  differs from the stated counts by {diff}" if diff else ""))
    nuovo = testo_tsv(record)
    if a.check:
        vecchio = Path(a.out).read_text(encoding="utf-8") if Path(a.out).exists() else ""
        if vecchio != nuovo:
            sys.exit(f"lista_base: {a.out} differs from what the sources give")
        print(f"{a.out} matches")
        return
    Path(a.out).write_text(nuovo, encoding="utf-8", newline="\n")
    print(f"written {a.out}")


if __name__ == "__main__":
    main()
