#pragma once
// `juicestand replay FILE`: plays a recording back headless (ReplaySession) as fast as
// it can, to its end or --until. Pictures (--screenshot-at) are drawn by the window
// program, which juicestand starts for them.

#include "app/CommandLine.h"

namespace app {

// The exit status: 0 when it played as asked, 1 when the recording or the data folder
// is refused, progress was not saved, or a termination signal stopped it (all said on
// standard error).
int RunReplay(const Options& options);

}  // namespace app
