#pragma once
// Plays a player's finger (or mouse) into a World for tests and the autopilot:
// press, drag, release and tap at screen points, or at world points seen through
// the main camera, stepping the world so each event is seen in its own frame.

#include <cstdint>
#include <optional>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/view/Camera.h"

namespace testing_support {

enum class PointerKind { Touch, Mouse };

class PointerDriver {
 public:
  explicit PointerDriver(engine::World& world, float dt = 1.0f / 64.0f, PointerKind kind = PointerKind::Touch,
                         int32_t fingerId = 0)
      : _world(world), _dt(dt), _kind(kind), _finger(fingerId) {}

  engine::PointerInput& input() { return _world.system<engine::PointerInput>(); }
  bool isDown() const { return _down; }
  engine::Vector2 position() const { return _position; }

  // Where a world point shows on screen through the main camera; nullopt without
  // a camera or behind it.
  std::optional<engine::Vector2> ScreenPointOf(engine::Vector3 world) const {
    const engine::Camera* camera = engine::Camera::main(_world);
    if (!camera) return std::nullopt;
    const engine::Vector3 s = camera->WorldToScreenPoint(world);
    if (!(s.z > 0.0f)) return std::nullopt;
    return engine::Vector2{s.x, s.y};
  }

  // Goes down at the point and steps one frame (the press is seen in it).
  void Press(engine::Vector2 screen, int frames = 1) {
    _position = screen;
    _down = true;
    if (_kind == PointerKind::Touch)
      input().TouchDown(_finger, screen);
    else
      input().MouseDown(0, screen);
    Step(frames);
  }
  // Moves (held or not) to the point in even steps over `frames` frames.
  void DragTo(engine::Vector2 screen, int frames = 1) {
    const engine::Vector2 from = _position;
    if (frames < 1) frames = 1;
    for (int i = 1; i <= frames; ++i) {
      const engine::Vector2 p = engine::Vector2::LerpUnclamped(from, screen, static_cast<float>(i) / frames);
      _position = p;
      if (_kind == PointerKind::Touch && _down)
        input().TouchMove(_finger, p);
      else if (_kind == PointerKind::Mouse)
        input().MouseMove(p);
      Step(1);
    }
  }
  // Lifts where the pointer is and steps one frame (the release is seen in it).
  void Release(int frames = 1) {
    if (!_down) return;
    _down = false;
    if (_kind == PointerKind::Touch)
      input().TouchUp(_finger, _position);
    else
      input().MouseUp(0, _position);
    Step(frames);
  }
  // Press, hold for holdFrames, release; then one more frame so the touch is gone.
  void Tap(engine::Vector2 screen, int holdFrames = 1) {
    Press(screen, holdFrames);
    Release(1);
    Step(1);
  }

  // The same at world points; false (and nothing fed) when the camera cannot see it.
  bool PressAt(engine::Vector3 world, int frames = 1) {
    const auto s = ScreenPointOf(world);
    if (s) Press(*s, frames);
    return s.has_value();
  }
  bool DragToWorld(engine::Vector3 world, int frames = 1) {
    const auto s = ScreenPointOf(world);
    if (s) DragTo(*s, frames);
    return s.has_value();
  }
  bool TapAt(engine::Vector3 world, int holdFrames = 1) {
    const auto s = ScreenPointOf(world);
    if (s) Tap(*s, holdFrames);
    return s.has_value();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) _world.Frame(_dt);
  }

 private:
  engine::World& _world;
  float _dt;
  PointerKind _kind;
  int32_t _finger;
  engine::Vector2 _position;
  bool _down = false;
};

}  // namespace testing_support
