#pragma once
#include <QHash>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QWidget;

// Every write of a window's boxes and labels goes through here, so that a scan can hold the
// displays back: while held, each control keeps only its last text, which reaches it once when
// the hold ends (laying out texts record after record would cost more than the scan itself).
class Visore {
 public:
  void scrivi(QLineEdit* box, const QString& testo);
  void scrivi(QLabel* etichetta, const QString& testo);
  // What the box shows, or will show once the hold ends.
  QString testo(const QLineEdit* box) const;
  bool trattenuto() const { return livello_ > 0; }

  // Holds the displays back for its lifetime; holds nest, the outermost one releases.
  class Trattieni {
   public:
    explicit Trattieni(Visore& visore);
    ~Trattieni();
    Trattieni(const Trattieni&) = delete;
    Trattieni& operator=(const Trattieni&) = delete;

   private:
    Visore& visore_;
  };

  // The window's own part, run as the outermost hold starts (true) and after its texts
  // reached the controls (false): repaints off and on, work put off until the end.
  std::function<void(bool trattiene)> alCambio;

 private:
  void inizia();
  void rilascia();
  int livello_ = 0;
  QHash<QWidget*, QString> ombra_;
};
