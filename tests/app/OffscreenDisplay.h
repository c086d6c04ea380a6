#pragma once
// SDL started with its offscreen video driver, for tests of a real window without a
// display: the window's OpenGL ES context comes through EGL, and a test reads what
// the window showed back from it (GameWindow::ReadShown).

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
