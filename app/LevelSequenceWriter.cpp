/*
 * Generates a level sequence from the seed and the number of unique levels and writes it as JSON,
 * returning 0 or, when the file cannot be written, 1. No world is booted and the data folder is
 * not used.
 */
#include "app/LevelSequenceWriter.h"

#include <cstdio>

#include "app/DataPaths.h"
#include "engine/core/DebugLog.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Random.h"
#include "game/core/LevelSequenceData.h"

namespace app {

int WriteLevelSequence(const Options& options) {
  const std::string out =
      options.outFile.empty() ? ResolveAssetsDir(options.assetsDir) + "/Saves//level_sequence.txt" : options.outFile;
  engine::Random random(options.seed);
  engine::DebugLog log;
  // No log file is opened here, so standard error is where the generator's messages can be seen.
  log.SetEchoToStderr(true);
  const game::LevelSequenceData data{game::GenerateLevelSequence(options.uniqueLevels, random, log)};
  if (engine::FileSystem::WriteAllText(out, data.ToJson()) != engine::FileSystem::WriteResult::Written) {
    std::fprintf(stderr, "juicestand: cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("wrote %s\n", out.c_str());
  return 0;
}

}  // namespace app
