#pragma once
// The screen the game is shown on: its size in pixels and the never-sleep setting.

#include <cstdint>

namespace engine {

struct Screen {
  int32_t width = 1080;
  int32_t height = 1920;
  float dpi = 160.0f;
  // While set, the window keeps the screen saver off.
  bool neverSleep = false;
};

}  // namespace engine
