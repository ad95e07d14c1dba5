#pragma once
#include <gtest/gtest.h>

#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include "editor/banco_editor.h"  // scripted boxes that look at the windows, mouse moves, lines
#include "reference_editor/ModDescrGruvo.h"

// The reference list: two records with the code SOL (1 and 6), the word thunnus in two cases
// (3 and 5), a rate without its leading zero (3).
inline const QStringList kRif = {
    "10\tSogliola\tSolea solea\tPesci\tS1\tSogliola\t101\tSOL",
    "10\tNasello\tMerluccius merluccius\tPesci\tH1\tMerluzzo\t102\tHKE",
    "4\tTonno rosso\tThunnus thynnus\tPesci\tT1\tTonno\t103\tBFT",
    "10\tSeppia\tSepia officinalis\tMolluschi\tC1\tSeppia\t104\tCTC",
    "10\tAlalunga\tTHUNNUS alalunga\tPesci\tT2\tTonno bianco\t105\tALB",
    "10\tSogliola bis\tSolea solea\tPesci\tS2\tSogliola bis\t106\tSOL",
    "10\tAcciuga\tEngraulis encrasicolus\tPesci\tA1\tAlice\t107\tANE",
};

// `n` records that tell apart by their number.
inline QStringList numerate(int n) {
  QStringList r;
  for (int k = 1; k <= n; ++k)
    r << QStringLiteral("10\tSpecie %1\tGenus species%1\tPesci\tC%1\tSpecie %1\t%1\tA%1").arg(k);
  return r;
}

class BancoGruvo : public ::testing::Test {
 protected:
  static constexpr const char* kFileGruvo = "_2020_Descri32_Gruvo.txt";

  // The start window loads first, as in a run, over the reference file given.
  void prepara(const QStringList& gruvo = kRif) { preparaByte(righe(gruvo)); }
  void preparaByte(const QByteArray& byte) {
    cartella.scrivi(kFileGruvo, byte);
    avvia();
  }
  // Without a reference file: the start window writes the built-in list.
  void avvia() {
    finestre.prendi<Inizio>();
    prog().SepDecimale = ",";
  }
  ModDescrGruvo& apri() {
    ModDescrGruvo& g = finestre.istanza<ModDescrGruvo>();
    g.mostra();
    return g;
  }
  ModDescrGruvo& gruvo() { return finestre.istanza<ModDescrGruvo>(); }
  Programma& prog() { return cartella.prog; }

  template <class T = QWidget>
  T* controllo(const QString& nome) {
    return gruvo().findChild<T*>(nome);
  }
  QString etichetta(const char* nome) {
    auto* l = controllo<QLabel>(nome);
    return l ? l->text() : QStringLiteral("<no label>");
  }
  void clic(const char* nome) { controllo<QPushButton>(nome)->click(); }
  QStringList boxes() {
    QStringList t;
    for (int i = 0; i < 8; ++i) t << gruvo().Text1(i)->text();
    return t;
  }
  static QStringList campi(const QString& riga) { return riga.split('\t'); }
  void scriviBox(const QString& riga) {
    const QStringList c = campi(riga);
    for (int i = 0; i < 8; ++i) gruvo().Text1(i)->setText(c[i]);
  }
  QByteArray fileGruvo() { return cartella.leggi(kFileGruvo); }
  // Points the reference path at a readable copy of the file that cannot be rewritten: its
  // name leaves no room for the name of the new file written beside it.
  QString fileNonRiscrivibile() {
    const QString nome = QString(250, u'g');
    cartella.scrivi(nome, fileGruvo());
    prog().FileListaGruvo = cartella.percorso(nome);
    return prog().FileListaGruvo;
  }
  // The window's position, counter and boxes in one text, for a readable failure.
  QString stato() {
    return QStringLiteral("%1 %2 | %3")
        .arg(gruvo().hs1().valore())
        .arg(etichetta("Label2"), boxes().join('|'));
  }
  QString statoDi(int record, int totale, const QString& riga) {
    return QStringLiteral("%1 %1/%2 | %3").arg(record).arg(totale).arg(campi(riga).join('|'));
  }

  CartellaProva cartella;
  DialoghiOsservati dialoghi;
  FineProgrammaRegistrata fine;
  ApertureFinte aperture;
  RegistroFinestre finestre{amb};
  Ambiente amb{cartella.prog, dialoghi, fine, aperture, finestre};
};
