/*
 * Queues touch and mouse events as they are fed and turns them into one fixed state per frame.
 * Feeding calls end in Push, which only appends to _fed. OnFrameStart then hands the queue to
 * Apply from the front until one event is refused, and works out touch deltas and button edges for
 * the getters. _mouseHeld follows the real mouse alone, while _held also counts touches as button
 * 0.
 */
#include "engine/input/PointerInput.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"

namespace engine {

namespace {
bool IsOver(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }
}  // namespace

PointerInput::PointerInput(World& world) : WorldSystem(world) {}

// --- Feeding -------------------------------------------------------------------

void PointerInput::Push(const Event& e) {
  _fed.push_back(e);
  // Runs at feed time, so the observer sees an event before any frame has applied it, including
  // the cancels and releases that ReleaseAll makes.
  if (_observer) _observer(e);
}

void PointerInput::TouchDown(int32_t fingerId, Vector2 position) { Push({Event::Kind::TouchDown, fingerId, position}); }
void PointerInput::TouchMove(int32_t fingerId, Vector2 position) { Push({Event::Kind::TouchMove, fingerId, position}); }
void PointerInput::TouchUp(int32_t fingerId, Vector2 position) { Push({Event::Kind::TouchUp, fingerId, position}); }
void PointerInput::TouchCancel(int32_t fingerId) { Push({Event::Kind::TouchCancel, fingerId, {}}); }
void PointerInput::MouseMove(Vector2 position) { Push({Event::Kind::MouseMove, 0, position}); }
void PointerInput::MouseDown(int button, Vector2 position) {
  if (ValidButton(button, "MouseDown")) Push({Event::Kind::MouseDown, button, position});
}
void PointerInput::MouseUp(int button, Vector2 position) {
  if (ValidButton(button, "MouseUp")) Push({Event::Kind::MouseUp, button, position});
}

// Button events go back through MouseDown and MouseUp for the range check, because Apply uses the
// id as an array index.
void PointerInput::Feed(const Event& e) {
  switch (e.kind) {
    case Event::Kind::MouseDown: MouseDown(e.id, e.position); break;
    case Event::Kind::MouseUp: MouseUp(e.id, e.position); break;
    case Event::Kind::TouchCancel: TouchCancel(e.id); break;
    default: Push(e); break;
  }
}

// Replays the queue on copies of the current state, so a finger whose down is still waiting is
// lifted too, and one whose up is already queued gets no second one.
void PointerInput::ReleaseAll() {
  // What will be held once everything already fed has been applied.
  std::vector<int32_t> fingers;
  for (const Touch& t : _touches)
    if (!IsOver(t.phase)) fingers.push_back(t.fingerId);
  std::array<bool, kMouseButtons> buttons = _mouseHeld;
  for (const Event& e : _fed) {
    switch (e.kind) {
      case Event::Kind::TouchDown:
        if (std::find(fingers.begin(), fingers.end(), e.id) == fingers.end()) fingers.push_back(e.id);
        break;
      case Event::Kind::TouchUp:
      case Event::Kind::TouchCancel:
        std::erase(fingers, e.id);
        break;
      case Event::Kind::MouseDown: buttons[static_cast<size_t>(e.id)] = true; break;
      case Event::Kind::MouseUp: buttons[static_cast<size_t>(e.id)] = false; break;
      case Event::Kind::TouchMove:
      case Event::Kind::MouseMove: break;
    }
  }
  // Each call appends to _fed, which would invalidate the iterators of the loop above if done
  // inside it.
  for (int32_t id : fingers) TouchCancel(id);
  for (int b = 0; b < kMouseButtons; ++b)
    if (buttons[static_cast<size_t>(b)]) MouseUp(b, _mousePosition);
}

bool PointerInput::ValidButton(int button, const char* what) const {
  if (button >= 0 && button < kMouseButtons) return true;
  world().log().LogError(std::string("PointerInput::") + what + ": mouse button " + std::to_string(button) +
                         " is not 0, 1 or 2; ignored");
  return false;
}

// --- Latching ------------------------------------------------------------------

Touch* PointerInput::FindTouch(int32_t fingerId) {
  for (Touch& t : _touches)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

bool PointerInput::touchHeld() const {
  return std::any_of(_touches.begin(), _touches.end(), [](const Touch& t) { return !IsOver(t.phase); });
}

bool PointerInput::Apply(const Event& e) {
  DebugLog& log = world().log();
  switch (e.kind) {
    case Event::Kind::TouchDown: {
      Touch* t = FindTouch(e.id);
      if (!t) {
        _touches.push_back({e.id, e.position, {}, TouchPhase::Began});
        return true;
      }
      // An ended touch stays listed until the next frame start, so its finger cannot begin again
      // before then.
      if (IsOver(t->phase)) return false;  // the same finger again: a new touch next frame
      log.LogWarning("PointerInput::TouchDown: finger " + std::to_string(e.id) +
                     " is already down; taken as a move");
      t->position = e.position;
      return true;
    }
    case Event::Kind::TouchMove: {
      Touch* t = FindTouch(e.id);
      if (!t) {
        log.LogWarning("PointerInput::TouchMove: finger " + std::to_string(e.id) + " is not down; ignored");
        return true;
      }
      if (IsOver(t->phase)) return false;
      t->position = e.position;
      return true;
    }
    case Event::Kind::TouchUp:
    case Event::Kind::TouchCancel: {
      Touch* t = FindTouch(e.id);
      const char* what = e.kind == Event::Kind::TouchUp ? "TouchUp" : "TouchCancel";
      if (!t) {
        log.LogWarning(std::string("PointerInput::") + what + ": finger " + std::to_string(e.id) +
                       " is not down; ignored");
        return true;
      }
      // Began must be visible for one frame: a down and up fed together give Began in this frame
      // and Ended in the next.
      if (t->phase == TouchPhase::Began || IsOver(t->phase)) return false;
      if (e.kind == Event::Kind::TouchUp) t->position = e.position;
      t->phase = e.kind == Event::Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
      return true;
    }
    case Event::Kind::MouseMove:
      _mouseSeen = true;
      _mousePosition = e.position;
      return true;
    case Event::Kind::MouseDown:
    case Event::Kind::MouseUp: {
      const auto b = static_cast<size_t>(e.id);
      const bool down = e.kind == Event::Kind::MouseDown;
      // Tested before the once-per-frame limit, so a repeated down or up never holds up the queue.
      if (_mouseHeld[b] == down) {  // already so: only the position counts
        _mouseSeen = true;
        _mousePosition = e.position;
        return true;
      }
      // One change per button and frame: down, up, down fed together take three frames to play
      // out.
      if (_mouseChangedThisFrame[b]) return false;
      _mouseSeen = true;
      _mousePosition = e.position;
      _mouseHeld[b] = down;
      _mouseChangedThisFrame[b] = true;
      return true;
    }
  }
  return true;
}

void PointerInput::OnFrameStart() {
  // Touches that ended last frame are gone; the rest start the frame still.
  std::erase_if(_touches, [](const Touch& t) { return IsOver(t.phase); });
  // Copied before the queue is applied, since Apply overwrites the positions that the deltas are
  // measured from.
  _lastTouches = _touches;
  for (Touch& t : _touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  _mouseChangedThisFrame = {};

  // Stops at the first refusal, even if later events concern other fingers or buttons, so the
  // order fed is kept.
  size_t applied = 0;
  while (applied < _fed.size() && Apply(_fed[applied])) ++applied;
  _fed.erase(_fed.begin(), _fed.begin() + static_cast<std::ptrdiff_t>(applied));

  for (Touch& t : _touches) {
    auto last = std::find_if(_lastTouches.begin(), _lastTouches.end(),
                             [&](const Touch& l) { return l.fingerId == t.fingerId; });
    // A new touch keeps a zero delta even if it also moved: down at x 10 and a move to 15 leave it
    // at 15, and the next frame measures from 15.
    if (t.phase == TouchPhase::Began || last == _lastTouches.end()) continue;
    t.deltaPosition = t.position - last->position;
    // Only the net movement counts, so a move away and back within one frame stays Stationary. An
    // Ended touch gets its delta but keeps its phase.
    if (t.phase == TouchPhase::Stationary && t.deltaPosition != Vector2::zero()) t.phase = TouchPhase::Moved;
  }
  // The oldest touch wins over the mouse. One that ended this frame is still listed, so the
  // position on release is the finger's last.
  if (!_touches.empty()) _mousePosition = _touches.front().position;

  for (size_t b = 0; b < static_cast<size_t>(kMouseButtons); ++b) {
    const bool was = _held[b];
    // Edges come from the merged state, so a second finger landing while the first is held gives
    // no new down.
    const bool now = _mouseHeld[b] || (b == 0 && touchHeld());
    _held[b] = now;
    _down[b] = now && !was;
    _up[b] = !now && was;
  }
}

// --- Reading -------------------------------------------------------------------

bool PointerInput::GetMouseButtonDown(int button) const {
  // A button out of range reads as false, without the error that feeding one logs.
  return button >= 0 && button < kMouseButtons && _down[static_cast<size_t>(button)];
}
bool PointerInput::GetMouseButton(int button) const {
  return button >= 0 && button < kMouseButtons && _held[static_cast<size_t>(button)];
}
bool PointerInput::GetMouseButtonUp(int button) const {
  return button >= 0 && button < kMouseButtons && _up[static_cast<size_t>(button)];
}

}  // namespace engine
