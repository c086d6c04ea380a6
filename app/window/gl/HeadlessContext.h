#pragma once
// An OpenGL ES 3 context with no display at all (Mesa's surfaceless platform, else
// the default display): pictures and tests draw into framebuffer objects of it.

#include <memory>
#include <string>

namespace app {

class HeadlessContext {
 public:
  // Nothing (and the cause in `error`) when EGL offers no OpenGL ES 3 context here.
  static std::unique_ptr<HeadlessContext> Create(std::string& error);
  ~HeadlessContext();
  HeadlessContext(const HeadlessContext&) = delete;
  HeadlessContext& operator=(const HeadlessContext&) = delete;

  // Makes this context the thread's current one.
  bool MakeCurrent() const;

  HeadlessContext(void* display, void* context) : _display(display), _context(context) {}

 private:
  void* _display;
  void* _context;
};

}  // namespace app
