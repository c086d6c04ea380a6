#pragma once
// The authoring command that writes the level-sequence asset.

#include "app/CommandLine.h"

namespace app {

// Returns the exit code: 0 when written, 1 when the file cannot be written.
int WriteLevelSequence(const Options& options);

}  // namespace app
