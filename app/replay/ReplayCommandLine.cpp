/*
 * Declares the command-line options for recording and replaying and stores their values in the
 * shared Options. The replay subcommand has its own set, while the play command gets --record and
 * --replay added to it. CheckPlayRecording then looks at the filled Options for combinations that
 * contradict each other, which single options cannot see.
 */
#include "app/replay/ReplayCommandLine.h"

#include <charconv>

#include "app/CommandLineOptions.h"

namespace app {

namespace {

const char* const kReplayHelp =
    "Plays a recording (play --record, autoplay --record) back headless, with the seed, save and settings it was\n"
    "made with, in the empty --data-dir given or a new temporary folder; it ends with the save and analytics log\n"
    "the session ended with. A recording made by another version of the game is refused.";

// FRAME:FILE.png, with FRAME from 1 to the most frames a run may have.
bool ParsePicture(const std::string& value, std::pair<int64_t, std::string>& picture) {
  // Split at the first colon, so the file name may hold more of them: "120:out.png" gives frame
  // 120 and "out.png". An empty part on either side is refused.
  const auto colon = value.find(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == value.size()) return false;
  int64_t frame = 0;
  const auto [ptr, ec] = std::from_chars(value.data(), value.data() + colon, frame);
  // from_chars stops at the first character that is no digit, so the end pointer has to be checked
  // as well; without that, "12x:a.png" would pass as frame 12.
  if (ec != std::errc() || ptr != value.data() + colon || frame < 1 || frame > kMaxFrames) return false;
  picture = {frame, value.substr(colon + 1)};
  return true;
}

}  // namespace

CLI::App* AddReplayCommand(CLI::App& cli, Options& o, bool withOptions) {
  CLI::App* replay = cli.add_subcommand("replay", "Play a recorded session back headless");
  replay->footer(kReplayHelp);
  // Without options the subcommand carries just its name, description and footer.
  if (!withOptions) return replay;
  replay->add_option("FILE", o.replayFile, "The recording")->required()->check(NotEmpty())->type_name("FILE");
  replay
      ->add_option_function<std::vector<std::string>>(
          "--screenshot-at",
          [&o](const std::vector<std::string>& values) {
            for (const std::string& value : values) {
              std::pair<int64_t, std::string> picture;
              // The result can be ignored because CLI11 runs the check below before this callback.
              ParsePicture(value, picture);
              o.screenshotsAt.push_back(picture);
            }
          },
          "Write a picture once FRAME frames have played (repeatable)")
      ->check(CLI::Validator(
          [](std::string& value) {
            std::pair<int64_t, std::string> picture;
            return ParsePicture(value, picture)
                       ? std::string()
                       : std::string("must be FRAME:FILE.png with FRAME from 1 to ") + std::to_string(kMaxFrames);
          },
          ""))
      ->type_name("FRAME:PNG");
  replay->add_option("--until", o.untilFrame, "Stop once this many frames have played")
      ->check(WholeNumber(0, kMaxFrames))
      ->type_name("FRAME");
  replay->add_flag("--quiet", o.quiet, "Print nothing but errors");
  // Must come before the removal below, as get_option throws for an option that has not been
  // added.
  AddCommonOptions(*replay, o);
  // The recording says what decides play: these would only seem to change it.
  for (const char* taken : {"--ads", "--remote-config"}) replay->remove_option(replay->get_option(taken));
  return replay;
}

void AddRecordOption(CLI::App& command, Options& o) {
  // An empty name is refused because StartRecording takes an empty `recordFile` to mean that no
  // recording was asked for.
  command.add_option("--record", o.recordFile, "Record the session's input to this file")
      ->check(NotEmpty())
      ->type_name("FILE");
}

void AddRecordingOptions(CLI::App& play, Options& o) {
  AddRecordOption(play, o);
  play.add_option("--replay", o.replayFile, "Play a recording back in the window")
      ->check(NotEmpty())
      ->type_name("FILE");
}

// An empty string means nothing is wrong. Without --replay there is nothing to contradict, so the
// other options are not looked at.
std::string CheckPlayRecording(const Options& o) {
  if (o.replayFile.empty()) return {};
  if (!o.recordFile.empty()) return "--replay and --record cannot be used together";
  if (o.autopilot) return "--replay plays the recorded input; it takes no --autopilot";
  if (!o.screenshotFile.empty())
    return "--replay shows the replay in the window; for pictures use 'replay --screenshot-at'";
  return {};
}

}  // namespace app
