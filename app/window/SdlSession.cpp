#include "app/window/SdlSession.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "app/window/DisplayLoss.h"

namespace app {

std::unique_ptr<SdlSession> SdlSession::Start(VideoNeed video, std::string& error) {
  auto session = std::make_unique<SdlSession>(Started{});
  const Uint32 flags = video == VideoNeed::Display ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : 0;
  // The termination signals are the game's own (QuitSignals), all four alike.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (video == VideoNeed::Display) DisplayLoss::Watch();
  if (SDL_Init(flags) != 0) {
    error = std::string("cannot start SDL video: ") + SDL_GetError();
    return nullptr;
  }
  session->_sdl = true;
  if (TTF_Init() != 0) {
    error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    return nullptr;
  }
  session->_ttf = true;
  // PNG only: the screenshot writes it; nothing is loaded from image files.
  session->_image = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  return session;
}

SdlSession::~SdlSession() {
  if (_image) IMG_Quit();
  if (_ttf) TTF_Quit();
  if (_sdl) SDL_Quit();
}

}  // namespace app
