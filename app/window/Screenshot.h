#pragma once
// Makes a picture of the running game: steps the world a number of frames at a
// fixed 1/60 s (so the same seed gives the same picture), draws each into an
// offscreen OpenGL ES picture (no display: EGL's surfaceless platform) through the window's own drawer, and writes the
// last one as PNG. Needs no display; a window, when given, shows the frames too.

#include <cstdint>
#include <string>

#include "app/window/TextCache.h"

namespace app {

class GameRuntime;
class GameWindow;

class Screenshot {
 public:
  struct Settings {
    int64_t frames = 60;
    std::string file;
    int width = 720;  // portrait, as the game is laid out
    int height = 1280;
    std::string fontPath = TextCache::kDefaultFontPath;
  };
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  // False (and the cause in `error`) when the picture, the font or the file fails.
  // SDL and SDL_ttf must have started (video is not needed).
  static bool Take(GameRuntime& runtime, const Settings& settings, GameWindow* preview, std::string& error);
};

}  // namespace app
