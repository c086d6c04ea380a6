#pragma once
// One running game: the loaded scenes and the objects that survive scene loads,
// the clock, the routines, the engine systems and the debug log. There is no
// global state: every test makes its own World.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentCasts.h"
#include "engine/core/ComponentList.h"
#include "engine/core/DebugLog.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/TypeKey.h"
#include "engine/core/Vector3.h"
#include "engine/core/WorldSystem.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

class World {
 public:
  explicit World(uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- Objects ---------------------------------------------------------------
  // A new empty object in the active scene (or under parent). Components added to it
  // get Awake/OnEnable at the start of the next frame, or when FlushPending runs.
  SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
  // Builds the template; position and rotation are in world space. The new tree's
  // components get Awake/OnEnable before this returns.
  SceneObject& Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
  SceneObject& Instantiate(const Template& t, Transform* parent = nullptr);
  // Deferred to the end of the frame; takes the children along.
  void Destroy(SceneObject& object);
  void Destroy(Component& component);
  // Marks a root object (and its tree) to survive scene loads.
  void DontDestroyOnLoad(SceneObject& object);
  bool SurvivesLoads(const SceneObject& object) const;
  // Runs pending Awake/OnEnable of every active object.
  void FlushPending();

  SceneObject* FindObjectById(uint64_t instanceId) const;
  // The component with this instance id while it exists (until the end of the frame it is destroyed in).
  Component* FindComponentById(uint64_t instanceId) const;
  // Grows whenever a component leaves the id map (it is about to be freed): what holds
  // components by id needs to look them up again only once this has moved.
  uint64_t componentsFreed() const { return _componentsFreed; }
  // The first active object with this name.
  SceneObject* Find(std::string_view name) const;
  // Every active object with this name, in creation order.
  std::vector<SceneObject*> FindAll(std::string_view name) const;
  std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
  size_t objectCount() const { return _objects.size(); }
  // Started components that override Update, and LateUpdate.
  size_t updateCount() const { return _updates.size(); }
  size_t lateUpdateCount() const { return _lateUpdates.size(); }

  // Components of active objects (all objects when asked), in creation order.
  // Searches by type keep, per type asked for, the list of every component of that
  // type in creation order; the list is made again only once objects or components
  // have come or gone, so a search each frame costs a walk over that type alone.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const TypedComponent& e : ComponentsOfType<T>())
      if (!e.component->_removed && Findable(*e.component->_object, includeInactive)) return static_cast<T*>(e.typed);
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const TypedComponent& e : ComponentsOfType<T>())
      if (!e.component->_removed && Findable(*e.component->_object, includeInactive))
        out.push_back(static_cast<T*>(e.typed));
    return out;
  }

  // --- Frame -----------------------------------------------------------------
  // One whole frame: FrameUpdate, then FrameEnd.
  void Frame(float dt);
  // Steps 1 to 7 of the frame order: loads, starts, fixed steps, input, Update,
  // routines, tweens, LateUpdate. The window draws between this and FrameEnd.
  void FrameUpdate(float dt);
  // End-of-frame routines and deferred destructions.
  void FrameEnd();

  Time& time() { return _time; }
  const Time& time() const { return _time; }
  Screen& screen() { return _screen; }
  Application& application() { return _application; }
  DebugLog& log() { return _log; }
  Random& random() { return _random; }
  SceneManager& scenes() { return _scenes; }
  RoutineScheduler& routines() { return _routines; }

  // The world's system of type T, made on first use.
  template <class T>
  T& system() {
    constexpr TypeKey key = TypeKeyOf<T>();
    if (auto it = _systemsByType.find(key); it != _systemsByType.end()) return static_cast<T&>(*it->second);
    auto owned = std::make_unique<T>(*this);
    T& ref = *owned;
    AddSystem(key, std::move(owned));
    return ref;
  }
  template <class T>
  T* findSystem() const {
    auto it = _systemsByType.find(TypeKeyOf<T>());
    return it == _systemsByType.end() ? nullptr : static_cast<T*>(it->second);
  }

  // --- Application events (from the front end) --------------------------------
  void SendApplicationFocus(bool hasFocus);
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();

  int RootSiblingIndex(const SceneObject& object) const;
  // Grows whenever an object changes parent, so systems can cache what they found up a tree.
  uint64_t hierarchyVersion() const { return _hierarchyVersion; }
  // Grows whenever a transform's local pose or parent changes (see Transform::changedAt).
  uint64_t poseClock() const { return _poseClock; }

 private:
  // What SceneObject, Transform and Component tell the world.
  friend class SceneObject;
  friend class Transform;
  friend class Component;
  void OnParentChanged(SceneObject& object);
  void OnActiveChanged(SceneObject& object);
  void OnEnabledChanged(Component& component);
  void OnComponentAdded(Component& component);

  struct TypedComponent {
    Component* component;
    void* typed;  // the same component as the type asked for (it may be a second base)
  };
  struct TypeList {
    uint64_t version = 0;
    std::vector<TypedComponent> entries;
  };
  template <class T>
  const std::vector<TypedComponent>& ComponentsOfType() const {
    TypeList& list = _typeLists[TypeKeyOf<T>()];
    if (list.version != _membershipVersion) {
      list.entries.clear();
      for (const auto& o : _objects)
        for (const auto& c : o->_components)
          if (T* t = _casts.As<T>(*c)) list.entries.push_back({c.get(), t});
      list.version = _membershipVersion;
    }
    return list.entries;
  }
  static bool Findable(const SceneObject& o, bool includeInactive) {
    return (includeInactive || o._activeInHierarchy) && !o.isDestroying();
  }
  void AddSystem(TypeKey key, std::unique_ptr<WorldSystem> system);
  std::vector<WorldSystem*> SystemsSnapshot() const { return _systems; }
  void FlushSubtree(SceneObject& root);
  enum class WakeScope { All, AwokenOnly };
  void Wake(SceneObject& object, WakeScope scope = WakeScope::All);
  // OnDisable of each enabled component, and an end to its routines.
  void DisableComponents(SceneObject& object);
  void RunStarts();
  // Calls f on each component of list in creation order; those added meanwhile join
  // this walk when they come later in that order, the rest wait for the next one.
  template <class F>
  void Drain(std::vector<Component*>& list, F&& f);
  static ComponentList::Key KeyOf(const Component& c) { return {c._object->_instanceId, c._instanceId}; }
  void QueueStart(Component& c) {
    if (!c._started) _toStart.push_back(&c);
  }
  // Drops every reference the frame loop holds to a component about to be freed.
  void ForgetComponent(Component& c);
  friend class SceneManager;
  // What a due scene load does: every object of the loaded scenes goes (after what was
  // already asked to go), then the new scene is built and woken.
  void UnloadScenes();
  void BuildScene(const SceneDefinition& scene);
  void ProcessDestroys();
  void DestroyNow(SceneObject& root);
  void CompactObjects();
  void RemoveComponentNow(Component& c);
  void SetSceneHandle(SceneObject& root, int handle);
  template <class F>
  void ForEachInTree(SceneObject& root, F&& f);
  template <class F>
  static void RunHook(ComponentList& list, F&& f);
  template <class F>
  void ForEachEnabledComponent(F&& f);

  Time _time;
  Screen _screen;
  Application _application;
  DebugLog _log;
  Random _random;
  SceneManager _scenes;
  RoutineScheduler _routines;
  // Declared before the objects, so it outlives them.
  mutable ComponentCasts _casts;

  std::vector<std::unique_ptr<SceneObject>> _objects;  // creation order
  std::unordered_map<uint64_t, SceneObject*> _byId;
  // Objects by the name they were made with (names never change), each list in creation order.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, std::vector<SceneObject*>, NameHash, std::equal_to<>> _byName;
  std::unordered_map<uint64_t, Component*> _componentsById;
  uint64_t _nextInstanceId = 1;
  uint64_t _componentsFreed = 0;
  int _buildDepth = 0;
  uint64_t _hierarchyVersion = 1;
  uint64_t _poseClock = 0;
  // Grows whenever an object or a component is made or freed: the type lists hold
  // no pointer past it.
  uint64_t _membershipVersion = 1;
  mutable std::unordered_map<TypeKey, TypeList, TypeKeyHash> _typeLists;
  std::vector<SceneObject*> _pendingDestroy;
  std::vector<Component*> _pendingComponentDestroy;

  // The frame loop's lists: components still to wake, to start, and the started
  // ones that override each per-frame hook.
  std::vector<Component*> _pendingAwake;
  std::vector<Component*> _toStart;
  ComponentList _fixedUpdates;
  ComponentList _updates;
  ComponentList _lateUpdates;

  std::unordered_map<TypeKey, WorldSystem*, TypeKeyHash> _systemsByType;
  std::vector<std::unique_ptr<WorldSystem>> _ownedSystems;  // creation order, destroyed in reverse
  std::vector<WorldSystem*> _systems;                        // sorted by order()
  bool _needsCompact = false;
};

}  // namespace engine
