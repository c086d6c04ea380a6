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
// the run stopped short of what was asked: of --levels, or at a termination signal
// (QuitSignals), which ends it at the next frame. Either way the play time is saved
// and the summary and the report say what was played.
// How long the run may last only decides where it stops, never how it plays.
int RunAutoplay(const Options& options);

}  // namespace app
