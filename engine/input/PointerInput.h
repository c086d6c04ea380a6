#pragma once
// One pointer model for touch and mouse. The front end, the tests and the
// autopilot feed it between frames; the frame start latches what was fed, so
// every component reads the same state for the whole frame. A touch also drives
// the primary mouse button and position, as on a phone.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/WorldSystem.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int32_t fingerId = 0;
  Vector2 position;       // pixels, origin bottom-left
  Vector2 deltaPosition;  // movement since the last frame
  TouchPhase phase = TouchPhase::Began;
};

class PointerInput : public WorldSystem {
 public:
  static constexpr int kMouseButtons = 3;

  // One thing fed: `id` is the finger of a touch event and the button of a mouse
  // button; a mouse move has 0 and a cancel no position.
  struct Event {
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseDown, MouseUp } kind;
    int32_t id;
    Vector2 position;
  };

  explicit PointerInput(World& world);
  int order() const override { return SystemOrder::Input; }
  void OnFrameStart() override;

  // --- Feeding (between frames) ---------------------------------------------
  // Events are applied in the order fed. One that would undo something already
  // seen this frame (an up after a down, a down after an up) waits for the next
  // frame, so a press and release fed together still show as down, then up.
  void TouchDown(int32_t fingerId, Vector2 position);
  void TouchMove(int32_t fingerId, Vector2 position);
  void TouchUp(int32_t fingerId, Vector2 position);
  // The system took the touch away (the window lost focus): it ends without a release.
  void TouchCancel(int32_t fingerId);
  void MouseMove(Vector2 position);
  void MouseDown(int button, Vector2 position);
  void MouseUp(int button, Vector2 position);
  // Lifts every touch and button, as when the window loses focus.
  void ReleaseAll();
  // The same as the call of its kind (a replay feeds what was recorded here).
  void Feed(const Event& e);
  // Is shown every event as it is fed, whoever feeds it (a recording of the session
  // listens here); an empty function stops it.
  void SetFeedObserver(std::function<void(const Event&)> observer) { _observer = std::move(observer); }

  // --- Reading (this frame) ----------------------------------------------------
  int touchCount() const { return static_cast<int>(_touches.size()); }
  const Touch& GetTouch(int index) const { return _touches.at(static_cast<size_t>(index)); }
  const std::vector<Touch>& touches() const { return _touches; }
  Vector2 mousePosition() const { return _mousePosition; }
  // Went down this frame / is held / went up this frame. Button 0 is the primary one.
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButton(int button) const;
  bool GetMouseButtonUp(int button) const;
  // True while a touch is on the screen, or once a real mouse has been used: the
  // primary pointer then points at something (a phone has nothing under it between touches).
  bool pointerPresent() const { return _mouseSeen || !_touches.empty(); }
  // Events fed that wait for a later frame.
  size_t pendingEventCount() const { return _fed.size(); }

 private:
  void Push(const Event& e);
  // Applies e to this frame's state; false when it must wait for the next frame.
  bool Apply(const Event& e);
  Touch* FindTouch(int32_t fingerId);
  bool ValidButton(int button, const char* what) const;
  bool touchHeld() const;

  std::vector<Touch> _touches;
  Vector2 _mousePosition;
  std::array<bool, kMouseButtons> _held{};
  std::array<bool, kMouseButtons> _down{};
  std::array<bool, kMouseButtons> _up{};
  // The real mouse's buttons, before touches are folded into the primary one.
  std::array<bool, kMouseButtons> _mouseHeld{};
  std::array<bool, kMouseButtons> _mouseChangedThisFrame{};
  bool _mouseSeen = false;
  // What was fed since the last frame start (or left over from it).
  std::vector<Event> _fed;
  // Touch positions as of the end of the last frame, for deltaPosition.
  std::vector<Touch> _lastTouches;
  std::function<void(const Event&)> _observer;
};

}  // namespace engine
