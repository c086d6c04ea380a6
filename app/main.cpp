// The juicestand command: parses the command line and hands over to the runner.

#include "app/CommandLine.h"
#include "app/autopilot/AutoplayCommand.h"
#include "app/HeadlessRunner.h"
#include "app/LevelSequenceWriter.h"
#include "app/window/PlayCommand.h"

int main(int argc, char** argv) {
  const app::ParseResult parsed = app::ParseCommandLine(argc, argv);
  if (parsed.outcome == app::ParseOutcome::Exit) return parsed.exitCode;
  switch (parsed.options.command) {
    case app::Command::Run:
      return app::RunHeadless(parsed.options);
    case app::Command::Play:
      return app::RunPlay(parsed.options);
    case app::Command::Autoplay:
      return app::RunAutoplay(parsed.options);
    case app::Command::GenerateLevelSequence:
      return app::WriteLevelSequence(parsed.options);
    case app::Command::None:
      return app::RunDefault(parsed.options);
  }
  return 0;
}
