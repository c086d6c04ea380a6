/*
 * Switches an object on or off and gives it components, telling the World after each change so
 * that it can react.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/World.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name_, uint64_t instanceId)
    : name(std::move(name_)), _world(&world), _casts(&world._casts), _instanceId(instanceId), _transform(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  _world->OnActiveChanged(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> component, TypeKey type, uint8_t hooks) {
  component->_object = this;
  component->_type = type;
  component->_hooks = hooks;
  Component& ref = *component;
  // Only the owning pointer moves, so ref still names the component even if the vector grows.
  _components.push_back(std::move(component));
  _world->OnComponentAdded(ref);
}

}  // namespace engine
