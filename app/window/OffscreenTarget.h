#pragma once
// A picture to draw frames into without any display: a software renderer on an
// opaque 32-bit RGB surface, the format of a desktop window's own surface, so it
// gives the same pixels as a window's software renderer and takes its fast blits.

#include <SDL.h>

#include <memory>
#include <string>

#include "app/window/SdlHandles.h"

namespace app {

class OffscreenTarget {
 public:
  // Nothing (and the cause in `error`) when the surface or renderer cannot be made.
  static std::unique_ptr<OffscreenTarget> Create(int width, int height, std::string& error);

  SDL_Renderer* renderer() const { return _renderer.get(); }
  SDL_Surface* surface() const { return _surface.get(); }
  int width() const { return _surface->w; }
  int height() const { return _surface->h; }
  // Writes the picture as PNG; false (and the cause) when the file cannot be written.
  bool SavePng(const std::string& path, std::string& error) const;

  OffscreenTarget(SurfaceHandle surface, RendererHandle renderer)
      : _surface(std::move(surface)), _renderer(std::move(renderer)) {}

 private:
  SurfaceHandle _surface;
  RendererHandle _renderer;  // draws into _surface: released first
};

}  // namespace app
