#include "app/window/OffscreenTarget.h"

#include <SDL_image.h>

namespace app {

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height, std::string& error) {
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
  if (!surface) {
    error = std::string("cannot make a ") + std::to_string(width) + "x" + std::to_string(height) +
            " picture: " + SDL_GetError();
    return nullptr;
  }
  RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) {
    error = std::string("cannot make a software renderer: ") + SDL_GetError();
    return nullptr;
  }
  return std::make_unique<OffscreenTarget>(std::move(surface), std::move(renderer));
}

bool OffscreenTarget::SavePng(const std::string& path, std::string& error) const {
  if (IMG_SavePNG(_surface.get(), path.c_str()) != 0) {
    error = "cannot write the screenshot " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace app
