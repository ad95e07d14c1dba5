#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>

// Runs `corpo` in a child process and gives its wait status; the child leaves with what `corpo`
// returns, without running any destructor.
inline int InUnFiglio(const std::function<int()>& corpo) {
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t figlio = fork();
  if (figlio == 0) _exit(corpo());
  int stato = 0;
  while (waitpid(figlio, &stato, 0) < 0 && errno == EINTR) {
  }
  return stato;
}
