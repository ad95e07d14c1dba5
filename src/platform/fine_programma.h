#pragma once
#include <functional>

// Ending the program at once, with no window's closing handler run. Production leaves the
// process; a test's stand-in only records the request, so every caller returns right after.
class FineProgramma {
 public:
  virtual ~FineProgramma() = default;
  virtual void termina() = 0;
  virtual bool richiesta() const = 0;
};

class FineProgrammaReale : public FineProgramma {
 public:
  // Runs before the process leaves (the single-copy lock is released there).
  explicit FineProgrammaReale(std::function<void()> primaDiUscire = {});
  void termina() override;
  bool richiesta() const override { return false; }

 private:
  std::function<void()> primaDiUscire_;
};

class FineProgrammaRegistrata : public FineProgramma {
 public:
  void termina() override { ++volte; }
  bool richiesta() const override { return volte > 0; }
  int volte = 0;
};
