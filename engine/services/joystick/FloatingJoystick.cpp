#include "engine/services/joystick/FloatingJoystick.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/input/PointerInput.h"

namespace engine {

namespace {
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

FloatingJoystick::FloatingJoystick(World& world) : WorldSystem(world), _pointer(world.system<PointerInput>()) {}

void FloatingJoystick::OnFrameStart() {
  if (!_shown) return;
  if (_holder != Holder::None) {
    TrackHeld();
    return;  // a pointer that lifted this frame does not also start a new press in it
  }
  TryPress();
}

void FloatingJoystick::TrackHeld() {
  if (_holder == Holder::Finger) {
    for (const Touch& t : _pointer.touches()) {
      if (t.fingerId != _fingerId) continue;
      if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) break;
      DragTo(t.position);
      return;
    }
    Release();  // ended, cancelled, or gone from the list without an end
    return;
  }
  if (!_pointer.GetMouseButton(0) || _pointer.GetMouseButtonUp(0)) {
    Release();
    return;
  }
  DragTo(_pointer.mousePosition());
}

void FloatingJoystick::TryPress() {
  const auto& touches = _pointer.touches();
  for (const Touch& t : touches) {
    if (t.phase != TouchPhase::Began || Ignored(t.position)) continue;
    Press(Holder::Finger, t.fingerId, t.position);
    return;
  }
  // A touch drives the primary button too; only a real mouse may press here.
  if (touches.empty() && _pointer.GetMouseButtonDown(0) && !Ignored(_pointer.mousePosition()))
    Press(Holder::Mouse, 0, _pointer.mousePosition());
}

void FloatingJoystick::Press(Holder holder, int32_t fingerId, Vector2 at) {
  _holder = holder;
  _fingerId = fingerId;
  _base = at;
  _handle = at;
  _axes = Vector2::zero();
  _baseVisible = true;
}

void FloatingJoystick::DragTo(Vector2 at) {
  const Vector2 offset = at - _base;
  _handle = _base + Vector2::ClampMagnitude(offset, _handleRange);
  const Vector2 raw = offset / _handleRange;
  // No rescaling past the dead zone: inside the range the axes stay proportional to the offset.
  _axes = raw.sqrMagnitude() < _deadZone * _deadZone ? Vector2::zero() : Vector2::ClampMagnitude(raw, 1.0f);
}

void FloatingJoystick::Release() {
  _holder = Holder::None;
  _axes = Vector2::zero();
  _handle = _base;
  _baseVisible = false;
}

Vector2 FloatingJoystick::Direction() const {
  if (!_shown) return Vector2::zero();
  if (_keyboard != Vector2::zero()) return _keyboard;
  return _axes;
}

void FloatingJoystick::Hide() {
  _shown = false;
  // The finger that held it must not steer once it is shown again.
  Release();
}

void FloatingJoystick::ResetAsReleased() { Release(); }

void FloatingJoystick::SetBasePosition(Vector2 screenPoint) {
  if (!Finite(screenPoint)) {
    world().log().LogError("FloatingJoystick: base position must be finite; the base stays where it was");
    return;
  }
  const Vector2 handleOffset = _handle - _base;
  _base = screenPoint;
  _handle = _base + handleOffset;
}

void FloatingJoystick::SetHandleRange(float pixels) {
  if (!(pixels > 0.0f) || !std::isfinite(pixels)) {
    world().log().LogError("FloatingJoystick: handle range must be a positive number of pixels, got " +
                           std::to_string(pixels) + "; keeping " + std::to_string(_handleRange));
    return;
  }
  _handleRange = pixels;
}

void FloatingJoystick::SetDeadZone(float fraction) {
  if (!(fraction >= 0.0f && fraction < 1.0f)) {
    world().log().LogError("FloatingJoystick: dead zone must be in [0, 1), got " + std::to_string(fraction) +
                           "; keeping " + std::to_string(_deadZone));
    return;
  }
  _deadZone = fraction;
}

void FloatingJoystick::SetKeyboardAxes(Vector2 axes) {
  if (!Finite(axes)) {
    world().log().LogError("FloatingJoystick: keyboard axes must be finite; ignoring this reading");
    return;
  }
  _keyboard = Vector2::ClampMagnitude(axes, 1.0f);
}

}  // namespace engine
