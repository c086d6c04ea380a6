#include "app/HeadlessRunner.h"

#include <cmath>
#include <cstdio>

#include "app/DataPaths.h"
#include "engine/core/FileSystem.h"
#include "engine/core/World.h"

namespace app {

int RunHeadless(const Options& options) {
  engine::World world(options.seed);
  world.log().SetEchoToStderr(!options.quiet);
  if (!options.logFile.empty() && !world.log().OpenFile(options.logFile)) {
    std::fprintf(stderr, "juicestand: cannot open log file %s\n", options.logFile.c_str());
    return 1;
  }
  const std::string dataDir = ResolveDataDir(options.dataDir);
  if (!engine::FileSystem::CreateDirectories(dataDir)) {
    std::fprintf(stderr, "juicestand: cannot create data folder %s\n", dataDir.c_str());
    return 1;
  }

  const float dt = static_cast<float>(options.dt);
  const int64_t frames =
      options.frames ? *options.frames : static_cast<int64_t>(std::ceil(*options.seconds / options.dt - 1e-9));
  for (int64_t i = 0; i < frames; ++i) world.Frame(dt);

  if (!options.quiet)
    std::printf("ran %lld frames, %.3f game seconds, %zu objects\n", static_cast<long long>(frames),
                world.time().timeAsDouble(), world.objectCount());
  return 0;
}

}  // namespace app
