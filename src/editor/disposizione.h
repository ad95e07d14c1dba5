#pragma once
#include <QRect>
#include <QString>
#include <vector>

class QLabel;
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
}  // namespace disposizione
