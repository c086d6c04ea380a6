// The juicestand command: parses the command line and hands over to the runner.
// The window commands continue in the window program (see WindowLauncher.h).

#include <cstdio>
#include <string_view>

#include "app/CommandLine.h"
#include "app/autopilot/AutoplayCommand.h"
#include "app/balance/BalanceCommand.h"
#include "app/HeadlessRunner.h"
#include "app/LevelSequenceWriter.h"
#include "app/WindowLauncher.h"
#include "app/replay/ReplayCommand.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "balance") return app::RunBalance(argc - 1, argv + 1);
  const app::ParseResult parsed = app::ParseCommandLine(argc, argv);
  if (parsed.outcome == app::ParseOutcome::Exit) return parsed.exitCode;
  switch (parsed.options.command) {
    case app::Command::Run:
      return app::RunHeadless(parsed.options);
    case app::Command::Play: {
      const std::string error = app::StartWindowProgram(argc, argv);
      std::fprintf(stderr, "juicestand: %s\n", error.c_str());
      return 1;
    }
    case app::Command::Autoplay:
      return app::RunAutoplay(parsed.options);
    case app::Command::Replay:
      // Pictures are drawn by the window program; the rest plays here.
      if (!parsed.options.screenshotsAt.empty()) {
        const std::string error = app::StartWindowProgram(argc, argv);
        std::fprintf(stderr, "juicestand: %s\n", error.c_str());
        return 1;
      }
      return app::RunReplay(parsed.options);
    case app::Command::GenerateLevelSequence:
      return app::WriteLevelSequence(parsed.options);
    case app::Command::None:
      if (app::DisplayNamed()) {
        const std::string error = app::StartWindowProgram(argc, argv);
        std::fprintf(stderr, "juicestand: %s\n", error.c_str());
      }
      return app::RunHeadlessDemo(parsed.options);
  }
  return 0;
}
