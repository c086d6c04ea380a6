#include "app/QuitSignals.h"

#include <iterator>

namespace app {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

// A signal handler has nothing but the process to write to: this flag is the one
// thing it touches, and all it does.
volatile std::sig_atomic_t received = 0;

extern "C" void NoteQuitSignal(int signal) { received = signal; }

}  // namespace

QuitSignals::QuitSignals() {
  received = 0;
  struct sigaction action {};
  action.sa_handler = NoteQuitSignal;
  sigemptyset(&action.sa_mask);
  // SA_RESETHAND: the next one of the same kind takes its default course and ends the process.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &_previous[i]);
}

QuitSignals::~QuitSignals() {
  for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &_previous[i], nullptr);
}

int QuitSignals::Received() { return received; }

std::string QuitSignals::Name(int signal) {
  switch (signal) {
    case SIGTERM:
      return "SIGTERM";
    case SIGINT:
      return "SIGINT";
    case SIGHUP:
      return "SIGHUP";
    case SIGQUIT:
      return "SIGQUIT";
    default:
      return "signal " + std::to_string(signal);
  }
}

}  // namespace app
