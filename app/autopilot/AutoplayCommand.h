#pragma once
// `juicestand autoplay`: the autopilot plays headless as fast as it can for some
// game minutes or levels, printing a progress line now and then and a summary,
// and with --report writes the summary as one JSON object.

#include "app/CommandLine.h"

namespace app {

inline constexpr double kDefaultAutoplayMinutes = 5.0;
// With --levels, a level not finished after this many game minutes ends the run: well
// past the longest level a steady player takes, so only a stuck run meets it.
inline constexpr double kMinutesPerLevelCap = 90.0;

// Exit code: 0 when played (and the report written); 1 on a runtime failure, or when
// --levels was asked and the run stopped short of it (the report is still written).
// How long the run may last only decides where it stops, never how it plays.
int RunAutoplay(const Options& options);

}  // namespace app
