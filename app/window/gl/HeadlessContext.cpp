/*
 * Creation runs in stages: open a display, choose the OpenGL ES API, pick a config, make the
 * context and make it current. A stage that cannot be passed ends in a null result with the EGL
 * error code in the message. The finished object owns its context but not the display.
 */
#include "app/window/gl/HeadlessContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>

namespace app {

namespace {

// eglGetError reports the latest EGL call on this thread and then resets, so this must run before
// any other EGL call follows the failed one.
std::string EglError(const char* what) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
  return std::string(what) + " (EGL error " + code + ")";
}

// The surfaceless platform first: it needs no X server and no device node.
EGLDisplay OpenDisplay() {
  // The function belongs to an extension and is looked up at run time; if it is absent, or its
  // display does not initialise, the default display is tried.
  const auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (getPlatformDisplay) {
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
  }
  EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
  return EGL_NO_DISPLAY;
}

}  // namespace

std::unique_ptr<HeadlessContext> HeadlessContext::Create(std::string& error) {
  EGLDisplay display = OpenDisplay();
  if (display == EGL_NO_DISPLAY) {
    error = EglError("no EGL display to draw offscreen with");
    return nullptr;
  }
  if (!eglBindAPI(EGL_OPENGL_ES_API)) {
    error = EglError("EGL offers no OpenGL ES");
    return nullptr;
  }
  const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint found = 0;
  // Finding no config is not fatal: the context is then requested without one, which succeeds only
  // where EGL supports that.
  if (!eglChooseConfig(display, configAttributes, &config, 1, &found) || found == 0) config = nullptr;
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) {
    error = EglError("cannot make an OpenGL ES 3 context offscreen");
    return nullptr;
  }
  // From here the object owns the context, so a failed MakeCurrent destroys it on return.
  auto made = std::make_unique<HeadlessContext>(display, context);
  if (!made->MakeCurrent()) {
    error = EglError("cannot use the offscreen OpenGL ES 3 context");
    return nullptr;
  }
  return made;
}

HeadlessContext::~HeadlessContext() {
  // The display stays initialised: other contexts of this process may share it.
  if (eglGetCurrentContext() == _context) eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  // EGL puts off destroying a context while it is current, which is why it is unbound first.
  eglDestroyContext(_display, _context);
}

bool HeadlessContext::MakeCurrent() const {
  // With no surfaces there is no default framebuffer to draw into, so drawing needs a framebuffer
  // object.
  return eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context) == EGL_TRUE;
}

}  // namespace app
