#pragma once
// The window's OpenGL ES 3 context through SDL: frames are drawn multisampled into a
// FrameTarget of the window's size and copied to the window on Present, with vsync
// where the driver offers it.

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "app/window/gl/FrameTarget.h"

namespace app {

class WindowContext {
 public:
  // Asks SDL for OpenGL ES 3 (before the window is made).
  static void RequestAttributes();
  // Nothing (and the cause) when the window gets no OpenGL ES 3 context.
  static std::unique_ptr<WindowContext> Create(SDL_Window* window, std::string& error);
  ~WindowContext();
  WindowContext(const WindowContext&) = delete;
  WindowContext& operator=(const WindowContext&) = delete;

  void MakeCurrent() const;
  // The drawable's size in pixels.
  void OutputSize(int& width, int& height) const;
  // Binds a frame of the drawable's size to draw into.
  void BeginFrame();
  // Shows the frame drawn since BeginFrame.
  void Present();
  // The last frame shown (RGBA rows, top first) and its size.
  void ReadShown(std::vector<uint8_t>& rgba, int& width, int& height) const;
  // Shows a picture drawn elsewhere, letterboxed to its own aspect.
  void ShowPicture(const SDL_Surface& rgba);

  WindowContext(SDL_Window* window, SDL_GLContext context)
      : _window(window), _context(context), _frame(std::make_unique<FrameTarget>()) {}

 private:
  void Swap();

  SDL_Window* _window;
  void* _x11 = nullptr;  // the X display, when the window is on one
  void* _egl = nullptr;  // the EGL context SDL made, to tell when another is current
  SDL_GLContext _context;
  std::unique_ptr<FrameTarget> _frame;  // released before the context
  GLuint _pictureTexture = 0;
  GLuint _pictureFramebuffer = 0;
};

}  // namespace app
