// The juicestand-window program: the window, the screenshot and a replay's pictures. juicestand starts it
// for `play` and, when there is a display, for a bare `juicestand`, with the same
// arguments, so every option is parsed in one place.

#include <cstdio>

#include "app/CommandLine.h"
#include "app/window/PlayCommand.h"
#include "app/window/ReplayViewer.h"

int main(int argc, char** argv) {
  const app::ParseResult parsed = app::ParseCommandLine(argc, argv);
  if (parsed.outcome == app::ParseOutcome::Exit) return parsed.exitCode;
  switch (parsed.options.command) {
    case app::Command::Play:
      return app::RunPlay(parsed.options);
    case app::Command::Replay:
      return app::RunReplayPictures(parsed.options);
    case app::Command::None:
      return app::RunDefault(parsed.options);
    default:
      std::fprintf(stderr, "juicestand: the window program only plays; run this command with juicestand\n");
      return 2;
  }
}
