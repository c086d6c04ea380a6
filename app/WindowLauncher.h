#pragma once
// The window lives in its own program, juicestand-window, installed next to
// juicestand, so the headless commands never load SDL and its seventy libraries.
// `juicestand play` and a bare `juicestand` with a display hand their command line
// over to it unchanged; it parses it with the same ParseCommandLine.

#include <string>

#include "app/CommandLine.h"

namespace app {

inline constexpr const char* kWindowProgramName = "juicestand-window";
inline constexpr double kHeadlessDemoSeconds = 10.0;

// Whether the environment names a display (X11 or Wayland) at all.
bool DisplayNamed();

// The window program beside the running one.
std::string WindowProgramPath();

// Replaces this process with the window program, given the same arguments. Returns
// only when it cannot be started, with the cause.
std::string StartWindowProgram(int argc, char** argv);

// The short headless demo that a bare `juicestand` runs where no window can open: a
// fresh game in a temporary data folder, removed afterwards, whatever --data-dir says.
int RunHeadlessDemo(const Options& options);

}  // namespace app
