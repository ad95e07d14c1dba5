#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QScrollBar;
class QListView;
class ModelloRighe;

// A scroll bar that holds its own value. Setting it from code runs the change handler at
// once, inside the setter, and only when the value changes; a value out of range is refused.
// The user's moves reach the same setter. Qt's own signals never drive program logic.
// It takes the keyboard focus; its arrow and page keys move back (left, up) and forward
// (right, down), Home and End to its ends.
class BarraScorrimento : public QObject {
  Q_OBJECT
 public:
  explicit BarraScorrimento(QScrollBar* barra, QObject* parent = nullptr);

  int valore() const { return valore_; }
  int minimo() const { return minimo_; }
  int massimo() const { return massimo_; }
  // False (and nothing happens) when `v` lies outside the range.
  bool impostaValore(int v);
  // A value left outside the new range moves to its nearest end, running the handler.
  void impostaIntervallo(int minimo, int massimo);
  void impostaPassi(int piccolo, int grande);
  QScrollBar* widget() const { return barra_; }

  std::function<void()> alCambio;

 protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  void aggiornaWidget();
  QScrollBar* barra_;
  int valore_ = 0;
  int minimo_ = 0;
  int massimo_ = 0;
};

// A list box that holds its own lines and selected line (-1 for none). Setting the line from
// code runs the click handler inside the setter every time, also when the line is already
// selected; emptying or refilling the box never runs it. A user's click runs it every time,
// as a click does. The view shows the lines through a model whose lines all share one size,
// as wide as the longest line: a refill lays out nothing line by line.
class ElencoVoci : public QObject {
  Q_OBJECT
 public:
  explicit ElencoVoci(QListView* vista, QObject* parent = nullptr);

  int conteggio() const;
  QString riga(int i) const;  // empty for a line out of range
  const QStringList& righe() const;
  int indice() const { return indice_; }
  // False (and nothing happens) when `i` is neither -1 nor a line of the box.
  bool impostaIndice(int i);
  void svuota();
  void aggiungi(const QString& riga);
  void aggiungi(const QStringList& righe);
  // Replaces every line at once; the selection goes to -1 without a click.
  void sostituisci(const QStringList& righe);
  // Scrolls so that line `i` is the first one shown.
  void mostraInCima(int i);
  QListView* widget() const { return vista_; }

  std::function<void()> alClic;
  std::function<void()> alDoppioClic;

 protected:
  // Watches the mouse on the list so that one click runs the handler once.
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  void selezionaWidget();
  void selezioneUtente();
  QListView* vista_;
  ModelloRighe* modello_;
  int indice_ = -1;
  bool impostando_ = false;        // the program is moving the view's selection
  bool premuto_ = false;           // a mouse button went down on the list
  bool cambiatoPremendo_ = false;  // and that press already moved the line
  int rigaPremuta_ = -1;           // to this line
};
