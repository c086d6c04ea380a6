#pragma once
// SDL started with its offscreen video driver, for tests of a real window without a
// display: the window's OpenGL ES context comes through EGL, and a test reads what
// the window showed back from it (GameWindow::ReadShown).

#include <SDL.h>

#include <memory>
#include <string>

#include "app/window/SdlSession.h"
#include "app/window/gl/HeadlessContext.h"

namespace testing_support {

// Nothing, and the cause, where EGL offers no OpenGL ES 3 (the window draws with it).
inline std::unique_ptr<app::SdlSession> StartOffscreenDisplay(std::string& error) {
  if (!app::HeadlessContext::Create(error)) {
    error = "no OpenGL ES 3 through EGL here: " + error;
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return app::SdlSession::Start(app::VideoNeed::Display, error);
}

}  // namespace testing_support
