#pragma once
#include <QWidget>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

struct Ambiente;
class QEventLoop;

// A window of the program: created once, never destroyed while the program runs. "Unload"
// runs its unload handler and hides it; its members keep their values for the next load.
class Finestra : public QWidget {
  Q_OBJECT
 public:
  explicit Finestra(QWidget* parent = nullptr);
  ~Finestra() override;

  bool caricata() const { return caricata_; }
  // Runs the load handler once while not loaded; the window stays hidden.
  void carica();
  // Runs the unload handler (which may refuse), hides the window. False when refused.
  bool scarica();
  // Loads when needed, then shows the window modeless.
  void mostra();
  // Loads when needed, shows it application-modal and returns once it is unloaded; a minimise
  // does not end the wait.
  void mostraModale();

  // Called once a window was unloaded; the registry uses it to end the program with the last.
  std::function<void()> dopoScarico;

 protected:
  virtual void Form_Load() {}
  // Set `annulla` to keep the window loaded.
  virtual void Form_Unload(bool& annulla) { (void)annulla; }
  void closeEvent(QCloseEvent* evento) override;
  void hideEvent(QHideEvent* evento) override;
  // Enter presses the push button that has the focus, as Space does. A control that gives
  // Enter a meaning of its own keeps it: the key comes here only when it was left alone.
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  bool caricata_ = false;
  bool inScarico_ = false;
  QEventLoop* cicloModale_ = nullptr;
};

// The single instance of each window. Asking for a window that is not loaded loads it,
// hidden, first: that is how an access to an unloaded window loads it.
class RegistroFinestre {
 public:
  explicit RegistroFinestre(Ambiente& ambiente) : ambiente_(ambiente) {}

  template <class T>
  T& prendi() {
    T& f = istanza<T>();
    if (!f.caricata()) f.carica();
    return f;
  }
  // The window only when it is loaded; never loads it.
  template <class T>
  T* seCaricata() {
    auto it = finestre_.find(std::type_index(typeid(T)));
    if (it == finestre_.end() || !it->second->caricata()) return nullptr;
    return static_cast<T*>(it->second.get());
  }
  // The instance, created when missing but not loaded.
  template <class T>
  T& istanza() {
    auto& p = finestre_[std::type_index(typeid(T))];
    if (!p) {
      p = std::make_unique<T>(ambiente_);
      p->dopoScarico = [this] { controllaUltima(); };
    }
    return static_cast<T&>(*p);
  }
  bool qualcunaVisibile() const;

  // Runs when the last visible window was unloaded (production: quit the event loop).
  std::function<void()> allaChiusuraUltima;

 private:
  void controllaUltima();
  Ambiente& ambiente_;
  // The deferred check must not run once the registry is gone.
  std::shared_ptr<int> vivo_ = std::make_shared<int>(0);
  std::unordered_map<std::type_index, std::unique_ptr<Finestra>> finestre_;
};
