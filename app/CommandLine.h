#pragma once
// Parses the juicestand command line into Options. Usage errors come back as one
// line naming the offending option or subcommand; the caller exits with status 2.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

enum class Command { None, Run, Play, GenerateLevelSequence, Autoplay, Replay };

// The most frames a run or a play session may be asked for.
inline constexpr int64_t kMaxFrames = int64_t{1} << 40;

struct Options {
  Command command = Command::None;
  // run
  std::optional<int64_t> frames;
  std::optional<double> seconds;
  double dt = 1.0 / 60.0;
  uint64_t seed = 1;
  bool quiet = false;
  // play (--frames and --seed too)
  std::string screenshotFile;    // empty: the window
  std::optional<int32_t> width;  // window or picture size; each mode has its default
  std::optional<int32_t> height;
  bool autopilot = false;  // run and play: the autopilot plays
  // autoplay (--seed and --quiet too)
  std::optional<double> minutes;
  std::optional<int32_t> levels;
  std::string reportFile;
  // play and autoplay: record the session's input to this file (docs/replays.md)
  std::string recordFile;
  // replay (and play --replay): the recording to play back, pictures to write on the
  // way (frame, PNG file; a frame counts the frames played), and the frame to stop at
  std::string replayFile;
  std::vector<std::pair<int64_t, std::string>> screenshotsAt;
  std::optional<int64_t> untilFrame;
  std::string timelineFile;  // what the run went through, for `balance`
  // generate-level-sequence
  int32_t uniqueLevels = 0;
  std::string outFile;
  // common
  std::string dataDir;
  std::string assetsDir;
  std::string logFile;
  bool verbose = false;  // the debug log's plain lines on standard error too
  std::string remoteConfigFile;
  std::optional<std::string> remoteConfigText;  // the configuration itself, in place of the file (a replay)
  bool adsAvailable = true;                     // --ads available|none: whether the simulated ad network has fill
};

enum class ParseOutcome { Proceed, Exit };

struct ParseResult {
  ParseOutcome outcome = ParseOutcome::Proceed;
  int exitCode = 0;
  Options options;
};

// Help and version are printed to standard output and end with exit code 0; a
// usage error prints "juicestand: <reason>" to standard error and ends with 2.
ParseResult ParseCommandLine(int argc, const char* const* argv);

// Whole frames of dt that cover `seconds` of game time (kMaxFrames + 1 for anything beyond kMaxFrames).
int64_t FramesForSeconds(double seconds, double dt);

}  // namespace app
