#pragma once
// One pointer model for touch and mouse. The front end, the tests and the
// autopilot feed it between frames; the frame start latches what was fed, so
// every component reads the same state for the whole frame. A touch also drives
// the primary mouse button and position, as on a phone.

#include <array>
#include <cstdint>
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
  explicit PointerInput(World& world);
  int order() const override { return SystemOrder::Input; }
  void OnFrameStart() override;

  // --- Feeding (between frames) ---------------------------------------------
  void TouchDown(int32_t fingerId, Vector2 position);
  void TouchMove(int32_t fingerId, Vector2 position);
  void TouchUp(int32_t fingerId, Vector2 position);
  void MouseMove(Vector2 position);
  void MouseDown(int button, Vector2 position);
  void MouseUp(int button, Vector2 position);

  // --- Reading (this frame) ----------------------------------------------------
  int touchCount() const { return static_cast<int>(_touches.size()); }
  const Touch& GetTouch(int index) const { return _touches.at(static_cast<size_t>(index)); }
  const std::vector<Touch>& touches() const { return _touches; }
  Vector2 mousePosition() const { return _mousePosition; }
  // Went down this frame / is held / went up this frame. Button 0 is the primary one.
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButton(int button) const;
  bool GetMouseButtonUp(int button) const;

 private:
  std::vector<Touch> _touches;
  Vector2 _mousePosition;
  std::array<bool, 3> _held{};
  std::array<bool, 3> _down{};
  std::array<bool, 3> _up{};
  // What was fed since the last frame start.
  struct Event {
    enum class Kind { TouchDown, TouchMove, TouchUp, MouseMove, MouseDown, MouseUp } kind;
    int32_t id;
    Vector2 position;
  };
  std::vector<Event> _fed;
  std::vector<Vector2> _lastTouchPositions;
};

}  // namespace engine
