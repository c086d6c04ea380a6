#pragma once
// The X display lost under the game: its window destroyed by another client (the X
// server reports errors on it) or the X server gone (Xlib's connection breaks).
// Xlib's own handlers print and end the process with 1 in both cases, before the
// game could write its play time. These handlers turn an error into a quit at the
// next frame, noted in Lost(); a broken connection, after which Xlib cannot go on
// and its handler must not return, runs the game's quit in the handler itself (the
// save is written synchronously) and then ends the process.

#include <functional>

namespace app {

class DisplayLoss {
 public:
  // Puts the handlers in place, before SDL's video starts so that SDL's own handler
  // (it restores screen modes) passes errors on to them.
  static void Watch();
  // True once the display reported an error: the window is to be closed.
  static bool Lost();

  // While one lives, a broken connection runs `quit` and ends the process with
  // `exitStatus`; without one it ends it with 1.
  class LastWords {
   public:
    LastWords(std::function<void()> quit, int exitStatus);
    ~LastWords();
    LastWords(const LastWords&) = delete;
    LastWords& operator=(const LastWords&) = delete;
  };
};

}  // namespace app
