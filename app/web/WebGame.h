#pragma once
// The game in a browser page: the browser's animation-frame callback is its main loop,
// which steps the world in fixed frames of the game's frame rate (as a recorded window
// session does, so a seed plays the same as headless), lays the portrait game out in
// the canvas, draws through a WebDrawer and tells the page how the game stands. The
// page hidden or shown is the game's focus and pause; Esc pauses it as in the window.

#include <cstdint>
#include <functional>
#include <memory>

#include "app/web/BrowserInput.h"
#include "app/web/BrowserStorage.h"
#include "app/web/PageStatus.h"
#include "app/web/WebDrawer.h"
#include "app/window/Letterbox.h"

namespace engine {
class World;
}

namespace app {

class GameRuntime;

class WebGame {
 public:
  WebGame(std::unique_ptr<GameRuntime> runtime, std::unique_ptr<WebDrawer> drawer);
  ~WebGame();

  // Starts the loop and the page's events; the game runs until the page goes.
  void Start();
  // One animation frame at the browser's clock `nowMs`: the fixed frames that are due,
  // then one drawing. False once the game has asked to quit.
  bool Frame(double nowMs);

  engine::World& world();
  const Letterbox& area() const { return _area; }
  float pixelRatio() const { return _pixelRatio; }
  bool paused() const { return _escPaused || _hidden; }

  void SetHidden(bool hidden);
  void SetFocus(bool hasFocus);
  void ToggleEscPaused();
  // The autopilot plays until the tutorial reaches `stage` (-1: it plays on).
  void AttachAutopilot(int32_t untilStage);

 private:
  // Sizes the canvas to the page (in device pixels) and gives the world the game's area.
  void Layout();
  void Step(float seconds);

  std::unique_ptr<GameRuntime> _runtime;
  std::unique_ptr<WebDrawer> _drawer;
  BrowserInput _input;
  BrowserStorage _storage;
  PageStatus _status;
  std::unique_ptr<class Autopilot> _pilot;
  int32_t _pilotUntilStage = -1;
  Letterbox _area;
  int _outputWidth = 0;
  int _outputHeight = 0;
  float _pixelRatio = 1.0f;
  double _lastMs = -1.0;
  double _owedSeconds = 0.0;  // game time due but not yet stepped
  bool _escPaused = false;
  bool _hidden = false;
  bool _focused = true;
};

}  // namespace app
