#pragma once
// An object in a scene: a name, tag and layer, an active flag, a transform and the
// components it owns. Objects are made and destroyed only through the World.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCasts.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

class SceneObject {
 public:
  SceneObject(World& world, std::string name, uint64_t instanceId);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string name;  // given when the object is made, for good
  std::string tag = "Untagged";
  int32_t layer = 0;

  World& world() const { return *_world; }
  uint64_t instanceId() const { return _instanceId; }
  Transform& transform() { return _transform; }
  const Transform& transform() const { return _transform; }

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }
  // True once Destroy has been asked for this object or one of its parents; it goes
  // at the end of the frame.
  bool isDestroying() const {
    for (const Transform* t = &_transform; t; t = t->parent())
      if (t->sceneObject()._destroying) return true;
    return false;
  }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned), TypeKeyOf<T>(), FrameHooksOf<T>());
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : _components)
      if (T* t = _casts->As<T>(*c); t && !c->_removed) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components)
      if (T* t = _casts->As<T>(*c); t && !c->_removed) out.push_back(t);
    return out;
  }
  // Depth first in hierarchy order, this object first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* c : _transform.children())
      if (T* t = c->sceneObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &_transform; t; t = t->parent())
      if (T* c = t->sceneObject().GetComponent<T>()) return c;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

 private:
  friend class World;
  friend class Component;

  void Attach(std::unique_ptr<Component> component, TypeKey type, uint8_t hooks);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (const auto& c : _components)
      if (T* t = _casts->As<T>(*c); t && !c->_removed) out.push_back(t);
    for (Transform* c : _transform.children()) c->sceneObject().CollectInChildren(out, includeInactive);
  }

  World* _world;
  ComponentCasts* _casts;  // the world's
  uint64_t _instanceId;
  Transform _transform;
  std::vector<std::unique_ptr<Component>> _components;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _destroying = false;
  int _sceneHandle = 0;  // meaningful on root objects: which loaded scene holds the tree (0: none yet)
};

template <class T>
T* Component::GetComponent() const {
  return _object->GetComponent<T>();
}

}  // namespace engine
