/*
 * Supplies the validators and shared options from which the subcommands' parsers are built. A
 * validator looks at the text of a value and returns an empty string to accept it or the reason to
 * refuse it, which the parser turns into a usage error. AddCommonOptions binds the same Options
 * fields on whichever parser it is given, so these options work before or after the subcommand's
 * name.
 */
#include "app/CommandLineOptions.h"

#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace app {

// Numbers are checked as written, before they are converted, so that nothing is
// clamped, wrapped or rounded to zero on the way: a value is taken exactly or refused.
CLI::Validator WholeNumber(uint64_t min, uint64_t max) {
  return CLI::Validator(
      [min, max](std::string& value) {
        uint64_t n = 0;
        const char* end = value.data() + value.size();
        const auto [ptr, ec] = std::from_chars(value.data(), end, n);
        // from_chars takes no sign or leading space for an unsigned number, so "-1" and "+5" fail.
        // "12x" and "12.5" stop before the end, and a number beyond 64 bits sets ec, so it cannot
        // wrap into the range.
        if (value.empty() || ptr != end || ec != std::errc() || n < min || n > max)
          return "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max);
        return std::string();
      },
      "");
}

CLI::Validator Decimal(double above, double atMost, const std::string& range) {
  return CLI::Validator(
      [above, atMost, range](std::string& value) {
        // Stays null when strtod is not called. It then cannot match the end of the text, which
        // refuses an empty value and one with a leading space that strtod would have skipped.
        char* end = nullptr;
        const double d = value.empty() || std::isspace(static_cast<unsigned char>(value[0]))
                             ? std::nan("")
                             : std::strtod(value.c_str(), &end);
        // Text left over, as in "5s", is refused by the end pointer; "inf", "nan" and an
        // overflowing "1e999" are refused by isfinite. The lower bound itself is not accepted.
        if (end != value.c_str() + value.size() || !std::isfinite(d) || d <= above) return "must be a number " + range;
        if (d > atMost) {
          // Sixteen digits print a limit of 1e15 as 1000000000000000, where the default precision
          // would print 1e+15.
          char most[32];
          std::snprintf(most, sizeof most, "%.16g", atMost);
          return "is too large: at most " + std::string(most);
        }
        return std::string();
      },
      "");
}

CLI::Validator FrameTime() {
  return CLI::Validator(
      [](std::string& value) {
        // Reuses the Decimal check on the same text, so the conversion below only sees a complete
        // number above 0 and at most 1.
        std::string range = Decimal(0.0, 1.0, "above 0 and at most 1 second")(value);
        if (range.empty() && static_cast<float>(std::strtod(value.c_str(), nullptr)) < FLT_MIN)
          range = "is too small to be a frame time";
        return range;
      },
      "");
}

CLI::Validator NotEmpty() {
  return CLI::Validator(
      [](std::string& value) { return value.empty() ? std::string("must not be empty") : std::string(); }, "");
}

void AddCommonOptions(CLI::App& app, Options& o) {
  app.add_option("--data-dir", o.dataDir, "Folder for the save file and service logs")
      ->check(NotEmpty())
      ->type_name("DIR");
  app.add_option("--assets", o.assetsDir, "Folder of the settings and data files (default: assets/ of the checkout)")
      ->check(NotEmpty())
      ->type_name("DIR");
  app.add_option("--log", o.logFile, "Also append the debug log to this file")->check(NotEmpty())->type_name("FILE");
  app.add_flag("--verbose", o.verbose, "Print every debug log line, not only warnings and errors");
  app.add_option("--remote-config", o.remoteConfigFile, "Remote configuration values (JSON object)")
      ->check(NotEmpty())
      ->type_name("FILE");
  // The words map onto a bool, so a callback is used in place of a bound field. The membership
  // check runs first, so anything other than "available" is "none" here.
  app.add_option_function<std::string>(
         "--ads", [&o](const std::string& fill) { o.adsAvailable = fill == "available"; },
         "Whether ads are available to show (default: available)")
      ->check(CLI::IsMember({"available", "none"}))
      ->type_name("available|none");
}

const char* const kControlsHelp = R"(Controls in the window:
  Mouse             the finger: press, drag and release to tap, swipe, or steer with the floating joystick
  WASD or arrows    walk
  Shaking a tree    stand still under it, then swipe the mouse left and right, or press left/right while shaking
  Esc               pause, and Esc again to resume
  Closing the window quits, and so do Ctrl-C, SIGTERM, SIGHUP and SIGQUIT and a display that goes away
  (the X server ends or the window is destroyed): the play time is saved and the exit status is 0.

The debug log's warnings and errors are printed; all of it goes to juicestand.log in the data folder
(--verbose prints all of it, --log FILE copies it to FILE as well).)";

// The status 1 promised here is set by PlayHeadless when a signal stopped the run, so keep the two
// in step.
const char* const kStopHelp =
    "Ctrl-C, SIGTERM, SIGHUP or SIGQUIT stops the run at the next frame as its end would: the play time is saved\n"
    "and what was played is printed (autoplay: the summary and --report). The exit status is then 1, a run that\n"
    "stopped short of what was asked; a second signal of the same kind ends the program at once.";

}  // namespace app
