#pragma once
// The framebuffer a frame is drawn into: multisampled colour, depth and stencil, resolved
// into a plain picture that is read back (offscreen) or copied to the window.

#include <cstdint>
#include <string>
#include <vector>

#include "app/window/gl/Gl.h"

namespace app {

class FrameTarget {
 public:
  FrameTarget() = default;
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  // (Re)makes the buffers when the size changed; false (and the cause) when GL refuses.
  bool Resize(int width, int height, std::string& error);
  int width() const { return _width; }
  int height() const { return _height; }

  // Binds the multisampled buffer to draw the frame into.
  void Bind() const;
  // Resolves the samples into the plain picture.
  void Resolve() const;
  // After Resolve: copies the picture to the bound draw framebuffer `target` of that size, letterboxed by the caller.
  void BlitTo(GLuint target, int x, int y, int width, int height) const;
  // After Resolve: the picture as RGBA rows, top row first.
  void ReadRgba(std::vector<uint8_t>& pixels) const;

 private:
  void Release();

  int _width = 0;
  int _height = 0;
  GLuint _multisampled = 0;
  GLuint _resolved = 0;
  GLuint _colour = 0;  // renderbuffers
  GLuint _depth = 0;
  GLuint _picture = 0;
};

}  // namespace app
