#pragma once
// The desktop window: runs a booted game at its target frame rate on real time,
// draws every frame through the FrameDrawer, and turns the mouse into the finger
// (touch 0 and the primary button), the arrows and WASD into the joystick, Esc into
// pause, and closing, focus and minimising into the application events.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/window/FrameDrawer.h"
#include "app/window/Letterbox.h"
#include "app/window/SdlHandles.h"
#include "app/window/gl/WindowContext.h"
#include "engine/core/Vector2.h"

namespace engine {
class World;
}

namespace app {

class GameRuntime;
class InputRecorder;

class GameWindow {
 public:
  struct Settings {
    int width = 1280;
    int height = 720;
    std::string fontPath = TextCache::kDefaultFontPath;
  };

  // Nothing (and the cause in `error`) when the window, its OpenGL ES context or the font
  // cannot be made. SDL video must have started.
  static std::unique_ptr<GameWindow> Open(const Settings& settings, std::string& error);

  // Plays until the window is closed, the game asks to quit, a termination signal
  // comes (QuitSignals) or the display reports errors (DisplayLoss), each noticed at
  // the next frame, or for `frames` drawn frames when given (paused ones count, so a
  // run with a limit always ends).
  void Run(GameRuntime& runtime, std::optional<int64_t> frames = std::nullopt);
  // Shows a notice over the whole window (NoticeDrawer) until the player closes the
  // window or presses a key or a mouse button, or for `frames` drawn frames when given.
  void ShowNotice(const std::string& message, std::optional<int64_t> frames = std::nullopt);
  // Shows a picture drawn elsewhere (a screenshot in the making), letterboxed.
  // False once the player has closed the window.
  bool ShowPicture(SDL_Surface* picture);
  // The last frame the window showed, as RGBA rows from the top.
  void ReadShown(std::vector<uint8_t>& rgba, int& width, int& height) const { _gl->ReadShown(rgba, width, height); }

  GameWindow(WindowHandle window, std::unique_ptr<WindowContext> gl, std::unique_ptr<FrameDrawer> drawer);
  bool closed() const { return _quit; }

 private:
  // Closed by the player, or asked to quit from outside (a signal, a lost display).
  bool QuitAsked();
  // Waits until the frame's time is up, or a quit is asked.
  void WaitFor(double seconds);
  void HandleEvent(const SDL_Event& event, engine::World& world);
  void HandleMouseButton(const SDL_MouseButtonEvent& button, bool down, engine::World& world);
  void HandleMouseMotion(const SDL_MouseMotionEvent& motion, engine::World& world);
  void HandleWindowEvent(const SDL_WindowEvent& event, engine::World& world);
  void FeedKeyboard(engine::World& world) const;
  void SetEscPaused(bool paused, engine::World& world);
  void SetMinimized(bool minimized, engine::World& world);
  // The application events, told to the recording too when one is made.
  void SendFocus(bool hasFocus, engine::World& world);
  void SendPause(bool paused, engine::World& world);
  bool paused() const { return _escPaused || _minimized; }
  // Lays the game area out in the current output and gives the world its size.
  void Layout(engine::World& world);
  void FollowGame(engine::World& world);
  // A window point (mouse coordinates) in output pixels.
  engine::Vector2 ToOutput(int x, int y) const;

  WindowHandle _window;
  std::unique_ptr<WindowContext> _gl;    // destroyed before the window
  std::unique_ptr<FrameDrawer> _drawer;  // its GL objects go before the context
  Letterbox _area;
  int _outputWidth = 0;
  int _outputHeight = 0;
  float _pointScale = 1.0f;            // output pixels per window point (high-DPI screens)
  InputRecorder* _recorder = nullptr;  // the session's, while Run plays a recorded one
  bool _quit = false;
  bool _escPaused = false;
  bool _minimized = false;
  bool _fingerDown = false;
  std::optional<bool> _screenSaverOff;
  std::optional<bool> _systemCursorShown;
  std::string _title;
};

}  // namespace app
