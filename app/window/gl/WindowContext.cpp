#include "app/window/gl/WindowContext.h"

#include <EGL/egl.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <algorithm>

#include "app/window/Letterbox.h"

namespace app {

void WindowContext::RequestAttributes() {
  // Through EGL on X11 as well, so the same GLES library draws in the window and offscreen.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the frame has its own
}

std::unique_ptr<WindowContext> WindowContext::Create(SDL_Window* window, std::string& error) {
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    error = std::string("cannot make the window's OpenGL ES 3 context: ") + SDL_GetError();
    return nullptr;
  }
  // Adaptive vsync first, then plain; none is fine too (the game paces itself).
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  auto made = std::make_unique<WindowContext>(window, context);
  made->_egl = eglGetCurrentContext();  // made current by SDL
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) made->_x11 = info.info.x11.display;
  int w = 0, h = 0;
  made->OutputSize(w, h);
  if (!made->_frame->Resize(std::max(1, w), std::max(1, h), error)) return nullptr;
  return made;
}

WindowContext::~WindowContext() {
  MakeCurrent();
  if (_pictureTexture) glDeleteTextures(1, &_pictureTexture);
  if (_pictureFramebuffer) glDeleteFramebuffers(1, &_pictureFramebuffer);
  _frame.reset();
  SDL_GL_DeleteContext(_context);
}

void WindowContext::MakeCurrent() const {
  // SDL skips a context it believes current; another made current beside SDL (a
  // picture's offscreen context) must be let go through SDL first.
  if (eglGetCurrentContext() != _egl) SDL_GL_MakeCurrent(_window, nullptr);
  SDL_GL_MakeCurrent(_window, _context);
}

void WindowContext::OutputSize(int& width, int& height) const { SDL_GL_GetDrawableSize(_window, &width, &height); }

void WindowContext::BeginFrame() {
  MakeCurrent();
  int w = 0, h = 0;
  OutputSize(w, h);
  std::string error;
  _frame->Resize(std::max(1, w), std::max(1, h), error);
  _frame->Bind();
}

void WindowContext::Present() {
  _frame->Resolve();
  _frame->BlitTo(0, 0, 0, _frame->width(), _frame->height());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Swap();
}

void WindowContext::Swap() {
  // Mesa's software swap keeps writing to an X server that has gone; a round trip
  // first reaches Xlib's broken-connection handler instead (DisplayLoss).
  if (_x11) XSync(static_cast<Display*>(_x11), False);
  SDL_GL_SwapWindow(_window);
}

void WindowContext::ReadShown(std::vector<uint8_t>& rgba, int& width, int& height) const {
  MakeCurrent();
  _frame->ReadRgba(rgba);
  width = _frame->width();
  height = _frame->height();
}

void WindowContext::ShowPicture(const SDL_Surface& rgba) {
  MakeCurrent();
  if (!_pictureTexture) {
    glGenTextures(1, &_pictureTexture);
    glGenFramebuffers(1, &_pictureFramebuffer);
  }
  glBindTexture(GL_TEXTURE_2D, _pictureTexture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba.pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba.w, rgba.h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _pictureFramebuffer);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _pictureTexture, 0);
  int w = 0, h = 0;
  OutputSize(w, h);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glViewport(0, 0, w, h);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(15.0f / 255.0f, 18.0f / 255.0f, 23.0f / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  const Letterbox box = Letterbox::Fit(w, h, static_cast<float>(rgba.w) / static_cast<float>(std::max(1, rgba.h)));
  // The picture's rows run top first: copied upside down into GL's bottom-up rows.
  const int bottom = h - (box.y + box.height);
  glBlitFramebuffer(0, 0, rgba.w, rgba.h, box.x, bottom + box.height, box.x + box.width, bottom, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Swap();
}

}  // namespace app
