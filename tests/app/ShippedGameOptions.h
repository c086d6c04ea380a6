#pragma once
// Options that boot the shipped game quietly on a data folder of the test's own.

#include <string>

#include "app/CommandLine.h"
#include "support/GameFixture.h"

namespace testing_support {

inline app::Options ShippedGameOptions(const std::string& dataDir,
                                       const std::string& assetsDir = ShippedAssetsDir()) {
  app::Options options;
  options.dataDir = dataDir;
  options.assetsDir = assetsDir;
  options.quiet = true;
  return options;
}

}  // namespace testing_support
