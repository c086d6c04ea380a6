/*
 * Plays the game without a window and reports what was played. PlayHeadless boots a runtime, steps
 * its world with one fixed frame time until the frame count is reached or a signal arrives, then
 * quits and fills in a HeadlessRun. RunHeadless turns that record into output and an exit status.
 */
#include "app/HeadlessRunner.h"

#include <cmath>
#include <cstdio>

#include "app/GameRuntime.h"
#include "app/QuitSignals.h"
#include "app/autopilot/Autopilot.h"

namespace app {

HeadlessRun PlayHeadless(const Options& options) {
  // Starts with exit code 1 and an empty dataDir, so each early return below already reports a
  // failure.
  HeadlessRun run;
  const QuitSignals signals;
  std::unique_ptr<GameRuntime> runtime = GameRuntime::BootOrReport(options);
  if (!runtime) return run;
  engine::World& world = runtime->world();
  const float dt = static_cast<float>(options.dt);
  // One of frames or seconds must be set; for the run command CheckRunCommand sees to that.
  run.framesAsked = options.frames ? *options.frames : FramesForSeconds(*options.seconds, options.dt);
  std::unique_ptr<Autopilot> pilot = options.autopilot ? std::make_unique<Autopilot>(world) : nullptr;
  for (; run.frames < run.framesAsked; ++run.frames) {
    // Asked before the frame is stepped, so run.frames counts only frames that were played.
    if ((run.stoppedBy = QuitSignals::Received()) != 0) break;
    if (pilot) pilot->BeforeFrame();
    // A frame begun with an ad on screen adds no game time.
    if (world.time().isHeldPaused()) run.adSeconds += dt;
    run.frameSeconds += dt;
    world.Frame(dt);
  }
  // A failed save leaves dataDir empty, and RunHeadless then prints no summary.
  if (runtime->QuitAndReportSaves() != 0) return run;
  run.exitCode = run.stoppedBy ? 1 : 0;
  run.gameSeconds = world.time().timeAsDouble();
  run.scene = world.scenes().activeSceneName();
  run.dataDir = runtime->dataDir();
  return run;
}

std::string DescribeLength(const HeadlessRun& run) {
  char line[256];
  int n = std::snprintf(line, sizeof line, "%lld frames (%.3f s), %.3f game seconds",
                        static_cast<long long>(run.frames), run.frameSeconds, run.gameSeconds);
  // snprintf returns the length it wanted, so the remark is added only if the first part fitted:
  // 40 characters leave 216 of the 256 bytes.
  if (run.adSeconds > 0.0 && n > 0 && static_cast<size_t>(n) < sizeof line)
    std::snprintf(line + n, sizeof line - static_cast<size_t>(n),
                  " (game time stood still for %.3f s while an ad was on screen)", run.adSeconds);
  return line;
}

void ReportStop(const HeadlessRun& run) {
  if (!run.stoppedBy) return;
  std::fprintf(stderr, "juicestand: stopped by %s after %lld of %lld frames\n",
               QuitSignals::Name(run.stoppedBy).c_str(), static_cast<long long>(run.frames),
               static_cast<long long>(run.framesAsked));
}

int RunHeadless(const Options& options) {
  const HeadlessRun run = PlayHeadless(options);
  if (!run.dataDir.empty() && !options.quiet)
    std::printf("ran %s, scene %s, data in %s\n", DescribeLength(run).c_str(), run.scene.c_str(), run.dataDir.c_str());
  ReportStop(run);
  return run.exitCode;
}

}  // namespace app
