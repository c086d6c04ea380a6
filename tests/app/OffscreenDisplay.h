#pragma once
// SDL started with its offscreen video driver, for tests of a real window without a
// display. The software renderer draws into the window's own surface, which a test
// can read, and with a plain framebuffer SDL loads no GL driver, whose libraries leak
// at exit and would fail a sanitizer build.

#include <SDL.h>

#include <memory>
#include <string>

#include "app/window/SdlSession.h"

namespace testing_support {

inline std::unique_ptr<app::SdlSession> StartOffscreenDisplay(std::string& error) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return app::SdlSession::Start(app::VideoNeed::Display, error);
}

}  // namespace testing_support
