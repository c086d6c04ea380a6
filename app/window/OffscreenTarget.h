#pragma once
// A picture to draw frames into without any display: an OpenGL ES 3 context of its
// own (HeadlessContext) and a multisampled framebuffer of the picture's size, read
// back into an RGBA surface to show or save.

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "app/window/SdlHandles.h"
#include "app/window/gl/FrameTarget.h"
#include "app/window/gl/HeadlessContext.h"

namespace app {

class OffscreenTarget {
 public:
  // Nothing (and the cause in `error`) when there is no offscreen OpenGL ES 3 or the
  // picture cannot be made. The context is current afterwards.
  static std::unique_ptr<OffscreenTarget> Create(int width, int height, std::string& error);

  int width() const { return _frame.width(); }
  int height() const { return _frame.height(); }
  // Makes the context current and binds the picture's framebuffer to draw into.
  void Bind();
  // Resolves what was drawn and reads it into surface().
  void ReadBack();
  SDL_Surface* surface() const { return _surface.get(); }
  // Reads back and writes the picture as PNG; false (and the cause) when the file cannot be written.
  bool SavePng(const std::string& path, std::string& error);

  explicit OffscreenTarget(std::unique_ptr<HeadlessContext> context) : _context(std::move(context)) {}
  ~OffscreenTarget();

 private:
  std::unique_ptr<HeadlessContext> _context;
  FrameTarget _frame;  // released while the context is current, before it
  SurfaceHandle _surface;
  std::vector<uint8_t> _pixels;
};

}  // namespace app
