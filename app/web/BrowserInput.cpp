/*
 * Receives the browser's touch, mouse and key events and passes them to the engine. Touches and
 * mouse events go to the pointer input as they arrive, while keys are gathered in a set that
 * FeedKeyboard turns into axes before a step. `_fingers` and `_mouseDown` remember the presses
 * that reached the game, so a touch's move or a release without such a press is dropped. Forget
 * has to accompany a release of the engine's pointers, or the two would disagree about what is
 * down.
 */
#include "app/web/BrowserInput.h"

#include <emscripten/html5.h>

#include "app/web/WebGame.h"
#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/services/Services.h"
#include "engine/services/joystick/FloatingJoystick.h"

namespace app {

namespace {

// The user pointer is the one given to Listen. The result tells Emscripten whether to prevent the
// browser's default action for the event.
EM_BOOL TouchEvent(int type, const EmscriptenTouchEvent* event, void* input) {
  return static_cast<BrowserInput*>(input)->OnTouch(type, *event);
}
EM_BOOL MouseEvent(int type, const EmscriptenMouseEvent* event, void* input) {
  return static_cast<BrowserInput*>(input)->OnMouse(type, *event);
}
EM_BOOL KeyEvent(int type, const EmscriptenKeyboardEvent* event, void* input) {
  return static_cast<BrowserInput*>(input)->OnKey(type, *event);
}

}  // namespace

// `this` is registered with the browser, so the object must keep its address and stay alive while
// events can come.
void BrowserInput::Listen(const char* canvas) {
  // Handled touches are not turned into mouse events by the browser too.
  emscripten_set_touchstart_callback(canvas, this, EM_FALSE, TouchEvent);
  emscripten_set_touchmove_callback(canvas, this, EM_FALSE, TouchEvent);
  emscripten_set_touchend_callback(canvas, this, EM_FALSE, TouchEvent);
  emscripten_set_touchcancel_callback(canvas, this, EM_FALSE, TouchEvent);
  emscripten_set_mousedown_callback(canvas, this, EM_FALSE, MouseEvent);
  // A drag that leaves the canvas still moves and ends: the page's moves and releases count.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_FALSE, MouseEvent);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_FALSE, MouseEvent);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_FALSE, KeyEvent);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_FALSE, KeyEvent);
}

engine::Vector2 BrowserInput::ToOutput(double cssX, double cssY) const {
  // With a ratio of 2, the page point (100, 50) is the canvas pixel (200, 100).
  const float ratio = _game.pixelRatio();
  return {static_cast<float>(cssX) * ratio, static_cast<float>(cssY) * ratio};
}

bool BrowserInput::PressAd(engine::Vector2 at) {
  auto* services = _game.world().findSystem<engine::Services>();
  if (!services || !services->ads().isAdShowing()) return false;
  // A press on the bars does not click the ad, yet it still counts as taken, so it does not fall
  // through to the game underneath.
  if (_game.area().Contains(at.x, at.y)) services->ads().ClickAd();
  return true;
}

bool BrowserInput::OnTouch(int type, const EmscriptenTouchEvent& event) {
  // True even while paused, so the browser still does not scroll or zoom the page under the
  // finger.
  if (_game.paused()) return true;
  auto& pointer = _game.world().system<engine::PointerInput>();
  const Letterbox& area = _game.area();
  for (int i = 0; i < event.numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event.touches[i];
    // The event also lists touches that are merely still down; they bring no news.
    if (!touch.isChanged) continue;
    const engine::Vector2 at = ToOutput(static_cast<double>(touch.clientX), static_cast<double>(touch.clientY));
    switch (type) {
      case EMSCRIPTEN_EVENT_TOUCHSTART: {
        if (PressAd(at)) break;
        if (!area.ToGame(at.x, at.y)) break;  // the bars are no part of the screen
        // Press gives nothing for a repeated start or an eleventh finger; that touch then stays
        // unknown, and its moves and end are ignored too.
        if (const auto finger = _fingers.Press(touch.identifier)) pointer.TouchDown(*finger, *area.ToGame(at.x, at.y));
        break;
      }
      case EMSCRIPTEN_EVENT_TOUCHMOVE:
        // A touch that began on the bars or on an ad has no finger here. One that began in the
        // game keeps it when it slides onto the bars, with its point held at the game's edge.
        if (const auto finger = _fingers.Find(touch.identifier))
          pointer.TouchMove(*finger, area.ToGameClamped(at.x, at.y));
        break;
      case EMSCRIPTEN_EVENT_TOUCHEND:
        if (const auto finger = _fingers.Lift(touch.identifier))
          pointer.TouchUp(*finger, area.ToGameClamped(at.x, at.y));
        break;
      case EMSCRIPTEN_EVENT_TOUCHCANCEL:
        if (const auto finger = _fingers.Lift(touch.identifier)) pointer.TouchCancel(*finger);
        break;
      default:
        break;
    }
  }
  return true;
}

bool BrowserInput::OnMouse(int type, const EmscriptenMouseEvent& event) {
  if (_game.paused()) return false;
  // The canvas fills the page from its corner: page points are canvas points, whatever is under them.
  const engine::Vector2 at = ToOutput(static_cast<double>(event.clientX), static_cast<double>(event.clientY));
  auto& pointer = _game.world().system<engine::PointerInput>();
  const Letterbox& area = _game.area();
  // The browser numbers left 0, middle 1, right 2; the engine is given left 0, right 1, middle 2.
  // Other buttons become -1, which the branches below leave out.
  const int button = event.button == 0 ? 0 : (event.button == 2 ? 1 : (event.button == 1 ? 2 : -1));
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN: {
      if (button == 0) {
        if (PressAd(at)) return true;
        const auto game = area.ToGame(at.x, at.y);
        // The mouse plays finger 0, the number a lone touch gets as well, so a click is not taken
        // while a touch is down.
        if (!game || _mouseDown || !_fingers.empty()) return true;
        _mouseDown = true;
        pointer.TouchDown(0, *game);
        pointer.MouseDown(0, *game);
      } else if (button > 0) {
        pointer.MouseDown(button, area.ToGameClamped(at.x, at.y));
      }
      return true;
    }
    case EMSCRIPTEN_EVENT_MOUSEUP: {
      const engine::Vector2 game = area.ToGameClamped(at.x, at.y);
      // A left release counts when its press reached the game; after a press on an ad or a call to
      // Forget there is nothing to release.
      if (button == 0 && _mouseDown) {
        _mouseDown = false;
        pointer.TouchUp(0, game);
        pointer.MouseUp(0, game);
      } else if (button > 0) {
        pointer.MouseUp(button, game);
      }
      return false;
    }
    case EMSCRIPTEN_EVENT_MOUSEMOVE: {
      // Hovering over the bars is not reported, but a drag goes on there, clamped to the game's
      // edge.
      if (!_mouseDown && !area.Contains(at.x, at.y)) return false;
      const engine::Vector2 game = area.ToGameClamped(at.x, at.y);
      pointer.MouseMove(game);
      if (_mouseDown) pointer.TouchMove(0, game);
      return false;
    }
    default:
      return false;
  }
}

bool BrowserInput::OnKey(int type, const EmscriptenKeyboardEvent& event) {
  // The code names the key's place on the keyboard, so WASD stays in the same spot on other
  // layouts.
  const std::string code = event.code;
  if (type == EMSCRIPTEN_EVENT_KEYDOWN) {
    if (code == "Escape") {
      // A held key repeats its keydown; without this check, holding Esc would switch the pause on
      // and off.
      if (!event.repeat) _game.ToggleEscPaused();
      return true;
    }
    _keys.insert(code);
  } else {
    _keys.erase(code);
  }
  // The arrows would scroll the page.
  return code.rfind("Arrow", 0) == 0;
}

void BrowserInput::FeedKeyboard() {
  auto* joystick = _game.world().findSystem<engine::FloatingJoystick>();
  if (!joystick) return;
  // Either key of a pair counts once, so Right with D gives 1, and opposite keys cancel: Right
  // with A gives 0. With nothing held the axes are set to zero, which is what stops the player
  // after a release.
  const auto held = [this](const char* a, const char* b) { return _keys.count(a) || _keys.count(b) ? 1.0f : 0.0f; };
  const float x = held("ArrowRight", "KeyD") - held("ArrowLeft", "KeyA");
  const float y = held("ArrowUp", "KeyW") - held("ArrowDown", "KeyS");
  joystick->SetKeyboardAxes({x, y});
}

// A key still physically held comes back with its next keydown, for example an automatic repeat.
void BrowserInput::Forget() {
  _fingers.Clear();
  _mouseDown = false;
  _keys.clear();
}

}  // namespace app
