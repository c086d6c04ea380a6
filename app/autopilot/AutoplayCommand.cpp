/*
 * Plays the game headless with the autopilot in a fixed-step loop and reports the outcome. Output
 * paths are checked first, then the game boots and the loop runs until the frame budget, the
 * wanted level count, the per-level cap or a quit signal ends it. Within a frame the pilot feeds
 * input, the frame hook runs, the world advances, and only then are level and coins read.
 * Afterwards the pilot takes a last look, the game quits and the recording is finished before the
 * summary and files go out.
 */
#include "app/autopilot/AutoplayCommand.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "app/GameRuntime.h"
#include "app/QuitSignals.h"
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/AutoplayReport.h"
#include "app/autopilot/TimelineRecorder.h"
#include "app/replay/InputRecorder.h"
#include "engine/core/FileSystem.h"

namespace app {

namespace {

constexpr double kProgressEverySeconds = 30.0;

void PrintProgress(const engine::World& world, const Autopilot& pilot) {
  const AutopilotCounters& c = pilot.counters();
  std::printf("[%7.1f s] level %d  coins %d  harvested %.0f  carried max %.0f  %s\n", world.time().timeAsDouble(),
              pilot.level(), pilot.coins(), c.Get("fruitHarvested"), c.Get("fruitCarriedMax"),
              pilot.activity().c_str());
  // Flushed so that the line shows at once even when output goes to a pipe or file.
  std::fflush(stdout);
}

}  // namespace

int RunAutoplay(const Options& options) {
  // A report that cannot be written is said before the game is played, not after.
  if (!options.reportFile.empty()) {
    if (const auto why = engine::FileSystem::WhyNotWritable(options.reportFile)) {
      std::fprintf(stderr, "juicestand: cannot write the report %s: %s\n", options.reportFile.c_str(), why->c_str());
      return 1;
    }
  }
  if (!options.timelineFile.empty()) {
    if (const auto why = engine::FileSystem::WhyNotWritable(options.timelineFile)) {
      std::fprintf(stderr, "juicestand: cannot write the timeline %s: %s\n", options.timelineFile.c_str(),
                   why->c_str());
      return 1;
    }
  }
  // In place before the boot, so a signal that arrives while the game loads is noticed at the
  // first frame.
  const QuitSignals signals;
  std::unique_ptr<GameRuntime> runtime = GameRuntime::BootOrReport(options);
  if (!runtime) return 1;
  engine::World& world = runtime->world();
  if (!StartRecording(*runtime, options, "autoplay")) return 1;
  Autopilot pilot(world);
  std::optional<TimelineRecorder> timeline;
  if (!options.timelineFile.empty()) timeline.emplace(world, options.seed);
  const float dt = static_cast<float>(options.dt);
  // Explicit minutes win. Otherwise three levels, say, allow 3 * 90 = 270 minutes in all, and no
  // level count means the default.
  const double minutes = options.minutes.value_or(
      options.levels ? kMinutesPerLevelCap * static_cast<double>(*options.levels) : kDefaultAutoplayMinutes);
  // Rounded up to whole frames: 5 minutes at a step of 0.07 is 4285.7, so 4286 frames. The small
  // subtraction keeps a quotient that lands a hair above a whole number from costing an extra
  // frame.
  const auto frames = static_cast<int64_t>(std::ceil(minutes * 60.0 / options.dt - 1e-9));
  const double levelCapSeconds = kMinutesPerLevelCap * 60.0;

  const auto started = std::chrono::steady_clock::now();
  int32_t firstLevel = 0;
  int32_t levelsCompleted = 0;
  std::vector<double> perLevel;
  double levelStarted = 0.0;
  double nextProgress = kProgressEverySeconds;
  bool levelCapReached = false;
  int stoppedBy = 0;
  int64_t frame = 0;
  for (; frame < frames; ++frame) {
    if ((stoppedBy = QuitSignals::Received()) != 0) break;
    pilot.BeforeFrame();
    runtime->RunFrameHook();  // the recording, when one is made
    world.Frame(dt);
    const int32_t level = pilot.level();
    if (timeline) timeline->AfterFrame(level, pilot.coins());
    // The level reads 0 until the session is ready, so this keeps trying until a real level shows.
    if (firstLevel == 0) firstLevel = level;
    const double now = world.time().timeAsDouble();
    // Levels count from the one the run began in: starting at 3, reaching 4 gives 1 > 0 and
    // records one duration. The first duration runs from game time zero.
    if (level > 0 && firstLevel > 0 && level - firstLevel > levelsCompleted) {
      levelsCompleted = level - firstLevel;
      perLevel.push_back(now - levelStarted);
      levelStarted = now;
    }
    if (!options.quiet && now >= nextProgress) {
      PrintProgress(world, pilot);
      nextProgress += kProgressEverySeconds;
    }
    if (options.levels && levelsCompleted >= *options.levels) {
      // Leaving by break skips the loop's own increment, so the frame just played is counted here.
      // The signal check breaks before its frame is played and needs no such step.
      ++frame;
      break;
    }
    // The clock restarts with each completed level, so this caps one level and not the whole run.
    // The tolerance absorbs rounding in the summed frame times.
    if (options.levels && now - levelStarted >= levelCapSeconds - 1e-9) {
      levelCapReached = true;
      ++frame;
      break;
    }
  }
  // The pilot counts a frame's results at the start of the next one, so the last frame needs this
  // extra look.
  pilot.AfterLastFrame();
  if (runtime->QuitAndReportSaves() != 0) return 1;
  if (!FinishRecording(*runtime)) return 1;
  const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  AutoplayReport report;
  report.seed = options.seed;
  report.gameSeconds = world.time().timeAsDouble();
  report.frames = frame;
  report.level = pilot.level();
  report.levelsCompleted = levelsCompleted;
  report.gameSecondsPerLevel = std::move(perLevel);
  report.coins = pilot.coins();
  report.counters = pilot.counters();
  if (!options.quiet) {
    std::printf("%s\n", report.Summary().c_str());
    std::printf("autoplay: %.2f s of real time, %.0fx real time\n", wallSeconds,
                wallSeconds > 0.0 ? report.gameSeconds / wallSeconds : 0.0);
  }
  if (!options.reportFile.empty() && engine::FileSystem::WriteAllText(options.reportFile, report.ToJson() + "\n") !=
                                         engine::FileSystem::WriteResult::Written) {
    std::fprintf(stderr, "juicestand: cannot write the report %s\n", options.reportFile.c_str());
    return 1;
  }
  if (timeline && engine::FileSystem::WriteAllText(options.timelineFile,
                                                   timeline->Finish(pilot.activity()).ToJson() + "\n") !=
                      engine::FileSystem::WriteResult::Written) {
    std::fprintf(stderr, "juicestand: cannot write the timeline %s\n", options.timelineFile.c_str());
    return 1;
  }
  // Checked only after the summary and files are out, so an interrupted run still leaves them. It
  // comes before the level check, so the signal is named as the cause rather than an unfinished
  // level.
  if (stoppedBy) {
    std::fprintf(stderr, "juicestand: stopped by %s after %.1f game seconds, short of the run asked for\n",
                 QuitSignals::Name(stoppedBy).c_str(), report.gameSeconds);
    return 1;
  }
  if (options.levels && levelsCompleted < *options.levels) {
    if (levelCapReached)
      std::fprintf(stderr, "juicestand: level %d did not finish within %.0f game minutes\n", pilot.level(),
                   kMinutesPerLevelCap);
    else
      std::fprintf(stderr, "juicestand: level %d did not finish within the run's %g game minutes\n", pilot.level(),
                   minutes);
    return 1;
  }
  return 0;
}

}  // namespace app
