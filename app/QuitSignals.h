#pragma once
// The termination signals (SIGTERM, SIGINT, SIGHUP, SIGQUIT) as a request to quit. The
// handler only notes which signal came; the game loop asks at each frame boundary and
// then quits the way a normal quit does, so the play time is written and the save
// synced. While a QuitSignals lives its handlers are in place; the previous ones come
// back when it goes. A second signal of the same kind ends the process at once, for a
// game that does not get to its next frame.

#include <csignal>
#include <string>

namespace app {

class QuitSignals {
 public:
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // The signal that asked to quit since the handlers were put in place, or 0.
  static int Received();
  // "SIGTERM" and so on.
  static std::string Name(int signal);

 private:
  struct sigaction _previous[4];
};

}  // namespace app
