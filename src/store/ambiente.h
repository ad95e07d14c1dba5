#pragma once

class ApertureFile;
class Dialoghi;
class FineProgramma;
class RegistroFinestre;
struct Programma;

// What every window is built with: the shared state and the desktop services.
struct Ambiente {
  Programma& prog;
  Dialoghi& dialoghi;
  FineProgramma& fine;
  ApertureFile& aperture;
  RegistroFinestre& finestre;
};
