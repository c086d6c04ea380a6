#pragma once
// Runs a world without a window for a fixed number of frames or seconds, stepping
// it with a fixed frame time so that a run is the same for the same seed.

#include "app/CommandLine.h"

namespace app {

// Returns the process exit code: 0 on success, 1 on a runtime failure (reported).
int RunHeadless(const Options& options);

}  // namespace app
