#pragma once
// The window's commands: `juicestand play` (a window, or a screenshot with
// --screenshot), and bare `juicestand`, which opens the window when SDL finds the
// display and otherwise runs a short headless demo.

#include "app/CommandLine.h"

namespace app {

class GameWindow;

// Exit code: 0 when played or written, 1 on a runtime failure (reported in one line).
int RunPlay(const Options& options);
// The game in an open window. A game that cannot start (another one has the data
// folder) says why on standard error and in the window, then ends with 1.
int PlayInWindow(GameWindow& window, const Options& options);
int RunDefault(const Options& options);

}  // namespace app
