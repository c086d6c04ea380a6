#pragma once
// The base of every behaviour attached to a scene object: lifecycle hooks called by
// the World in frame order, trigger and pointer hooks, and routines.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/TypeKey.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineOwner.h"

namespace engine {

// The frame hooks a component type overrides, found when it is added, so the
// frame loop calls only those. Hooks must be public for this to see them.
enum FrameHook : uint8_t {
  kFixedUpdateHook = 1,
  kUpdateHook = 2,
  kLateUpdateHook = 4,
};

class Collider;
class ComponentCasts;
class SceneObject;
class Transform;
class World;

class Component : public RoutineOwner {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& sceneObject() const { return *_object; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;
  // Unique in its World and never reused, so it can name a component that may be gone.
  uint64_t instanceId() const { return _instanceId; }
  // Destroy has been asked for this component or its object; it goes at the end of the frame.
  bool isBeingDestroyed() const;
  std::string_view tag() const;
  bool CompareTag(std::string_view t) const { return tag() == t; }

  template <class T>
  T* GetComponent() const;

  // Runs the routine at once up to its first wait; it then resumes in frame order.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  std::string routineOwnerName() const override;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

  virtual void OnPointerDown() {}
  virtual void OnPointerOver() {}
  virtual void OnPointerUp() {}
  virtual void OnTap() {}

  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class ComponentCasts;
  friend class SceneObject;
  friend class World;

  SceneObject* _object = nullptr;
  TypeKey _type = nullptr;  // the concrete type it was added as
  uint64_t _instanceId = 0;
  uint8_t _hooks = 0;  // FrameHook bits of the hooks the concrete type overrides
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _onEnableCalled = false;  // OnEnable ran and OnDisable has not yet
  bool _removed = false;         // Destroy(component) asked for
};

// A member pointer to a hook names Component's own function unless the type (or a
// base between) overrides it.
template <class T>
constexpr uint8_t FrameHooksOf() {
  uint8_t hooks = 0;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) hooks |= kFixedUpdateHook;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= kUpdateHook;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= kLateUpdateHook;
  return hooks;
}

}  // namespace engine

// Component::GetComponent is defined at the end of SceneObject.h.
#include "engine/core/SceneObject.h"
