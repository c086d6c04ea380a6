#pragma once
// Which component is the registered instance of each singleton type, one registry
// per World. An instance whose object is destroyed is forgotten.

#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/WorldSystem.h"

namespace game {

class SingletonRegistry : public engine::WorldSystem {
 public:
  explicit SingletonRegistry(engine::World& world) : WorldSystem(world) {}

  engine::Component* Get(std::type_index type) const {
    auto it = _instances.find(type);
    return it == _instances.end() ? nullptr : it->second;
  }
  void Set(std::type_index type, engine::Component* instance) { _instances[type] = instance; }
  void OnObjectDestroyed(engine::SceneObject& object) override {
    std::erase_if(_instances, [&](const auto& entry) { return &entry.second->sceneObject() == &object; });
  }
  void OnComponentDestroyed(engine::Component& component) override {
    std::erase_if(_instances, [&](const auto& entry) { return entry.second == &component; });
  }

 private:
  std::unordered_map<std::type_index, engine::Component*> _instances;
};

}  // namespace game
