#pragma once
// The browser's input fed into the engine as the window feeds it: every finger of a
// touch screen as a touch (the first one also drives the primary mouse button, as the
// pointer input does for touches), the mouse as finger 0 and the primary button, the
// arrows and WASD as the joystick, Esc as pause. Points are the page's CSS pixels (the
// canvas fills the page), turned into canvas pixels and then game pixels through the letterbox.

#include <cstdint>
#include <set>
#include <string>

#include "app/web/FingerIds.h"
#include "engine/core/Vector2.h"

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenKeyboardEvent;

namespace app {

class WebGame;

class BrowserInput {
 public:
  explicit BrowserInput(WebGame& game) : _game(game) {}
  // Listens to the canvas (touch, mouse) and the page (keys, a release outside the canvas).
  void Listen(const char* canvasSelector);
  // Before each step: the keys held become the joystick's axes.
  void FeedKeyboard();
  // Everything held is let go of (the game has just released it all).
  void Forget();

  bool OnTouch(int type, const EmscriptenTouchEvent& event);
  bool OnMouse(int type, const EmscriptenMouseEvent& event);
  bool OnKey(int type, const EmscriptenKeyboardEvent& event);

 private:
  // A canvas point (CSS pixels from its top-left) in canvas pixels.
  engine::Vector2 ToOutput(double cssX, double cssY) const;
  // A press on a full-screen ad is a tap on the ad: true when it was one.
  bool PressAd(engine::Vector2 at);

  WebGame& _game;
  FingerIds _fingers;
  bool _mouseDown = false;
  std::set<std::string> _keys;  // KeyboardEvent.code of the keys held
};

}  // namespace app
