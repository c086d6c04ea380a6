/*
 * Answers a component's questions and routine requests through its owning object and that object's
 * World. These calls dereference the owner pointer unchecked, so the component must already be
 * attached to an object.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const { return _object->transform(); }

World& Component::world() const { return _object->world(); }

std::string_view Component::tag() const { return _object->tag; }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // Told only of real changes, and after the flag is set, so the World sees the new state.
  _object->world().OnEnabledChanged(*this);
}

bool Component::isBeingDestroyed() const { return _removed || _object->isDestroying(); }

bool Component::isActiveAndEnabled() const { return _enabled && !_removed && _object->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  World& w = world();
  // The enabled flag is not tested, so a disabled component on an active object can still start a
  // routine.
  if (!_object->activeInHierarchy() || _removed) {
    w.log().LogWarning("Routine not started: object '" + _object->name + "' is inactive");
    return {};
  }
  return w.routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { world().routines().Stop(handle); }

void Component::StopAllRoutines() { world().routines().StopAll(*this); }

std::string Component::routineOwnerName() const { return _object->name; }

}  // namespace engine
