/*
 * Drives a ReplaySession from start to finish: before each frame the session feeds its input, and
 * only then is its frame time asked for, since that input may change it.
 */
#include "app/replay/ReplayCommand.h"

#include <cstdio>

#include "app/QuitSignals.h"
#include "app/replay/ReplaySession.h"
#include "engine/core/World.h"

namespace app {

int RunReplay(const Options& options) {
  const QuitSignals signals;
  std::string error;
  std::unique_ptr<ReplaySession> session = ReplaySession::Start(options, error);
  if (!session) {
    std::fprintf(stderr, "juicestand: %s\n", error.c_str());
    return 1;
  }
  engine::World& world = session->world();
  int stoppedBy = 0;
  while (!session->done()) {
    // Looked at between frames, so a signal never cuts one short.
    if ((stoppedBy = QuitSignals::Received()) != 0) break;
    session->BeforeFrame();
    world.Frame(session->frameTime());
  }
  // Finish runs after a signal too, but the status is then 1 whatever it returns.
  const int status = session->Finish(options.quiet);
  if (stoppedBy) {
    std::fprintf(stderr, "juicestand: stopped by %s after %llu of %llu frames\n", QuitSignals::Name(stoppedBy).c_str(),
                 static_cast<unsigned long long>(session->played()),
                 static_cast<unsigned long long>(session->lastFrame()));
    return 1;
  }
  return status;
}

}  // namespace app
