#include "app/HeadlessRunner.h"

#include <cmath>
#include <cstdio>

#include "app/GameRuntime.h"
#include "app/autopilot/Autopilot.h"

namespace app {

int RunHeadless(const Options& options) {
  std::unique_ptr<GameRuntime> runtime = GameRuntime::BootOrReport(options);
  if (!runtime) return 1;
  engine::World& world = runtime->world();
  const float dt = static_cast<float>(options.dt);
  const int64_t frames = options.frames ? *options.frames : FramesForSeconds(*options.seconds, options.dt);
  std::unique_ptr<Autopilot> pilot = options.autopilot ? std::make_unique<Autopilot>(world) : nullptr;
  for (int64_t i = 0; i < frames; ++i) {
    if (pilot) pilot->BeforeFrame();
    world.Frame(dt);
  }
  if (runtime->QuitAndReportSaves() != 0) return 1;

  if (!options.quiet)
    std::printf("ran %lld frames, %.3f game seconds, scene %s, data in %s\n", static_cast<long long>(frames),
                world.time().timeAsDouble(), world.scenes().activeSceneName().c_str(), runtime->dataDir().c_str());
  return 0;
}

}  // namespace app
