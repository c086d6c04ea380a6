#pragma once
// The autopilot's finger on the screen: it steers the floating joystick, swipes,
// and lifts, feeding the same touches the window feeds. One call per frame; a
// change from one gesture to another lifts the finger for a frame first. The finger
// moves at most once a frame: a second gesture asked in the same frame waits for the
// next, so a press and a release never land in one frame out of turn.

#include <cstdint>
#include <optional>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
struct Touch;
class World;
}  // namespace engine

namespace app {

class Hands {
 public:
  explicit Hands(engine::World& world) : _world(world) {}

  // Holds the joystick towards where a world direction shows on screen from `from`.
  void Steer(engine::Vector3 from, engine::Vector3 worldDirection);
  // Holds the finger down away from the joystick, moving it back and forth.
  void Swipe();
  void Lift();
  // Taps a screen point: the finger goes down in one call and comes up in the next,
  // which returns true.
  bool Tap(engine::Vector2 at);
  // The same at a world point seen through the main camera; false while it is off screen.
  bool TapWorld(engine::Vector3 world);
  bool isDown() const { return _mode != Mode::Up; }

  static constexpr float kSwipePixels = 40.0f;

 private:
  enum class Mode { Up, Steering, Swiping, Tapping };
  // False while the finger has to come up first.
  bool Begin(Mode mode, engine::Vector2 at);
  std::optional<engine::Vector2> ScreenPoint(engine::Vector3 world);
  // The autopilot's finger as the pointer input holds it now (none: not down, or not landed yet).
  const engine::Touch* Finger() const;
  bool SentThisFrame() const;
  void MarkSent();
  // The main camera, looked up again only when the one known is gone.
  const engine::Camera* MainCamera();

  engine::World& _world;
  Mode _mode = Mode::Up;
  engine::Vector2 _base;
  engine::Vector2 _at;
  float _swipeSign = 1.0f;
  const engine::Camera* _camera = nullptr;
  uint64_t _cameraId = 0;
  std::optional<uint64_t> _sentFrame;  // the frame count when the finger last moved
};

}  // namespace app
