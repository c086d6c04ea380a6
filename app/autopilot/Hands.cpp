#include "app/autopilot/Hands.h"

#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/services/joystick/FloatingJoystick.h"
#include "engine/view/Camera.h"

namespace app {

namespace {
constexpr int32_t kFinger = 0;
}  // namespace

const engine::Camera* Hands::MainCamera() {
  // The remembered camera is looked up by its id first: after a level change the pointer is dangling.
  const engine::Component* known = _camera ? _world.FindComponentById(_cameraId) : nullptr;
  if (!known || known != _camera || _camera->sceneObject().isDestroying() || !_camera->isActiveAndEnabled()) {
    _camera = engine::Camera::main(_world);
    _cameraId = _camera ? _camera->instanceId() : 0;
  }
  return _camera;
}

std::optional<engine::Vector2> Hands::ScreenPoint(engine::Vector3 world) {
  const engine::Camera* camera = MainCamera();
  if (!camera) return std::nullopt;
  const engine::Vector3 s = camera->WorldToScreenPoint(world);
  return engine::Vector2{s.x, s.y};
}

bool Hands::SentThisFrame() const { return _sentFrame == _world.time().frameCount(); }

void Hands::MarkSent() { _sentFrame = _world.time().frameCount(); }

bool Hands::Begin(Mode mode, engine::Vector2 at) {
  if (_mode == mode) return true;
  if (SentThisFrame()) return false;
  if (_mode != Mode::Up) {
    Lift();
    return false;
  }
  _world.system<engine::PointerInput>().TouchDown(kFinger, at);
  MarkSent();
  _mode = mode;
  _base = at;
  _at = at;
  return false;
}

const engine::Touch* Hands::Finger() const {
  for (const engine::Touch& t : _world.system<engine::PointerInput>().touches())
    if (t.fingerId == kFinger) return &t;
  return nullptr;
}

void Hands::Steer(engine::Vector3 from, engine::Vector3 worldDirection) {
  const engine::Screen& screen = _world.screen();
  const engine::Vector2 base{0.5f * static_cast<float>(screen.width), 0.3f * static_cast<float>(screen.height)};
  if (!Begin(Mode::Steering, base)) return;
  // The joystick takes hold where the finger comes down: no move until the press has
  // landed (a finger that just came up lands a frame later), or the first move would
  // become the base and the stick would stay in the middle.
  const engine::Touch* finger = Finger();
  if (!finger || finger->phase == engine::TouchPhase::Ended || finger->phase == engine::TouchPhase::Canceled) return;
  // Landed, and the joystick does not hold it: the press went to the interface, or the
  // joystick was hidden and shown again (a camera view) and forgot it. Press anew.
  if (!_world.system<engine::FloatingJoystick>().isPressed()) {
    Lift();
    return;
  }
  const auto a = ScreenPoint(from);
  const auto b = ScreenPoint(from + worldDirection);
  if (!a || !b) return;
  const engine::Vector2 d = *b - *a;
  if (d.sqrMagnitude() < 1e-6f) return;
  const float range = _world.system<engine::FloatingJoystick>().handleRange();
  if (SentThisFrame()) return;
  _at = _base + d.normalized() * (0.9f * range);
  _world.system<engine::PointerInput>().TouchMove(kFinger, _at);
  MarkSent();
}

void Hands::Swipe() {
  const engine::Screen& screen = _world.screen();
  if (!Begin(Mode::Swiping, {0.5f * static_cast<float>(screen.width), 0.6f * static_cast<float>(screen.height)}))
    return;
  if (SentThisFrame()) return;
  _at.x += _swipeSign * kSwipePixels;
  _swipeSign = -_swipeSign;
  _world.system<engine::PointerInput>().TouchMove(kFinger, _at);
  MarkSent();
}

bool Hands::Tap(engine::Vector2 at) {
  if (_mode == Mode::Tapping) {
    if (SentThisFrame()) return false;
    Lift();
    return true;
  }
  Begin(Mode::Tapping, at);
  return false;
}

bool Hands::TapWorld(engine::Vector3 world) {
  const auto at = ScreenPoint(world);
  if (!at) return false;
  const engine::Screen& screen = _world.screen();
  if (at->x < 0.0f || at->y < 0.0f || at->x > static_cast<float>(screen.width) ||
      at->y > static_cast<float>(screen.height))
    return false;
  return Tap(*at);
}

void Hands::Lift() {
  if (_mode == Mode::Up || SentThisFrame()) return;
  _world.system<engine::PointerInput>().TouchUp(kFinger, _at);
  MarkSent();
  _mode = Mode::Up;
}

}  // namespace app
