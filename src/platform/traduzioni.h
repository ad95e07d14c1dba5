#pragma once
class QTranslator;

// Qt's own texts (the standard buttons, the input and file dialogs) in Italian, as every text
// of the program is, whatever the system's language. Installs Qt's Italian translation for the
// rest of the run and returns it; null when the translation file is not installed.
QTranslator* CaricaTraduzioneQt();
