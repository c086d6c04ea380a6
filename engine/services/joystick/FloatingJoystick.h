#pragma once
// The on-screen floating joystick: its base appears where a finger (or the primary
// mouse button) goes down and its handle follows the pointer within the handle
// range. Keyboard axes fed by the window take over while they are non-zero. One per
// World; the renderer reads the base, the handle and the visibility flags.

#include <cstdint>
#include <functional>

#include "engine/core/Vector2.h"
#include "engine/core/WorldSystem.h"
#include "engine/services/joystick/IJoystick.h"

namespace engine {

class PointerInput;

class FloatingJoystick final : public WorldSystem, public IJoystick {
 public:
  explicit FloatingJoystick(World& world);
  // After the pointer is latched, so physics steps of the same frame read fresh axes.
  int order() const override { return SystemOrder::Services; }
  void OnFrameStart() override;

  // --- IJoystick -----------------------------------------------------------------
  float Horizontal() const override { return Direction().x; }
  float Vertical() const override { return Direction().y; }
  Vector2 Direction() const override;
  void Show() override { _shown = true; }
  void Hide() override;
  bool isShown() const override { return _shown; }
  void ResetAsReleased() override;
  void SetBasePosition(Vector2 screenPoint) override;
  void SetBaseVisible(bool visible) override { _baseVisible = visible; }

  // --- Settings ------------------------------------------------------------------
  // How far in pixels the handle moves from the base; full deflection at that distance.
  float handleRange() const { return _handleRange; }
  void SetHandleRange(float pixels);
  // Deflections shorter than this fraction of the range read as zero.
  float deadZone() const { return _deadZone; }
  void SetDeadZone(float fraction);
  // Returns true for a screen point where a press must not grab the joystick
  // (over the interface, say). Empty: every press counts.
  void SetIgnorePressAt(std::function<bool(Vector2)> predicate) { _ignorePressAt = std::move(predicate); }

  // --- Keyboard (fed by the window between frames) --------------------------------
  // Arrow/WASD state as -1..1 per axis; a diagonal is brought onto the unit circle.
  void SetKeyboardAxes(Vector2 axes);
  Vector2 keyboardAxes() const override { return _keyboard; }

  // --- What a renderer draws -------------------------------------------------------
  bool baseVisible() const { return _shown && _baseVisible; }
  Vector2 basePosition() const { return _base; }
  Vector2 handlePosition() const { return _handle; }
  // A finger or the mouse is holding the joystick.
  bool isPressed() const { return _holder != Holder::None; }
  // The pointer's axes alone, without the keyboard.
  Vector2 pointerAxes() const { return _axes; }

 private:
  enum class Holder { None, Finger, Mouse };

  void TrackHeld();
  void TryPress();
  void Press(Holder holder, int32_t fingerId, Vector2 at);
  void DragTo(Vector2 at);
  void Release();
  bool Ignored(Vector2 at) const { return _ignorePressAt && _ignorePressAt(at); }

  PointerInput& _pointer;
  std::function<bool(Vector2)> _ignorePressAt;
  float _handleRange = 100.0f;
  float _deadZone = 0.1f;
  bool _shown = true;
  bool _baseVisible = false;
  Holder _holder = Holder::None;
  int32_t _fingerId = 0;
  Vector2 _base;
  Vector2 _handle;
  Vector2 _axes;
  Vector2 _keyboard;
};

}  // namespace engine
