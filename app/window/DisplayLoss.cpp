#include "app/window/DisplayLoss.h"

#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace app {

namespace {

// Xlib calls its handlers with nothing but the display, so what they need lives here,
// for the one window program a process runs.
struct Watched {
  bool lost = false;
  std::function<void()> quit;
  int exitStatus = 1;
  bool leaving = false;
};
Watched watched;

int OnError(Display* display, XErrorEvent* error) {
  if (!watched.lost) {
    char text[160] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "juicestand: the display reported an error (%s); quitting\n", text);
  }
  watched.lost = true;
  return 0;
}

int OnBrokenConnection(Display*) {
  // Quitting may touch the display again (through the window's code); a second break ends at once.
  if (watched.leaving) std::_Exit(watched.exitStatus);
  watched.leaving = true;
  std::fprintf(stderr, "juicestand: lost the connection to the display; quitting\n");
  if (watched.quit) watched.quit();
  std::fflush(nullptr);
  std::_Exit(watched.exitStatus);
}

}  // namespace

void DisplayLoss::Watch() {
  XSetErrorHandler(OnError);
  XSetIOErrorHandler(OnBrokenConnection);
  // A write to a display that has gone must fail and reach the broken-connection handler
  // above, not end the process with SIGPIPE before the play time is written.
  std::signal(SIGPIPE, SIG_IGN);
}

bool DisplayLoss::Lost() { return watched.lost; }

DisplayLoss::LastWords::LastWords(std::function<void()> quit, int exitStatus) {
  watched.quit = std::move(quit);
  watched.exitStatus = exitStatus;
}

DisplayLoss::LastWords::~LastWords() {
  watched.quit = nullptr;
  watched.exitStatus = 1;
}

}  // namespace app
