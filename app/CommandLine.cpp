/*
 * Builds the CLI11 parser from a table of subcommands, runs it over argv and hands back a
 * ParseResult. Each table row brings a function that registers its subcommand and binds the
 * options to one shared Options, and may bring a check for what the parser cannot express.
 * ParseCommandLine registers the rows, parses, then looks up the row that was used, stores its
 * command and runs its check. Help, version and usage errors all become an Exit outcome with a
 * status, so nothing here ends the process itself.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <iterator>
#include <sstream>
#include <utility>
#include <vector>

#include "app/CommandLineOptions.h"
#include "app/Version.h"
#include "app/replay/ReplayCommandLine.h"

namespace app {

namespace {

const char* const kBareHelp =
    "With no subcommand: the window when there is a display, else the autopilot plays a 10-second headless demo\n"
    "in a temporary data folder (your own save is not touched).\n\n";

// Zero is refused, so a frame count that was given is at least 1.
CLI::Validator FrameCount() { return WholeNumber(1, kMaxFrames); }
CLI::Validator Seed() { return WholeNumber(0, UINT64_MAX); }

// Without options the subcommand still has its name, description and footer, so the program's help
// lists it the same way, but it would refuse `--frames`. That is why the caller leaves options out
// only when the first word names another subcommand.
CLI::App* AddRunCommand(CLI::App& cli, Options& o, bool withOptions) {
  CLI::App* run = cli.add_subcommand("run", "Run the game headless for a number of frames or seconds");
  run->footer(kStopHelp);
  if (!withOptions) return run;
  auto* frames = run->add_option("--frames", o.frames, "Frames to run")->check(FrameCount())->type_name("N");
  auto* seconds = run->add_option("--seconds", o.seconds, "Game seconds to run")
                      ->check(Decimal(0.0, 1e15, "above 0"))
                      ->type_name("S");
  // The exclusion works both ways, so giving both is already a parse error and CheckRunCommand
  // only has to deal with neither or one.
  frames->excludes(seconds);
  run->add_option("--dt", o.dt, "Frame time in seconds (default 1/60)")->check(FrameTime())->type_name("SECONDS");
  run->add_option("--seed", o.seed, "Seed of the random source")->check(Seed())->type_name("N");
  run->add_flag("--quiet", o.quiet, "Print nothing but errors");
  run->add_flag("--autopilot", o.autopilot, "Let the autopilot play");
  AddCommonOptions(*run, o);
  return run;
}

// Runs after a successful parse, so each value given has passed its own validator and dt is above
// 0 when it is used as a divisor. An empty string means the options are accepted.
std::string CheckRunCommand(const Options& o) {
  if (!o.frames && !o.seconds) return "run needs --frames N or --seconds S";
  // The limit depends on two options together: 1e15 seconds and a dt of 1 each pass alone, but
  // together they make 1e15 frames, far above the 2^40 allowed.
  if (o.seconds && FramesForSeconds(*o.seconds, o.dt) > kMaxFrames) {
    std::ostringstream reason;
    reason << "--seconds " << *o.seconds << " at --dt " << o.dt << " is more than " << kMaxFrames << " frames";
    return reason.str();
  }
  return {};
}

CLI::App* AddPlayCommand(CLI::App& cli, Options& o, bool withOptions) {
  CLI::App* play = cli.add_subcommand("play", "Play in a window, or write a screenshot with --screenshot");
  play->footer(kControlsHelp);
  if (!withOptions) return play;
  play->add_option("--frames", o.frames, "Frames to run, then quit (screenshots: frames of 1/60 s, default 60)")
      ->check(FrameCount())
      ->type_name("N");
  // An empty name is refused here because an empty screenshotFile in Options stands for playing in
  // the window.
  play->add_option("--screenshot", o.screenshotFile, "Draw offscreen and write the last frame as PNG")
      ->check([](const std::string& path) { return path.empty() ? std::string("needs a file name") : std::string(); })
      ->type_name("FILE.png");
  play->add_option("--width", o.width, "Window or picture width in pixels (window 1280, picture 720)")
      ->check(WholeNumber(64, 8192))
      ->type_name("PIXELS");
  play->add_option("--height", o.height, "Window or picture height in pixels (window 720, picture 1280)")
      ->check(WholeNumber(64, 8192))
      ->type_name("PIXELS");
  play->add_option("--seed", o.seed, "Seed of the random source")->check(Seed())->type_name("N");
  play->add_flag("--quiet", o.quiet, "Print nothing but errors");
  play->add_flag("--autopilot", o.autopilot, "Let the autopilot play");
  AddRecordingOptions(*play, o);
  AddCommonOptions(*play, o);
  return play;
}

CLI::App* AddAutoplayCommand(CLI::App& cli, Options& o, bool withOptions) {
  CLI::App* autoplay = cli.add_subcommand("autoplay", "Let the autopilot play headless, as fast as it can");
  autoplay->footer(kStopHelp);
  if (!withOptions) return autoplay;
  // Minutes and levels do not exclude each other. Both stay unset when left out, so a default can
  // depend on whether --levels was given.
  autoplay->add_option("--minutes", o.minutes, "Game minutes to play (default 5 unless --levels)")
      ->check(Decimal(0.0, 1e9, "above 0"))
      ->type_name("M");
  autoplay->add_option("--levels", o.levels, "Levels to finish, then stop")
      ->check(WholeNumber(1, 1000))
      ->type_name("N");
  autoplay->add_option("--seed", o.seed, "Seed of the random source")->check(Seed())->type_name("N");
  autoplay->add_option("--report", o.reportFile, "Write the summary as a JSON object to this file")
      ->check(NotEmpty())
      ->type_name("FILE.json");
  autoplay->add_option("--timeline", o.timelineFile, "Write coins, purchases and ads over game time (JSON)")
      ->check(NotEmpty())
      ->type_name("FILE.json");
  autoplay->add_flag("--quiet", o.quiet, "Print nothing but errors");
  AddRecordOption(*autoplay, o);
  AddCommonOptions(*autoplay, o);
  return autoplay;
}

CLI::App* AddGenerateLevelSequenceCommand(CLI::App& cli, Options& o, bool withOptions) {
  CLI::App* generate =
      cli.add_subcommand("generate-level-sequence", "Write the level sequence for a number of unique level scenes");
  if (!withOptions) return generate;
  // Being required, this option replaces the 0 that Options starts with: after a successful parse
  // the count is from 1 to 1000.
  generate->add_option("--unique-levels", o.uniqueLevels, "Number of unique level scenes")
      ->required()
      ->check(WholeNumber(1, 1000))
      ->type_name("N");
  generate->add_option("--out", o.outFile, "Where to write it (default: <assets>/Saves//level_sequence.txt)")
      ->check(NotEmpty())
      ->type_name("FILE");
  generate->add_option("--seed", o.seed, "Seed of the random source")->check(Seed())->type_name("N");
  AddCommonOptions(*generate, o);
  return generate;
}

// Every subcommand, in the order the help lists them. A new one adds its line here
// (its add and check functions may live beside the command's own code).
const Subcommand kSubcommands[] = {
    {"run", Command::Run, AddRunCommand, CheckRunCommand},
    {"play", Command::Play, AddPlayCommand, CheckPlayRecording},
    {"autoplay", Command::Autoplay, AddAutoplayCommand, nullptr},
    {"generate-level-sequence", Command::GenerateLevelSequence, AddGenerateLevelSequenceCommand, nullptr},
    {"replay", Command::Replay, AddReplayCommand, nullptr},
};

// For refusals found after the parse; it prints and exits with the same form and status 2 as a
// parse error does.
ParseResult UsageError(ParseResult result, const std::string& reason) {
  std::cerr << "juicestand: " << reason << "\n";
  result.outcome = ParseOutcome::Exit;
  result.exitCode = 2;
  return result;
}

}  // namespace

// Rounds up, so 1.01 seconds at 1/60 is 60.6 frames and gives 61. The small subtraction absorbs
// division noise: a quotient of 60.0000000001 still gives 60, not 61.
int64_t FramesForSeconds(double seconds, double dt) {
  const double frames = std::ceil(seconds / dt - 1e-9);
  // The comparison is made in double before the cast, because converting a double that does not
  // fit into int64_t is undefined. The capped kMaxFrames + 1 is still enough to trip the limit in
  // CheckRunCommand.
  return frames > static_cast<double>(kMaxFrames) ? kMaxFrames + 1 : static_cast<int64_t>(frames);
}

ParseResult ParseCommandLine(int argc, const char* const* argv) {
  ParseResult result;
  // The options write through this reference while parsing, so the result is declared before the
  // parser and must stay in place until the parse is over.
  Options& o = result.options;

  CLI::App cli{"Juice Stand: a fruit-juice stand on an island.", "juicestand"};
  cli.set_version_flag("--version", std::string("juicestand ") + kVersion);
  // No subcommand is allowed and leaves Command::None; two in one command line are refused.
  cli.require_subcommand(0, 1);
  cli.footer(std::string(kBareHelp) + kControlsHelp);
  AddCommonOptions(cli, o);
  // Every subcommand is there so that names, help and errors stay the same, but
  // when the first word names one, only its options are built.
  const std::string first = argc > 1 ? argv[1] : "";
  // If the first word is an option, as in `--verbose run --frames 10`, this is false and every row
  // gets its options, since the subcommand may still follow.
  const bool named = std::any_of(std::begin(kSubcommands), std::end(kSubcommands),
                                 [&](const Subcommand& s) { return first == s.name; });
  std::vector<std::pair<const Subcommand*, CLI::App*>> added;
  // For `run --frames 10` only run gets its options. The row is kept beside its parser so that the
  // one used can be found after the parse.
  for (const Subcommand& s : kSubcommands) added.emplace_back(&s, s.add(cli, o, !named || first == s.name));
  // Only listed here: main hands `balance` to app/balance/, which parses its own options.
  cli.add_subcommand("balance", "Play many seeds with the autopilot and write a balance report (balance --help)");

  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // Help and version requests derive from ParseError, so their handlers must come before that
    // one; otherwise asking for help would be reported as an error with status 2.
    result.outcome = ParseOutcome::Exit;
    result.exitCode = cli.exit(e);
    return result;
  } catch (const CLI::CallForAllHelp& e) {
    result.outcome = ParseOutcome::Exit;
    result.exitCode = cli.exit(e);
    return result;
  } catch (const CLI::CallForVersion& e) {
    result.outcome = ParseOutcome::Exit;
    result.exitCode = cli.exit(e);
    return result;
  } catch (const CLI::ParseError& e) {
    std::string reason = e.what();
    // Keeps the promise of a one-line reason by dropping whatever follows the first line of the
    // library's message.
    if (const auto nl = reason.find('\n'); nl != std::string::npos) reason.resize(nl);
    std::cerr << "juicestand: " << reason << "\n";
    result.outcome = ParseOutcome::Exit;
    result.exitCode = 2;
    return result;
  }

  // Tested here because the two flags can sit on different parsers, as in `--verbose run --quiet`,
  // while both end up in the same Options.
  if (o.quiet && o.verbose) return UsageError(std::move(result), "--quiet and --verbose cannot be used together");
  for (const auto& [subcommand, parsed] : added) {
    // At most one subcommand can have been parsed, so at most one command is stored and one check
    // runs.
    if (!parsed->parsed()) continue;
    o.command = subcommand->command;
    if (subcommand->check)
      if (const std::string reason = subcommand->check(o); !reason.empty())
        return UsageError(std::move(result), reason);
  }
  return result;
}

}  // namespace app
