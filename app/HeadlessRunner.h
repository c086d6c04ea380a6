#pragma once
// Runs a world without a window for a fixed number of frames or seconds, stepping
// it with a fixed frame time so that a run is the same for the same seed.

#include <cstdint>
#include <string>

#include "app/CommandLine.h"

namespace app {

// What a headless run played.
struct HeadlessRun {
  int exitCode = 1;    // 0 on success, 1 on a runtime failure or when stopped by a signal (both on standard error)
  int64_t frames = 0;  // played
  int64_t framesAsked = 0;
  int stoppedBy = 0;          // the signal that ended the run before its frames were played, or 0
  double frameSeconds = 0.0;  // the frame times summed
  double gameSeconds = 0.0;   // game time: stands still while an ad is on screen
  double adSeconds = 0.0;     // frame time spent with an ad on screen
  std::string scene;
  std::string dataDir;
};

// A termination signal (QuitSignals) ends the run at the next frame as its last frame
// would: the application quit is sent, and the run says what it played.
HeadlessRun PlayHeadless(const Options& options);

// One line saying how long the run played in frames and in game time, and why they differ.
std::string DescribeLength(const HeadlessRun& run);

// When a signal stopped the run, a line on standard error saying so.
void ReportStop(const HeadlessRun& run);

// PlayHeadless, then (unless quiet) a line on standard output saying what it played,
// and for a run a signal stopped, a line on standard error saying so. Returns the
// process exit code.
int RunHeadless(const Options& options);

}  // namespace app
