#pragma once
#include <QHash>
#include <QRect>
#include <QString>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QWidget;

// Small layout helpers of the record editors. A control that carries a text is at least as
// wide as that text needs in the window's font, so no caption is cut off.
namespace disposizione {
constexpr int kSpazio = 4;
constexpr int kAltezzaPulsante = 25;

QPushButton* pulsante(QWidget* padre, const QString& nome, const QString& testo, QRect posto);
// The width a button needs for its text: the text, the style's margin and its frame.
int perTesto(const QWidget* padre, QString testo);
int perTesto(const QWidget* padre, const QString& testo, int progetto);
// Buttons side by side filling [da, a): equal widths, except where a text needs more.
void inFila(const std::vector<QPushButton*>& pulsanti, int da, int a, int y);
// A label; one whose text the program changes carries its name as accessible description.
QLabel* etichetta(QWidget* padre, const QString& nome, QRect posto, bool cambia);
// A neighbour's line ("Precedente:  ", "Successivo:  "): right-aligned, but a line too long
// shows its beginning; its name is its accessible description.
QLabel* rigaVicino(QWidget* padre, const QString& nome, QRect posto);
// The widest of the texts in the window's font.
int piuLargo(const QWidget* padre, const std::vector<QString>& testi);

// A window's column: its menu bar (drawn by the window, named "BarraMenu") above the area
// (named "Area") that holds the controls. Returns the area; `barra` receives the bar.
QWidget* areaSottoMenu(QWidget* finestra, QMenuBar*& barra);
// A menu of the bar, its action named as the menu; each item named, all kept in `azioni`.
QMenu* menu(QMenuBar* barra, const QString& nome, const QString& testo,
            QHash<QString, QAction*>& azioni);
QAction* voce(QMenu* menu, const QString& nome, const QString& testo,
              QHash<QString, QAction*>& azioni);
// The record commands of both editors, in a row filling [da, a): "&Elimina", "Aggiugi
// &Nuovo", "&Modifica", "&Pulisci", "&Chiudi".
void pulsantiVoce(QWidget* padre, int da, int a, int y);
}  // namespace disposizione
