#pragma once
// The kinds of tween, as functions that start one on a transform or on any value
// reached through a getter and a setter. Transform tweens target the transform's
// object: they die silently with it and KillByTarget finds them.
//
//   Tweens::Jump(fruit.transform(), basket, 2.0f, 1, 0.4f).SetEase(Ease::Linear)
//       .OnComplete([&fruit] { fruit.SetActive(false); });

#include <cstdint>
#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class SceneObject;
class Transform;
class World;

// How a rotation tween reads its Euler angles.
enum class RotateMode {
  Fast,           // to the end orientation the shortest way (never more than 180 degrees)
  FastBeyond360,  // angle by angle from the current Euler angles, so 0 to 720 turns twice
  WorldAxisAdd,   // by the given angles about the world (or parent) axes, added to the start
  LocalAxisAdd,   // by the given angles about the object's own axes, added to the start
};

namespace Tweens {

// --- Position ---------------------------------------------------------------------
Tween Move(Transform& transform, Vector3 end, float duration);
Tween MoveX(Transform& transform, float end, float duration);
Tween MoveY(Transform& transform, float end, float duration);
Tween MoveZ(Transform& transform, float end, float duration);
Tween LocalMove(Transform& transform, Vector3 end, float duration);
Tween LocalMoveX(Transform& transform, float end, float duration);
Tween LocalMoveY(Transform& transform, float end, float duration);
Tween LocalMoveZ(Transform& transform, float end, float duration);
// A move whose duration is the distance divided by speed (units per second).
Tween MoveAtSpeed(Transform& transform, Vector3 end, float speed);
Tween LocalMoveAtSpeed(Transform& transform, Vector3 end, float speed);
// Hops to end along the straight path raised by arcs: jumpPower is each arc's
// height above the path, reached halfway through each jump (with a linear ease).
Tween Jump(Transform& transform, Vector3 end, float jumpPower, int32_t jumps, float duration);
Tween LocalJump(Transform& transform, Vector3 end, float jumpPower, int32_t jumps, float duration);

// --- Scale (local) ------------------------------------------------------------------
Tween Scale(Transform& transform, Vector3 end, float duration);
Tween Scale(Transform& transform, float uniformEnd, float duration);
Tween ScaleX(Transform& transform, float end, float duration);
Tween ScaleY(Transform& transform, float end, float duration);
Tween ScaleZ(Transform& transform, float end, float duration);

// --- Rotation -------------------------------------------------------------------------
// Euler angles in degrees, read as mode says.
Tween Rotate(Transform& transform, Vector3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& transform, Vector3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween Rotate(Transform& transform, Quaternion end, float duration);
Tween LocalRotate(Transform& transform, Quaternion end, float duration);
// Turns by degrees about an axis of the object's own, added to its rotation.
Tween LocalAxisRotate(Transform& transform, Vector3 axis, float degrees, float duration);

// --- Any value ------------------------------------------------------------------------
// From the getter's value when the tween starts to end, written through the
// setter. The tween targets an object and dies with it (or with any of its
// components), so the getter and setter may safely point into that object.
Tween To(SceneObject& target, std::function<float()> getter, std::function<void(float)> setter, float end,
         float duration);
Tween To(SceneObject& target, std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
         float duration);
Tween To(SceneObject& target, std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
         float duration);
Tween To(SceneObject& target, std::function<Color()> getter, std::function<void(Color)> setter, Color end,
         float duration);
// The same for a value that belongs to the world itself (the clock, a service),
// not to any object: nothing but its own end or a kill stops it, so its getter and
// setter must stay valid as long as the world does.
Tween WorldValueTo(World& world, std::function<float()> getter, std::function<void(float)> setter, float end,
                   float duration);
Tween WorldValueTo(World& world, std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                   float duration);
Tween WorldValueTo(World& world, std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                   float duration);
Tween WorldValueTo(World& world, std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                   float duration);

Sequence NewSequence(World& world);

}  // namespace Tweens
}  // namespace engine
