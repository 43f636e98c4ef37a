#pragma once
// Kills during saves: a child process saves two sets of values in turn until
// it is killed at a random moment, many times over; after each kill the
// file must hold one set whole, never keys of one beside keys of the other.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QStringList>
#include <functional>
#include <random>

namespace qvtest {

// `save(set)` saves set 0 or 1; `read()` gives what the file holds, to be
// compared with `sets`, what it held after a whole save of each. Returns how
// many of `rounds` kills left the file holding neither set; -1 when no child
// could be started.
inline int killsLeavingAMix(int rounds, unsigned seed, const std::function<void(int)>& save,
                            const std::function<QStringList()>& read, const QStringList (&sets)[2]) {
  std::mt19937 rng(seed);
  int mixed = 0;
  for (int round = 0; round < rounds; ++round) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0)
      for (int i = 1;; ++i) save(i % 2);
    usleep(1000 + rng() % 20000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    const QStringList now = read();
    if (now != sets[0] && now != sets[1]) ++mixed;
  }
  return mixed;
}

}  // namespace qvtest
