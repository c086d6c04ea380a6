/*
 * Owns two framebuffers: one with multisampled renderbuffers that the frame is drawn into, and one
 * with a single-sampled picture. A frame goes through Resize, Bind, the caller's drawing and
 * Resolve, after which the picture can be scaled onto another framebuffer or read back to memory.
 * These calls leave their framebuffer bindings changed, so the caller must bind again before it
 * draws elsewhere.
 */
#include "app/window/gl/FrameTarget.h"

#include <algorithm>
#include <cstring>

namespace app {

namespace {
constexpr GLint kWantedSamples = 4;
}  // namespace

FrameTarget::~FrameTarget() { Release(); }

void FrameTarget::Release() {
  const GLuint framebuffers[] = {_multisampled, _resolved};
  const GLuint renderbuffers[] = {_colour, _depth, _picture};
  // The handles are made together in Resize, so one of each kind stands for its whole group.
  // Zeroing them and the size afterwards makes a second call harmless and forces the next Resize
  // to rebuild.
  if (_multisampled) glDeleteFramebuffers(2, framebuffers);
  if (_colour) glDeleteRenderbuffers(3, renderbuffers);
  _multisampled = _resolved = _colour = _depth = _picture = 0;
  _width = _height = 0;
}

bool FrameTarget::Resize(int width, int height, std::string& error) {
  // An unchanged size costs nothing and leaves the bindings alone; a rebuild ends with framebuffer
  // 0 bound, so Bind has to follow either way.
  if (width == _width && height == _height && _multisampled) return true;
  Release();
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // Asking for more samples than the driver's maximum is a GL error, so a limit of 2 gives 2
  // instead of 4. Colour and depth share this count because a framebuffer with mixed counts is
  // incomplete.
  const GLint samples = std::min(kWantedSamples, maxSamples);
  GLuint framebuffers[2] = {};
  GLuint renderbuffers[3] = {};
  glGenFramebuffers(2, framebuffers);
  glGenRenderbuffers(3, renderbuffers);
  _multisampled = framebuffers[0];
  _resolved = framebuffers[1];
  _colour = renderbuffers[0];
  _depth = renderbuffers[1];
  _picture = renderbuffers[2];

  glBindRenderbuffer(GL_RENDERBUFFER, _colour);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, _depth);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, _multisampled);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colour);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
  const GLenum drawn = glCheckFramebufferStatus(GL_FRAMEBUFFER);

  glBindRenderbuffer(GL_RENDERBUFFER, _picture);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _picture);
  const GLenum resolved = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (drawn != GL_FRAMEBUFFER_COMPLETE || resolved != GL_FRAMEBUFFER_COMPLETE) {
    error = "cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " picture to draw into";
    // Release also clears the size, so a later call with the same dimensions tries again instead
    // of returning early.
    Release();
    return false;
  }
  _width = width;
  _height = height;
  return true;
}

void FrameTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _multisampled);
  glViewport(0, 0, _width, _height);
}

void FrameTarget::Resolve() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampled);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved);
  // A multisampled source must be copied between equal rectangles, so no scaling can happen here;
  // BlitTo does that from the resolved picture.
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void FrameTarget::BlitTo(GLuint target, int x, int y, int width, int height) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  // Linear filtering smooths the picture when the target rectangle differs in size. Only that
  // rectangle is written, so any bars around it are the caller's to clear.
  glBlitFramebuffer(0, 0, _width, _height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void FrameTarget::ReadRgba(std::vector<uint8_t>& pixels) const {
  // Rows are packed without gaps, four bytes to a pixel: 100 pixels across make 400 bytes.
  const size_t row = static_cast<size_t>(_width) * 4;
  pixels.resize(row * static_cast<size_t>(_height));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL's rows run bottom to top.
  std::vector<uint8_t> swap(row);
  // Rows are swapped in pairs from the outside in, through one spare row. With a height of 5, rows
  // 0 and 4 then 1 and 3 change places, and the middle row stays put.
  for (int y = 0; y < _height / 2; ++y) {
    uint8_t* a = pixels.data() + static_cast<size_t>(y) * row;
    uint8_t* b = pixels.data() + static_cast<size_t>(_height - 1 - y) * row;
    std::memcpy(swap.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, swap.data(), row);
  }
}

}  // namespace app
