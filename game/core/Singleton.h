#pragma once
// The base of a component that exists once per game and survives scene loads
// (the ad manager, the analytics manager). A second copy made by a later scene
// destroys its own object when it wakes. T names itself with a static
// `kTypeName`, used for the object made when Instance finds none.

#include <typeindex>

#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "game/core/SingletonRegistry.h"

namespace game {

template <class T>
class Singleton : public engine::Component {
 public:
  // The registered instance; else an existing T among the loaded objects; else a
  // new object named after T carrying a new T.
  static T& Instance(engine::World& world) {
    auto& registry = world.system<SingletonRegistry>();
    if (auto* existing = registry.Get(typeid(T))) return static_cast<T&>(*existing);
    if (T* found = world.FindObjectOfType<T>()) {
      registry.Set(typeid(T), found);
      return *found;
    }
    const engine::Template make(T::kTypeName, [](engine::SceneObject& root) { root.AddComponent<T>(); });
    engine::SceneObject& made = world.Instantiate(make);
    T* instance = made.GetComponent<T>();
    registry.Set(typeid(T), instance);
    world.DontDestroyOnLoad(made);
    return *instance;
  }

  // True when this copy is the one registered (false for a duplicate on its way out).
  bool isInstance() const { return _isInstance; }

  void Awake() final {
    auto& registry = world().template system<SingletonRegistry>();
    engine::Component* registered = registry.Get(typeid(T));
    if (registered && registered != this) {
      SetEnabled(false);  // no OnEnable, Start or Update for a copy on its way out
      world().Destroy(sceneObject());
      return;
    }
    registry.Set(typeid(T), this);
    _isInstance = true;
    if (!transform().parent()) world().DontDestroyOnLoad(sceneObject());
    SingletonAwake();
  }

 protected:
  // Awake of the registered instance only.
  virtual void SingletonAwake() {}

 private:
  bool _isInstance = false;
};

}  // namespace game
