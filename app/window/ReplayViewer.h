#pragma once
// Replays drawn: `juicestand replay FILE --screenshot-at FRAME:PNG ...` (juicestand
// starts the window program for it; no display needed) and `play --replay FILE` (the
// replay shown in a window at the game's frame rate). Each frame is drawn offscreen at
// the game's recorded screen size, through the window's own drawer, so a picture is
// what the player saw; the replay itself is ReplaySession's and the same as headless.

#include "app/CommandLine.h"

namespace app {

// The headless replay with pictures: the same exit status as RunReplay, and 1 when a picture cannot be written.
int RunReplayPictures(const Options& options);
// The replay in a window; closing it ends the replay early (the game quits as it would).
int RunReplayInWindow(const Options& options);

}  // namespace app
