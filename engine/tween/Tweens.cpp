/*
 * Builds ready-made tweens for an object's transform and for free values. A maker wraps a getter
 * and setter in a ValuePlugin, or fills one of the two plugin classes here for jumps and turns,
 * and hands it to the world's manager to be played. Those two classes read the start in Startup
 * and work out each frame from it, so steps do not build on one another. Transform tweens are tied
 * to their scene object, because the plugins and lambdas hold bare pointers to the transform.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPlugin.h"
#include "engine/tween/ValuePlugin.h"

namespace engine::Tweens {

namespace {

// Arcs above the straight path: each jump is a parabola of height power over one
// jump's share of the progress.
class JumpPlugin final : public TweenPlugin {
 public:
  JumpPlugin(Transform& t, bool local, Vector3 end, float power, int32_t jumps)
      : _t(&t), _local(local), _endSetting(end), _power(power), _jumps(jumps) {}
  void Startup() override {
    // Start and end are settled here and _endSetting is left untouched, so a second Startup does
    // not add a relative offset twice.
    _start = _local ? _t->localPosition() : _t->position();
    _end = relative() ? _start + _endSetting : _endSetting;
  }
  void Apply(float t) override {
    Vector3 p = _end;
    // At 1 the end is written as it stands, free of the rounding that interpolation and the arc
    // would bring.
    if (t != 1.0f) {
      p = Vector3::LerpUnclamped(_start, _end, t);
      // Splits the progress into jumps and takes the fraction within the current one; 4s(1 - s) is
      // 0 at both ends and 1 in the middle. With 2 jumps and power 3, t = 0.25 gives phase 0.5 and
      // a lift of 3, while t = 0.5 gives phase 1, s = 0 and no lift.
      const float phase = t * static_cast<float>(_jumps);
      const float s = phase - std::floor(phase);
      p.y += _power * 4.0f * s * (1.0f - s);
    }
    if (_local)
      _t->SetLocalPosition(p);
    else
      _t->SetPosition(p);
  }
  // Straight-line length; the arc is not counted, so at a set speed a jump takes as long as a
  // plain move.
  float Distance() const override { return Vector3::Distance(_start, _end); }

 private:
  Transform* _t;
  bool _local;
  Vector3 _endSetting;
  float _power;
  int32_t _jumps;
  Vector3 _start;
  Vector3 _end;
};

// The ways a rotation tween can turn, on world or local rotation.
class RotatePlugin final : public TweenPlugin {
 public:
  enum class Kind { Slerp, Euler, AddWorld, AddLocal, AxisAngle };
  RotatePlugin(Transform& t, bool local, Kind kind) : _t(&t), _local(local), _kind(kind) {}
  Vector3 euler;    // end angles (Euler), added angles (AddWorld, AddLocal)
  Quaternion end;   // Slerp
  Vector3 axis;     // AxisAngle
  float degrees = 0.0f;

  void Startup() override {
    _startRotation = Read();
    _startEuler = _startRotation.eulerAngles();
    _endEuler = relative() ? _startEuler + euler : euler;
    _endRotation = relative() ? _startRotation * end : end;
  }
  void Apply(float t) override {
    // Writes the stored rotation itself, not one rebuilt through Euler angles.
    if (t == 0.0f) return Write(_startRotation);
    switch (_kind) {
      case Kind::Slerp: return Write(t == 1.0f ? _endRotation : Quaternion::SlerpUnclamped(_startRotation, _endRotation, t));
      // Each angle is interpolated as a number, so extra turns are played out: from 0 to 720
      // degrees, t = 0.5 stands at 360. Slerp sees only the two orientations, which are the same
      // here, and would show no turn.
      case Kind::Euler: return Write(Quaternion::Euler(Vector3::LerpUnclamped(_startEuler, _endEuler, t)));
      // The added kinds turn by a share of the full angle counted from the start rotation, so they
      // need no end and take no notice of relative(). The side of the multiplication decides whose
      // axes the turn follows.
      case Kind::AddWorld: return Write(Quaternion::Euler(euler * t) * _startRotation);
      case Kind::AddLocal: return Write(_startRotation * Quaternion::Euler(euler * t));
      case Kind::AxisAngle: return Write(_startRotation * Quaternion::AngleAxis(degrees * t, axis));
    }
  }
  // In degrees, so a speed-based rotation turns at degrees per second.
  float Distance() const override {
    switch (_kind) {
      case Kind::Slerp: return Quaternion::Angle(_startRotation, _endRotation);
      // Length of the angle difference taken as a vector: changes of 30 and 40 degrees on two axes
      // count as 50.
      case Kind::Euler: return (_endEuler - _startEuler).magnitude();
      case Kind::AddWorld:
      case Kind::AddLocal: return euler.magnitude();
      case Kind::AxisAngle: return std::fabs(degrees);
    }
    return 0.0f;
  }

 private:
  Quaternion Read() const { return _local ? _t->localRotation() : _t->rotation(); }
  void Write(Quaternion q) const {
    if (_local)
      _t->SetLocalRotation(q);
    else
      _t->SetRotation(q);
  }
  Transform* _t;
  bool _local;
  Kind _kind;
  Quaternion _startRotation;
  Quaternion _endRotation;
  Vector3 _startEuler;
  Vector3 _endEuler;
};

TweenManager& ManagerOf(Transform& t) { return t.sceneObject().world().system<TweenManager>(); }

// Passing the scene object as target matters: the manager kills the tween when the object or one
// of its components is destroyed, so the plugin's bare pointer is not used after that.
Tween OnTransform(Transform& t, std::unique_ptr<TweenPlugin> plugin, float duration) {
  return ManagerOf(t).Create(std::move(plugin), duration, &t.sceneObject());
}

template <class T>
Tween Value(Transform& t, std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  return OnTransform(t, std::make_unique<ValuePlugin<T>>(std::move(getter), std::move(setter), end), duration);
}

// One axis of a vector reached through a getter and setter, the other two left as they are.
Tween Axis(Transform& t, int axis, float end, float duration, Vector3 (Transform::*get)() const,
           void (Transform::*set)(Vector3)) {
  Transform* p = &t;
  return Value<float>(
      t, [p, axis, get] { return (p->*get)()[axis]; },
      [p, axis, get, set](float v) {
        // Reads the vector afresh on each write, so tweens on different axes of one object can run
        // side by side without undoing each other.
        Vector3 value = (p->*get)();
        value[axis] = v;
        (p->*set)(value);
      },
      end, duration);
}

Tween MakeRotate(Transform& t, bool local, Vector3 euler, float duration, RotateMode mode) {
  RotatePlugin::Kind kind = RotatePlugin::Kind::Slerp;
  switch (mode) {
    case RotateMode::Fast: kind = RotatePlugin::Kind::Slerp; break;
    case RotateMode::FastBeyond360: kind = RotatePlugin::Kind::Euler; break;
    case RotateMode::WorldAxisAdd: kind = RotatePlugin::Kind::AddWorld; break;
    case RotateMode::LocalAxisAdd: kind = RotatePlugin::Kind::AddLocal; break;
  }
  auto plugin = std::make_unique<RotatePlugin>(t, local, kind);
  // Both forms of the end are filled in whatever the mode, and the kind decides which is used. For
  // 370 degrees, Fast goes to the 10 degree orientation, while FastBeyond360 passes through the
  // angles up to 370.
  plugin->euler = euler;
  plugin->end = Quaternion::Euler(euler);
  return OnTransform(t, std::move(plugin), duration);
}

Tween MakeJump(Transform& t, bool local, Vector3 end, float power, int32_t jumps, float duration) {
  // With 0 jumps the phase would stay at 0 and the path flat, so at least one is made.
  if (jumps < 1) {
    t.sceneObject().world().log().LogWarning("Tweens: a jump of '" + t.sceneObject().name +
                                             "' needs at least 1 jump, got " + std::to_string(jumps) + "; using 1");
    jumps = 1;
  }
  return OnTransform(t, std::make_unique<JumpPlugin>(t, local, end, power, jumps), duration);
}

}  // namespace

Tween Move(Transform& t, Vector3 end, float duration) {
  Transform* p = &t;
  return Value<Vector3>(t, [p] { return p->position(); }, [p](Vector3 v) { p->SetPosition(v); }, end, duration);
}
// The number indexes the vector, 0 to 2 for x to z. Getter and setter must match, both world or
// both local.
Tween MoveX(Transform& t, float end, float d) { return Axis(t, 0, end, d, &Transform::position, &Transform::SetPosition); }
Tween MoveY(Transform& t, float end, float d) { return Axis(t, 1, end, d, &Transform::position, &Transform::SetPosition); }
Tween MoveZ(Transform& t, float end, float d) { return Axis(t, 2, end, d, &Transform::position, &Transform::SetPosition); }

Tween LocalMove(Transform& t, Vector3 end, float duration) {
  Transform* p = &t;
  return Value<Vector3>(
      t, [p] { return p->localPosition(); }, [p](Vector3 v) { p->SetLocalPosition(v); }, end, duration);
}
Tween LocalMoveX(Transform& t, float end, float d) {
  return Axis(t, 0, end, d, &Transform::localPosition, &Transform::SetLocalPosition);
}
Tween LocalMoveY(Transform& t, float end, float d) {
  return Axis(t, 1, end, d, &Transform::localPosition, &Transform::SetLocalPosition);
}
Tween LocalMoveZ(Transform& t, float end, float d) {
  return Axis(t, 2, end, d, &Transform::localPosition, &Transform::SetLocalPosition);
}

// The speed travels in the duration slot, and SetSpeedBased changes how it is read: 10 units at
// speed 5 take 2 s. Create checks it like a duration, so a negative speed becomes 0.
Tween MoveAtSpeed(Transform& t, Vector3 end, float speed) { return Move(t, end, speed).SetSpeedBased(); }
Tween LocalMoveAtSpeed(Transform& t, Vector3 end, float speed) { return LocalMove(t, end, speed).SetSpeedBased(); }

Tween Jump(Transform& t, Vector3 end, float power, int32_t jumps, float duration) {
  return MakeJump(t, false, end, power, jumps, duration);
}
Tween LocalJump(Transform& t, Vector3 end, float power, int32_t jumps, float duration) {
  return MakeJump(t, true, end, power, jumps, duration);
}

Tween Scale(Transform& t, Vector3 end, float duration) {
  Transform* p = &t;
  return Value<Vector3>(
      t, [p] { return p->localScale(); }, [p](Vector3 v) { p->SetLocalScale(v); }, end, duration);
}
Tween Scale(Transform& t, float uniformEnd, float duration) {
  return Scale(t, Vector3(uniformEnd, uniformEnd, uniformEnd), duration);
}
Tween ScaleX(Transform& t, float end, float d) {
  return Axis(t, 0, end, d, &Transform::localScale, &Transform::SetLocalScale);
}
Tween ScaleY(Transform& t, float end, float d) {
  return Axis(t, 1, end, d, &Transform::localScale, &Transform::SetLocalScale);
}
Tween ScaleZ(Transform& t, float end, float d) {
  return Axis(t, 2, end, d, &Transform::localScale, &Transform::SetLocalScale);
}

Tween Rotate(Transform& t, Vector3 euler, float duration, RotateMode mode) {
  return MakeRotate(t, false, euler, duration, mode);
}
Tween LocalRotate(Transform& t, Vector3 euler, float duration, RotateMode mode) {
  return MakeRotate(t, true, euler, duration, mode);
}
Tween Rotate(Transform& t, Quaternion end, float duration) {
  auto plugin = std::make_unique<RotatePlugin>(t, false, RotatePlugin::Kind::Slerp);
  // Normalized because the end is written as it stands at t = 1, and a rotation needs unit length.
  plugin->end = end.normalized();
  return OnTransform(t, std::move(plugin), duration);
}
Tween LocalRotate(Transform& t, Quaternion end, float duration) {
  auto plugin = std::make_unique<RotatePlugin>(t, true, RotatePlugin::Kind::Slerp);
  plugin->end = end.normalized();
  return OnTransform(t, std::move(plugin), duration);
}
Tween LocalAxisRotate(Transform& t, Vector3 axis, float degrees, float duration) {
  auto plugin = std::make_unique<RotatePlugin>(t, true, RotatePlugin::Kind::AxisAngle);
  plugin->axis = axis;
  plugin->degrees = degrees;
  return OnTransform(t, std::move(plugin), duration);
}

template <class T>
static Tween ToValue(World& world, std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
                     SceneObject* target) {
  TweenManager& m = world.system<TweenManager>();
  // Caught here because calling an empty std::function throws, and that would come only later,
  // once the tween is used.
  if (!getter || !setter) {
    world.log().LogError("Tweens: To needs both a getter and a setter; no tween was made");
    return Tween();
  }
  return m.Create(std::make_unique<ValuePlugin<T>>(std::move(getter), std::move(setter), end), duration, target);
}

// Spells out plain overloads for each type instead of exposing the template, since T could not be
// deduced from a lambda passed as getter. The second form has no target, so no object's end stops
// its tween; whatever its functions capture by reference must live as long as the tween.
#define JUICESTAND_VALUE_TWEENS(T)                                                                              \
  Tween To(SceneObject& target, std::function<T()> getter, std::function<void(T)> setter, T end, float duration) { \
    return ToValue<T>(target.world(), std::move(getter), std::move(setter), end, duration, &target);             \
  }                                                                                                              \
  Tween WorldValueTo(World& world, std::function<T()> getter, std::function<void(T)> setter, T end,              \
                     float duration) {                                                                           \
    return ToValue<T>(world, std::move(getter), std::move(setter), end, duration, nullptr);                      \
  }
JUICESTAND_VALUE_TWEENS(float)
JUICESTAND_VALUE_TWEENS(Vector2)
JUICESTAND_VALUE_TWEENS(Vector3)
JUICESTAND_VALUE_TWEENS(Color)
#undef JUICESTAND_VALUE_TWEENS

Sequence NewSequence(World& world) { return world.system<TweenManager>().CreateSequence(); }

}  // namespace engine::Tweens
