#pragma once
// The command line of recordings: `replay`, and the options that play and autoplay
// take to record (and play to replay in the window).

#include <CLI/CLI.hpp>
#include <string>

#include "app/CommandLine.h"

namespace app {

CLI::App* AddReplayCommand(CLI::App& cli, Options& o, bool withOptions);
// --record FILE (autoplay).
void AddRecordOption(CLI::App& command, Options& o);
// --record FILE and --replay FILE (play).
void AddRecordingOptions(CLI::App& play, Options& o);
// What play cannot do while it replays; nothing when it is fine.
std::string CheckPlayRecording(const Options& o);

}  // namespace app
