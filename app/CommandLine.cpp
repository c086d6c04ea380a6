#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/Version.h"

namespace app {

namespace {

// Numbers are checked as written, before they are converted, so that nothing is
// clamped, wrapped or rounded to zero on the way: a value is taken exactly or refused.
CLI::Validator WholeNumber(uint64_t min, uint64_t max) {
  return CLI::Validator(
      [min, max](std::string& value) {
        uint64_t n = 0;
        const char* end = value.data() + value.size();
        const auto [ptr, ec] = std::from_chars(value.data(), end, n);
        if (value.empty() || ptr != end || ec != std::errc() || n < min || n > max)
          return "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max);
        return std::string();
      },
      "");
}

// A finite decimal number above `above` and at most `atMost`; the reason for a
// refusal says which of the two it missed.
CLI::Validator Decimal(double above, double atMost, const std::string& range) {
  return CLI::Validator(
      [above, atMost, range](std::string& value) {
        char* end = nullptr;
        const double d = value.empty() || std::isspace(static_cast<unsigned char>(value[0]))
                             ? std::nan("")
                             : std::strtod(value.c_str(), &end);
        if (end != value.c_str() + value.size() || !std::isfinite(d) || d <= above) return "must be a number " + range;
        if (d > atMost) {
          char most[32];
          std::snprintf(most, sizeof most, "%.16g", atMost);
          return "is too large: at most " + std::string(most);
        }
        return std::string();
      },
      "");
}

const CLI::Validator kNotEmpty(
    [](std::string& value) { return value.empty() ? std::string("must not be empty") : std::string(); }, "");

void AddCommonOptions(CLI::App& app, Options& o) {
  app.add_option("--data-dir", o.dataDir, "Folder for the save file and service logs")
      ->check(kNotEmpty)
      ->type_name("DIR");
  app.add_option("--assets", o.assetsDir, "Folder of the settings and data files (default: assets/ of the checkout)")
      ->check(kNotEmpty)
      ->type_name("DIR");
  app.add_option("--log", o.logFile, "Also append the debug log to this file")->check(kNotEmpty)->type_name("FILE");
  app.add_flag("--verbose", o.verbose, "Print every debug log line, not only warnings and errors");
  app.add_option("--remote-config", o.remoteConfigFile, "Remote configuration values (JSON object)")
      ->check(kNotEmpty)
      ->type_name("FILE");
  app.add_option_function<std::string>(
         "--ads", [&o](const std::string& fill) { o.adsAvailable = fill == "available"; },
         "Whether ads are available to show (default: available)")
      ->check(CLI::IsMember({"available", "none"}))
      ->type_name("available|none");
}

const char* const kBareHelp =
    "With no subcommand: the window when there is a display, else the autopilot plays a 10-second headless demo\n"
    "in a temporary data folder (your own save is not touched).\n\n";

const char* const kControlsHelp = R"(Controls in the window:
  Mouse             the finger: press, drag and release to tap, swipe, or steer with the floating joystick
  WASD or arrows    walk
  Shaking a tree    stand still under it, then swipe the mouse left and right, or press left/right while shaking
  Esc               pause, and Esc again to resume
  Closing the window quits, and so do Ctrl-C, SIGTERM, SIGHUP and SIGQUIT and a display that goes away
  (the X server ends or the window is destroyed): the play time is saved and the exit status is 0.

The debug log's warnings and errors are printed; all of it goes to juicestand.log in the data folder
(--verbose prints all of it, --log FILE copies it to FILE as well).)";

// run and autoplay: how a signal stops them.
const char* const kStopHelp =
    "Ctrl-C, SIGTERM, SIGHUP or SIGQUIT stops the run at the next frame as its end would: the play time is saved\n"
    "and what was played is printed (autoplay: the summary and --report). The exit status is then 1, a run that\n"
    "stopped short of what was asked; a second signal of the same kind ends the program at once.";

}  // namespace

int64_t FramesForSeconds(double seconds, double dt) {
  const double frames = std::ceil(seconds / dt - 1e-9);
  return frames > static_cast<double>(kMaxFrames) ? kMaxFrames + 1 : static_cast<int64_t>(frames);
}

ParseResult ParseCommandLine(int argc, const char* const* argv) {
  ParseResult result;
  Options& o = result.options;

  CLI::App cli{"Juice Stand: a fruit-juice stand on an island.", "juicestand"};
  cli.set_version_flag("--version", std::string("juicestand ") + kVersion);
  cli.require_subcommand(0, 1);
  cli.footer(std::string(kBareHelp) + kControlsHelp);
  AddCommonOptions(cli, o);
  // Every subcommand is there so that names, help and errors stay the same, but
  // when the first word names one, only its options are built: setting up the
  // options of all four is a sizeable share of a short headless run.
  const std::string first = argc > 1 ? argv[1] : "";
  const bool named = first == "run" || first == "play" || first == "autoplay" || first == "generate-level-sequence";
  const auto build = [&](const char* name) { return !named || first == name; };

  CLI::App* run = cli.add_subcommand("run", "Run the game headless for a number of frames or seconds");
  run->footer(kStopHelp);
  const CLI::Validator frameCount = WholeNumber(1, kMaxFrames);
  const CLI::Validator seed = WholeNumber(0, UINT64_MAX);
  if (build("run")) {
    auto* frames = run->add_option("--frames", o.frames, "Frames to run")->check(frameCount)->type_name("N");
    auto* seconds = run->add_option("--seconds", o.seconds, "Game seconds to run")
                        ->check(Decimal(0.0, 1e15, "above 0"))
                        ->type_name("S");
    frames->excludes(seconds);
    // A frame time must stay a positive number when it becomes the float the world steps with.
    const CLI::Validator frameTime(
        [](std::string& value) {
          std::string range = Decimal(0.0, 1.0, "above 0 and at most 1 second")(value);
          if (range.empty() && static_cast<float>(std::strtod(value.c_str(), nullptr)) < FLT_MIN)
            range = "is too small to be a frame time";
          return range;
        },
        "");
    run->add_option("--dt", o.dt, "Frame time in seconds (default 1/60)")->check(frameTime)->type_name("SECONDS");
    run->add_option("--seed", o.seed, "Seed of the random source")->check(seed)->type_name("N");
    run->add_flag("--quiet", o.quiet, "Print nothing but errors");
    run->add_flag("--autopilot", o.autopilot, "Let the autopilot play");
    AddCommonOptions(*run, o);
  }

  CLI::App* play = cli.add_subcommand("play", "Play in a window, or write a screenshot with --screenshot");
  play->footer(kControlsHelp);
  if (build("play")) {
    play->add_option("--frames", o.frames, "Frames to run, then quit (screenshots: frames of 1/60 s, default 60)")
        ->check(frameCount)
        ->type_name("N");
    play->add_option("--screenshot", o.screenshotFile, "Draw offscreen and write the last frame as PNG")
        ->check([](const std::string& path) { return path.empty() ? std::string("needs a file name") : std::string(); })
        ->type_name("FILE.png");
    play->add_option("--width", o.width, "Window or picture width in pixels (window 1280, picture 720)")
        ->check(WholeNumber(64, 8192))
        ->type_name("PIXELS");
    play->add_option("--height", o.height, "Window or picture height in pixels (window 720, picture 1280)")
        ->check(WholeNumber(64, 8192))
        ->type_name("PIXELS");
    play->add_option("--seed", o.seed, "Seed of the random source")->check(seed)->type_name("N");
    play->add_flag("--quiet", o.quiet, "Print nothing but errors");
    play->add_flag("--autopilot", o.autopilot, "Let the autopilot play");
    AddCommonOptions(*play, o);
  }

  CLI::App* autoplay = cli.add_subcommand("autoplay", "Let the autopilot play headless, as fast as it can");
  autoplay->footer(kStopHelp);
  if (build("autoplay")) {
    autoplay->add_option("--minutes", o.minutes, "Game minutes to play (default 5 unless --levels)")
        ->check(Decimal(0.0, 1e9, "above 0"))
        ->type_name("M");
    autoplay->add_option("--levels", o.levels, "Levels to finish, then stop")
        ->check(WholeNumber(1, 1000))
        ->type_name("N");
    autoplay->add_option("--seed", o.seed, "Seed of the random source")->check(seed)->type_name("N");
    autoplay->add_option("--report", o.reportFile, "Write the summary as a JSON object to this file")
        ->check(kNotEmpty)
        ->type_name("FILE.json");
    autoplay->add_option("--timeline", o.timelineFile, "Write coins, purchases and ads over game time (JSON)")
        ->check(kNotEmpty)
        ->type_name("FILE.json");
    autoplay->add_flag("--quiet", o.quiet, "Print nothing but errors");
    AddCommonOptions(*autoplay, o);
  }

  // Only listed here: main hands `balance` to app/balance/, which parses its own options.
  cli.add_subcommand("balance", "Play many seeds with the autopilot and write a balance report (balance --help)");

  CLI::App* generate =
      cli.add_subcommand("generate-level-sequence", "Write the level sequence for a number of unique level scenes");
  if (build("generate-level-sequence")) {
    generate->add_option("--unique-levels", o.uniqueLevels, "Number of unique level scenes")
        ->required()
        ->check(WholeNumber(1, 1000))
        ->type_name("N");
    generate->add_option("--out", o.outFile, "Where to write it (default: <assets>/Saves//level_sequence.txt)")
        ->check(kNotEmpty)
        ->type_name("FILE");
    generate->add_option("--seed", o.seed, "Seed of the random source")->check(seed)->type_name("N");
    AddCommonOptions(*generate, o);
  }

  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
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
    if (const auto nl = reason.find('\n'); nl != std::string::npos) reason.resize(nl);
    std::cerr << "juicestand: " << reason << "\n";
    result.outcome = ParseOutcome::Exit;
    result.exitCode = 2;
    return result;
  }

  if (o.quiet && o.verbose) {
    std::cerr << "juicestand: --quiet and --verbose cannot be used together\n";
    result.outcome = ParseOutcome::Exit;
    result.exitCode = 2;
    return result;
  }
  if (generate->parsed()) o.command = Command::GenerateLevelSequence;
  if (play->parsed()) o.command = Command::Play;
  if (autoplay->parsed()) o.command = Command::Autoplay;
  if (run->parsed()) {
    o.command = Command::Run;
    if (!o.frames && !o.seconds) {
      std::cerr << "juicestand: run needs --frames N or --seconds S\n";
      result.outcome = ParseOutcome::Exit;
      result.exitCode = 2;
    } else if (o.seconds && FramesForSeconds(*o.seconds, o.dt) > kMaxFrames) {
      std::cerr << "juicestand: --seconds " << *o.seconds << " at --dt " << o.dt << " is more than " << kMaxFrames
                << " frames\n";
      result.outcome = ParseOutcome::Exit;
      result.exitCode = 2;
    }
  }
  return result;
}

}  // namespace app
