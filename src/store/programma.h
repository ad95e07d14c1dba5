#pragma once
#include <QString>

#include "store/indice_alfa.h"
#include "store/lista_specie.h"

// The program-wide state: both lists, the paths, the separators and the flags. One object,
// passed by reference; each test builds its own in a temporary folder.
struct Programma {
  QString CartellaProgramma;  // the folder of the program file
  QString NomeProgramma;      // the program file's name

  ListaSpecie ListaCommissionario;
  ListaSpecie ListaGruvo;
  // First reference record by ALFA code; follows every change of ListaGruvo by itself.
  IndiceAlfa IndiceGruvo;

  QString FileListaCommissionario;
  QString FileListaGruvo;
  QString CartellaErrori;
  QString CartellaWin;

  QString ACapo = QStringLiteral("\r\n");
  QString SepCampi = QStringLiteral("\t");
  QString Spazio = QStringLiteral(" ");
  QString SepDecimale = QStringLiteral(",");

  int IndiceLista = 0;
  bool SincroLista = false;
  bool Interattivo = true;
};
