#pragma once
#include <QByteArray>

#include "store/aiuti_store.h"

// Two small lists that show every rule of the three reports, and the reports they give.
//
// Reference list: two records under "ANE" (one with a trailing blank after its Latin name),
// "COD", a code with a trailing blank ("HKE "), one record nobody pairs with.
inline ListaSpecie GruvoCampione() {
  return listaDi({
      voceDi({"10", "Acciuga", "Engraulis encrasicolus", "Pesci", "", "Acciuga", "", "ANE"}),
      voceDi({"10", "Alice grande", "Engraulis japonicus ", "Pesci", "", "Alice", "", "ANE"}),
      voceDi({"10", "Merluzzo", "Gadus morhua", "Pesci", "", "Merluzzo", "", "COD"}),
      voceDi({"10", "Nasello", "Merluccius merluccius", "Pesci", "", "Nasello", "", "HKE "}),
      voceDi({"10", "Orata", "Sparus aurata", "Pesci", "", "Orata", "", "SBG"}),
  });
}

// Agent list, record by record:
//  1 a code equal to the trimmed reference code, blanks round the Latin name: no finding;
//  2 code "ane" (case differs from the reference's "ANE"), a Latin name no reference holds;
//  3 the same record again: equal lines in report 1, the same species in report 3;
//  4 record 2 in other case: its lines differ from record 2's only in case;
//  5, 6 one code, Latin names agreeing in their first 11 letters, both missing;
//  7 record 5 in other case: the same species;
//  8 "COD " with a trailing blank and the reference's Latin name: no pair in report 1,
//    a pair in report 2 with codes that look alike;
//  9 record 8 again: report 2 keeps both lines.
// Sorted by code, the records stand as 2, 3, 4, 8, 9, 1, 5, 6, 7.
inline ListaSpecie CommissionarioCampione() {
  return listaDi({
      voceDi({"10", "Nasello", " Merluccius merluccius ", "Pesci", "", "Nasello", "", "HKE"}),
      voceDi({"10", "Al\u00ECci", "Engraulis  sp", "Pesci", "", "Alici", "", "ane"}),
      voceDi({"10", "Al\u00ECci", "Engraulis  sp", "Pesci", "", "Alici", "", "ane"}),
      voceDi({"10", "AL\u00CCCI", "engraulis  SP", "Pesci", "", "Alici", "", "ANE"}),
      voceDi({"10", "Pesce ignoto", "Pagellus inventatus", "Pesci", "", "Pesce", "", "XYZ"}),
      voceDi({"10", "Pesce ignoto 2", "Pagellus inventatus bis", "Pesci", "", "Pesce", "", "XYZ"}),
      voceDi({"10", "pesce ignoto", "pagellus inventatus", "Pesci", "", "Pesce", "", "xyz"}),
      voceDi({"10", "Merluzzo nordico", "Gadus morhua", "Pesci", "", "Merluzzo", "", "COD "}),
      voceDi({"10", "Merluzzo nordico", "Gadus morhua", "Pesci", "", "Merluzzo", "", "COD "}),
  });
}

inline const QByteArray RapportoLatiniDiversiCampione =
    "STAMPARE QUESTA LISTA\r\n"
    "confronto della lista del commissionario con la lista Gruvo (rev.11)\r\n"
    "Stesso codice ALFA ma nomi latini diversi\r\n"
    "a sinistra la lista del commissionario\r\n"
    "a destra la lista di Gruvo rev.11\r\n"
    " \r\n"
    "Commissionario\tALFA\tGruvo rev.11\t\r\n"
    " \r\n"
    "Al\xEC"
    "ci\tEngraulis  sp\tane\tEngraulis encrasicolus\tAcciuga\r\n"
    "Al\xEC"
    "ci\tEngraulis  sp\tane\tEngraulis japonicus\tAlice grande\r\n";

inline const QByteArray RapportoAlfaDiversiCampione =
    "STAMPARE QUESTA LISTA\r\n"
    "Confronta la lista del commissionario con la lista Gruvo (rev.11)\r\n"
    "a sinistra la lista del commissionario\r\n"
    "a destra la lista di Gruvo rev.11\r\n"
    " \r\n"
    "Lista_Commissionario\tAlfa_S\tAlfa_G\tLista_Gruvo\t\r\n"
    " \r\n"
    "Merluzzo nordico\tGadus morhua\tCOD \tCOD\tGadus morhua\tMerluzzo\t\r\n"
    "Merluzzo nordico\tGadus morhua\tCOD \tCOD\tGadus morhua\tMerluzzo\t\r\n";

inline const QByteArray RapportoLatiniUniciCampione =
    "STAMPARE QUESTA LISTA\r\n"
    "Specie che non figurano \r\n"
    "n\xE8 come codice \r\n"
    "n\xE8 come Nome latino \r\n"
    "e che non possono pi\xF9 essere fatturate.\r\n"
    "(riportate una sola volta)\r\n"
    "\r\n"
    "ane Engraulis  sp Al\xEC"
    "ci\r\n"
    "XYZ Pagellus inventatus bis Pesce ignoto 2\r\n"
    "XYZ Pagellus inventatus Pesce ignoto\r\n"
    "\r\n"
    "3 voci\r\n"
    "Queste voci non possono essere fatturate.\r\n";
