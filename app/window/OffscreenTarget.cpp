/*
 * Owns a context, a framebuffer and a surface of one size. Create builds them in that order and
 * gives up at the first failure; after that the path is Bind, draw, then ReadBack or SavePng.
 */
#include "app/window/OffscreenTarget.h"

#include <SDL_image.h>

#include <cstring>

namespace app {

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height, std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " picture";
    return nullptr;
  }
  auto context = HeadlessContext::Create(error);
  if (!context) return nullptr;
  auto target = std::make_unique<OffscreenTarget>(std::move(context));
  if (!target->_frame.Resize(width, height, error)) return nullptr;
  target->_surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!target->_surface) {
    error = std::string("cannot make a ") + std::to_string(width) + "x" + std::to_string(height) +
            " picture: " + SDL_GetError();
    return nullptr;
  }
  return target;
}

// Runs before the members are destroyed, so the framebuffer is released with its own context
// current.
OffscreenTarget::~OffscreenTarget() { _context->MakeCurrent(); }

void OffscreenTarget::Bind() {
  _context->MakeCurrent();
  _frame.Bind();
}

void OffscreenTarget::ReadBack() {
  _context->MakeCurrent();
  // The multisampled picture has to be resolved before its pixels can be read.
  _frame.Resolve();
  _frame.ReadRgba(_pixels);
  SDL_Surface* s = _surface.get();
  const size_t row = static_cast<size_t>(s->w) * 4;
  SDL_LockSurface(s);
  // Copied row by row because the surface's pitch may be wider than width * 4 bytes.
  for (int y = 0; y < s->h; ++y)
    std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch,
                _pixels.data() + static_cast<size_t>(y) * row, row);
  SDL_UnlockSurface(s);
}

bool OffscreenTarget::SavePng(const std::string& path, std::string& error) {
  ReadBack();
  if (IMG_SavePNG(_surface.get(), path.c_str()) != 0) {
    error = "cannot write the screenshot " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace app
