// The juicestand command: parses the command line and hands over to the runner.

#include <iostream>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/LevelSequenceWriter.h"

int main(int argc, char** argv) {
  const app::ParseResult parsed = app::ParseCommandLine(argc, argv);
  if (parsed.outcome == app::ParseOutcome::Exit) return parsed.exitCode;
  switch (parsed.options.command) {
    case app::Command::Run: return app::RunHeadless(parsed.options);
    case app::Command::GenerateLevelSequence: return app::WriteLevelSequence(parsed.options);
    case app::Command::None: break;
  }
  std::cout << "juicestand: nothing to do yet without a subcommand; try 'juicestand --help'\n";
  return 0;
}
