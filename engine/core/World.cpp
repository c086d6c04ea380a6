/*
 * Owns scene objects and systems and drives them frame by frame. New components collect in
 * _pendingAwake, are woken by Wake, wait in _toStart and, once RunStarts has called Start, join
 * the lists of the per-frame hooks they use. Destroy only marks and queues; ProcessDestroys later
 * runs the closing hooks and takes the raw pointers out of the indexes before CompactObjects frees
 * the objects. While _buildDepth is above zero, waking is held back so a build can finish setting
 * values. FrameUpdate must run before FrameEnd.
 */
#include "engine/core/World.h"

#include <cmath>
#include <string>

namespace engine {

namespace {
constexpr int kSurvivingHandle = SceneManager::kSurvivingHandle;
}

World::World(uint64_t seed) : _random(seed), _scenes(*this), _routines(_time, _log) {}

World::~World() {
  // Routines go first so no frame outlives the components it points at.
  _routines.Clear();
  // The containers of raw pointers are emptied before _objects frees what they point at. Systems
  // are released after the objects, the last added first.
  _componentsById.clear();
  _pendingAwake.clear();
  _toStart.clear();
  _fixedUpdates.Clear();
  _updates.Clear();
  _lateUpdates.Clear();
  _objects.clear();
  _byId.clear();
  _byName.clear();
  _systems.clear();
  _systemsByType.clear();
  while (!_ownedSystems.empty()) _ownedSystems.pop_back();
}

// --- Objects -----------------------------------------------------------------

SceneObject& World::CreateObject(std::string name, Transform* parent) {
  auto owned = std::make_unique<SceneObject>(*this, std::move(name), _nextInstanceId++);
  SceneObject& obj = *owned;
  // The active scene is only the default; a parent's scene replaces it below.
  obj._sceneHandle = _scenes.activeHandle();
  _objects.push_back(std::move(owned));
  ++_membershipVersion;
  _byId[obj._instanceId] = &obj;
  _byName[obj.name].push_back(&obj);
  // The link is made directly rather than through SetParent, so no world pose is kept: the local
  // pose stays as constructed and is now read relative to the parent.
  if (parent) {
    obj._transform._parent = parent;
    parent->_children.push_back(&obj._transform);
    obj._sceneHandle = parent->sceneObject()._sceneHandle;
    obj._activeInHierarchy = parent->sceneObject()._activeInHierarchy;
  }
  return obj;
}

SceneObject& World::Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent) {
  SceneObject& root = CreateObject(t.name(), parent);
  // The pose is given in world space, so it is set after CreateObject has linked the parent, and
  // before Build so that the template's code sees it.
  root.transform().SetPosition(position);
  root.transform().SetRotation(rotation);
  ++_buildDepth;
  t.Build(root);
  --_buildDepth;
  // Only the outermost build flushes. A template instantiated inside another build leaves its
  // components in _pendingAwake, to be woken by the outer flush or by the next FlushPending.
  if (_buildDepth == 0) FlushSubtree(root);
  return root;
}

SceneObject& World::Instantiate(const Template& t, Transform* parent) {
  SceneObject& root = CreateObject(t.name(), parent);
  ++_buildDepth;
  t.Build(root);
  --_buildDepth;
  if (_buildDepth == 0) FlushSubtree(root);
  return root;
}

template <class F>
void World::ForEachInTree(SceneObject& root, F&& f) {
  f(root);
  // Children may change while f runs; walk a copy.
  const std::vector<Transform*> children = root._transform._children;
  for (Transform* c : children) ForEachInTree(c->sceneObject(), f);
}

void World::Destroy(SceneObject& object) {
  // Only the root is marked: a child moved out of the tree before the end of the
  // frame must not go with it. isDestroying() looks at the ancestors.
  if (object._destroying) return;
  // The object keeps its place in the tree and its indexes until ProcessDestroys, so pointers to
  // it stay usable for the rest of the frame.
  object._destroying = true;
  _pendingDestroy.push_back(&object);
}

void World::Destroy(Component& component) {
  if (component._removed) return;
  // Setting the flag at once stops further Update hooks in this frame, while OnDisable and
  // OnDestroy wait for ProcessDestroys. It also keeps the component from being queued twice.
  component._removed = true;
  _pendingComponentDestroy.push_back(&component);
}

void World::SetSceneHandle(SceneObject& root, int handle) {
  ForEachInTree(root, [handle](SceneObject& o) { o._sceneHandle = handle; });
}

void World::DontDestroyOnLoad(SceneObject& object) {
  if (object._transform._parent) {
    _log.LogWarning("DontDestroyOnLoad only works for root objects: '" + object.name + "'");
    return;
  }
  SetSceneHandle(object, kSurvivingHandle);
}

// Judged by the root's handle, since children live and die with their tree.
bool World::SurvivesLoads(const SceneObject& object) const {
  const Transform* t = &object._transform;
  while (t->_parent) t = t->_parent;
  return t->sceneObject()._sceneHandle == kSurvivingHandle;
}

SceneObject* World::FindObjectById(uint64_t instanceId) const {
  auto it = _byId.find(instanceId);
  return it == _byId.end() ? nullptr : it->second;
}

Component* World::FindComponentById(uint64_t instanceId) const {
  auto it = _componentsById.find(instanceId);
  return it == _componentsById.end() ? nullptr : it->second;
}

SceneObject* World::Find(std::string_view name) const {
  const auto named = _byName.find(name);
  if (named == _byName.end()) return nullptr;
  // An object that is not findable does not hide a later one of the same name.
  for (SceneObject* o : named->second)
    if (Findable(*o, false)) return o;
  return nullptr;
}

std::vector<SceneObject*> World::FindAll(std::string_view name) const {
  std::vector<SceneObject*> out;
  if (const auto named = _byName.find(name); named != _byName.end())
    for (SceneObject* o : named->second)
      if (Findable(*o, false)) out.push_back(o);
  return out;
}

std::vector<SceneObject*> World::FindObjectsWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  for (const auto& o : _objects)
    if (o->tag == tag && Findable(*o, false)) out.push_back(o.get());
  return out;
}

// Top-level objects have no parent list, so their order is their order in _objects, counted within
// one scene. With roots A and D in one scene and root C of another scene between them, D has index
// 1. The scan is linear in the number of objects.
int World::RootSiblingIndex(const SceneObject& object) const {
  int index = 0;
  for (const auto& o : _objects) {
    if (o.get() == &object) return index;
    if (!o->_transform._parent && o->_sceneHandle == object._sceneHandle) ++index;
  }
  return index;
}

// --- Lifecycle -----------------------------------------------------------------

void World::Wake(SceneObject& o, WakeScope scope) {
  // Walks by index and reads the size anew each time, because Awake and OnEnable may add
  // components, which can reallocate the vector; added ones are reached in the same walk.
  for (size_t i = 0; i < o._components.size(); ++i) {
    Component* c = o._components[i].get();
    if (c->_removed || !o._activeInHierarchy) continue;
    if (!c->_awoken) {
      if (scope == WakeScope::AwokenOnly) continue;
      c->_awoken = true;
      c->Awake();
    }
    // Checked again after Awake, which may have disabled or removed the component or deactivated
    // its object.
    if (c->_enabled && !c->_onEnableCalled && !c->_removed && o._activeInHierarchy) {
      // Set before the hook runs, so toggling enabled inside OnEnable pairs up correctly with
      // OnDisable instead of calling OnEnable twice.
      c->_onEnableCalled = true;
      QueueStart(*c);
      c->OnEnable();
    }
  }
}

void World::DisableComponents(SceneObject& o) {
  for (size_t i = 0; i < o._components.size(); ++i) {
    Component* c = o._components[i].get();
    // Only a component whose OnEnable ran gets OnDisable, so the two calls stay in pairs.
    if (c->_onEnableCalled) {
      c->_onEnableCalled = false;
      c->OnDisable();
    }
    // Comes after OnDisable so that routines started there stop too. It also covers components
    // that are disabled but still have routines running.
    _routines.StopAll(*c);
  }
}

void World::FlushSubtree(SceneObject& root) {
  ForEachInTree(root, [this](SceneObject& o) {
    if (o._activeInHierarchy && !o.isDestroying()) Wake(o);
  });
}

// Empties a list in creation order while f may be adding to it. The list is swapped into a local
// copy first, so additions never disturb the vector being walked.
template <class F>
void World::Drain(std::vector<Component*>& list, F&& f) {
  if (list.empty()) return;
  std::vector<Component*> work;
  work.swap(list);
  auto earlier = [](const Component* a, const Component* b) { return KeyOf(*a) < KeyOf(*b); };
  std::sort(work.begin(), work.end(), earlier);
  for (size_t i = 0; i < work.size(); ++i) {
    Component& c = *work[i];
    f(c);
    if (list.empty()) continue;
    // Arrivals later in creation order are reached in this walk, as a walk over every object would.
    const ComponentList::Key here = KeyOf(c);
    // Splits the arrivals around the current key. While the component with key 5 is handled, an
    // arrival with key 8 is sorted into the rest of this walk, and one with key 3 stays in the
    // list for the next drain.
    auto later = std::partition(list.begin(), list.end(), [&](const Component* n) { return !(here < KeyOf(*n)); });
    for (auto it = later; it != list.end(); ++it)
      work.insert(std::upper_bound(work.begin() + static_cast<std::ptrdiff_t>(i) + 1, work.end(), *it, earlier), *it);
    list.erase(later, list.end());
  }
}

void World::FlushPending() {
  // A component on an inactive object wakes when the object is activated.
  Drain(_pendingAwake, [this](Component& c) {
    SceneObject& o = *c._object;
    // Wakes the whole object, not just this component, so its siblings wake in component order and
    // their own entries are then skipped by the _awoken test.
    if (!c._awoken && !c._removed && o._activeInHierarchy && !o.isDestroying()) Wake(o);
  });
}

void World::OnComponentAdded(Component& c) {
  // Awake waits for the end of the build, or for the next flush.
  c._instanceId = _nextInstanceId++;
  // Lets holders of an older version number notice that the set of components has changed.
  ++_membershipVersion;
  _componentsById[c._instanceId] = &c;
  _pendingAwake.push_back(&c);
}

void World::OnEnabledChanged(Component& c) {
  // Disabling a component this way leaves its routines running; deactivating its object stops
  // them, through DisableComponents.
  SceneObject& o = *c._object;
  // Components of a build in progress are not awake yet; their OnEnable comes with the build's flush.
  if (!c._awoken || c._removed || !o._activeInHierarchy) return;
  if (c._enabled && !c._onEnableCalled) {
    c._onEnableCalled = true;
    QueueStart(c);
    c.OnEnable();
  } else if (!c._enabled && c._onEnableCalled) {
    c._onEnableCalled = false;
    c.OnDisable();
  }
}

void World::OnActiveChanged(SceneObject& object) {
  const Transform* parent = object._transform._parent;
  const bool parentActive = parent ? parent->sceneObject()._activeInHierarchy : true;
  const bool now = object._activeSelf && parentActive;
  // Setting the object's own flag under an inactive parent changes nothing in effect, so no hook
  // runs.
  if (now == object._activeInHierarchy) return;

  // Flip the flags of every object whose state changes, then run the hooks, so a
  // hook sees the final state of the whole tree.
  std::vector<SceneObject*> changed;
  auto mark = [&](auto&& self, SceneObject& o, bool active) -> void {
    const bool value = active && o._activeSelf;
    // If this object's effective state is unchanged, nothing below it can change either, so the
    // whole branch is skipped.
    if (value == o._activeInHierarchy) return;
    o._activeInHierarchy = value;
    changed.push_back(&o);
    for (Transform* c : o._transform._children) self(self, c->sceneObject(), value);
  };
  mark(mark, object, parentActive);

  if (!now) {
    for (SceneObject* o : changed) DisableComponents(*o);
  } else {
    // During a build only components already awake are enabled here; the rest
    // wake with the build's flush, once their values are set.
    const WakeScope scope = _buildDepth == 0 ? WakeScope::All : WakeScope::AwokenOnly;
    for (SceneObject* o : changed) {
      // A hook run for an earlier object in the list may have switched this one off again or
      // destroyed it.
      if (!o->_activeInHierarchy || o->isDestroying()) continue;
      Wake(*o, scope);
      if (scope == WakeScope::AwokenOnly)
        for (const auto& c : o->_components)
          if (!c->_awoken) _pendingAwake.push_back(c.get());
    }
  }
}

void World::OnParentChanged(SceneObject& object) {
  ++_hierarchyVersion;
  const Transform* parent = object._transform._parent;
  // A tree belongs to its root's scene; an object unparented keeps the scene it was in.
  if (parent) SetSceneHandle(object, parent->sceneObject()._sceneHandle);
  // The new parent may be active where the old one was not, or the reverse, so the effective state
  // is worked out again. This follows the scene change so that hooks already see the new scene.
  OnActiveChanged(object);
}

void World::RunStarts() {
  Drain(_toStart, [this](Component& c) {
    // A component that fails these tests leaves the queue without starting; enabling it or its
    // object again goes through QueueStart once more.
    if (c._started || !c._awoken || c._removed || !c._enabled || !c._object->_activeInHierarchy) return;
    c._started = true;
    c.Start();
    // Joining the lists after Start means no per-frame hook can run before it. The component stays
    // listed while disabled, and RunHook passes over it.
    const ComponentList::Key key = KeyOf(c);
    if (c._hooks & kFixedUpdateHook) _fixedUpdates.Insert(&c, key);
    if (c._hooks & kUpdateHook) _updates.Insert(&c, key);
    if (c._hooks & kLateUpdateHook) _lateUpdates.Insert(&c, key);
  });
}

// Tests the state right before each call, so a component disabled or removed by an earlier hook in
// the same pass is skipped.
template <class F>
void World::RunHook(ComponentList& list, F&& f) {
  list.ForEach([&f](Component& c) {
    if (c._enabled && !c._removed && c._object->_activeInHierarchy) f(c);
  });
}

void World::ForgetComponent(Component& c) {
  _componentsById.erase(c._instanceId);
  ++_componentsFreed;
  // Drops the raw pointers from both queues, which would otherwise be followed after the component
  // is freed.
  std::erase(_pendingAwake, &c);
  std::erase(_toStart, &c);
  // Only RunStarts inserts into the hook lists, so a component that never started is in none of
  // them.
  if (!c._started) return;
  const ComponentList::Key key = KeyOf(c);
  if (c._hooks & kFixedUpdateHook) _fixedUpdates.Remove(&c, key);
  if (c._hooks & kUpdateHook) _updates.Remove(&c, key);
  if (c._hooks & kLateUpdateHook) _lateUpdates.Remove(&c, key);
}

// --- Destruction ---------------------------------------------------------------

void World::DestroyNow(SceneObject& root) {
  // The tree is copied to a flat list first, parents before children, so hooks that move objects
  // about do not alter which ones are destroyed.
  std::vector<SceneObject*> tree;
  ForEachInTree(root, [&](SceneObject& o) {
    o._destroying = true;
    tree.push_back(&o);
  });
  // Every component in the tree gets OnDisable before any gets OnDestroy, so the first hook still
  // finds the whole tree undestroyed.
  for (SceneObject* o : tree) DisableComponents(*o);
  for (SceneObject* o : tree) {
    for (WorldSystem* s : SystemsSnapshot()) s->OnObjectDestroyed(*o);
    for (size_t i = 0; i < o->_components.size(); ++i) {
      Component* c = o->_components[i].get();
      if (c->_awoken) c->OnDestroy();
      _routines.StopAll(*c);  // OnDestroy may have started one
    }
  }
  // Unlinked only after the hooks, which can therefore still reach the parent and the children.
  root._transform.DetachFromParent();
  for (SceneObject* o : tree) {
    o->_transform._children.clear();
    o->_transform._parent = nullptr;
    // Leaving _byId is what marks the object as gone: ProcessDestroys and UnloadScenes test for
    // it, and CompactObjects frees by it.
    _byId.erase(o->_instanceId);
    if (auto named = _byName.find(o->name); named != _byName.end()) {
      std::erase(named->second, o);
      if (named->second.empty()) _byName.erase(named);
    }
    for (const auto& c : o->_components) ForgetComponent(*c);
  }
  // Memory is kept until CompactObjects, so lists of raw pointers gathered earlier can still be
  // checked against _byId.
  _needsCompact = true;
}

void World::CompactObjects() {
  if (!_needsCompact) return;
  _needsCompact = false;
  // Objects that left the id map are gone; freeing them frees their components.
  std::erase_if(_objects, [&](const std::unique_ptr<SceneObject>& p) { return !_byId.count(p->_instanceId); });
  ++_membershipVersion;
}

void World::RemoveComponentNow(Component& c) {
  SceneObject& o = *c._object;
  if (c._onEnableCalled) {
    c._onEnableCalled = false;
    c.OnDisable();
  }
  _routines.StopAll(c);
  for (WorldSystem* s : SystemsSnapshot()) s->OnComponentDestroyed(c);
  if (c._awoken) c.OnDestroy();
  _routines.StopAll(c);
  // Must come before the erase below, which frees the component; ForgetComponent still reads its
  // id, key and hook flags.
  ForgetComponent(c);
  std::erase_if(o._components, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
  ++_membershipVersion;
}

void World::ProcessDestroys() {
  // Closing hooks may destroy more things, so it loops until both queues are empty; that work is
  // finished in this same call.
  while (!_pendingDestroy.empty() || !_pendingComponentDestroy.empty()) {
    std::vector<Component*> components;
    components.swap(_pendingComponentDestroy);
    // Components go first, since their objects still exist. One whose object is itself being
    // destroyed is left to DestroyNow, so OnDestroy does not run twice.
    for (Component* c : components)
      if (_byId.count(c->_object->_instanceId) && !c->_object->isDestroying()) RemoveComponentNow(*c);
    std::vector<SceneObject*> objects;
    objects.swap(_pendingDestroy);
    for (SceneObject* o : objects)
      if (_byId.count(o->_instanceId)) DestroyNow(*o);
  }
  CompactObjects();
}

// --- Scenes --------------------------------------------------------------------

void World::UnloadScenes() {
  ProcessDestroys();
  // Destruction made pending earlier is settled first, so the roots gathered here are live ones.
  // The id test below covers a root that a hook has moved under another root and that went with
  // it.
  std::vector<SceneObject*> roots;
  for (const auto& o : _objects)
    if (!o->_transform._parent && o->_sceneHandle != kSurvivingHandle) roots.push_back(o.get());
  for (SceneObject* r : roots)
    if (_byId.count(r->_instanceId)) DestroyNow(*r);
  ProcessDestroys();
  CompactObjects();
}

void World::BuildScene(const SceneDefinition& scene) {
  // Objects are appended, so everything from this index on came from the build. The size is read
  // again on each pass, which also wakes objects that an Awake creates.
  const size_t firstNew = _objects.size();
  ++_buildDepth;
  if (scene.build) scene.build(*this);
  --_buildDepth;
  for (size_t i = firstNew; i < _objects.size(); ++i) {
    SceneObject& o = *_objects[i];
    if (o._activeInHierarchy && !o.isDestroying()) Wake(o);
  }
}

// --- Systems -------------------------------------------------------------------

void World::AddSystem(TypeKey key, std::unique_ptr<WorldSystem> system) {
  WorldSystem* raw = system.get();
  _ownedSystems.push_back(std::move(system));
  _systemsByType[key] = raw;
  _systems.push_back(raw);
  // A stable sort keeps systems of equal order in the sequence they were added.
  std::stable_sort(_systems.begin(), _systems.end(),
                   [](const WorldSystem* a, const WorldSystem* b) { return a->order() < b->order(); });
}

// --- Frame ---------------------------------------------------------------------

void World::Frame(float dt) {
  FrameUpdate(dt);
  FrameEnd();
}

void World::FrameUpdate(float dt) {
  // Written as a negated comparison so that NaN is caught too; the finite test then rejects
  // infinity.
  if (!(dt >= 0.0f) || !std::isfinite(dt)) {
    _log.LogWarning("Frame time " + std::to_string(dt) + " is not a finite number of seconds of 0 or more; using 0");
    dt = 0.0f;
  }
  _time._unscaledDeltaTime = dt;
  // Game time follows the time scale while _realtime advances by the raw frame time, so real time
  // goes on when the scale is 0.
  _time._deltaTime = dt * _time.effectiveTimeScale();
  _time._time += _time._deltaTime;
  _time._realtime += dt;
  ++_time._frameCount;
  _routines.BeginFrame();

  for (WorldSystem* s : SystemsSnapshot()) s->OnFrameStart();

  // 1. Loads, pending Awake/OnEnable, Start.
  _scenes.FinishDueLoad();
  FlushPending();
  RunStarts();

  // 2. Fixed steps.
  _time._fixedAccumulator += std::min(static_cast<double>(_time._deltaTime), Time::kMaxFixedTimePerFrame);
  const double fixed = _time._fixedDeltaTime;
  // With a step of 0.02 and 0.05 accumulated, two steps run and 0.01 carries over to the next
  // frame. The small tolerance lets a sum that rounding left just short of a step still count as
  // one.
  while (_time._fixedAccumulator + 1e-9 >= fixed) {
    _time._fixedAccumulator -= fixed;
    ++_time._fixedStepCount;
    _time._inFixedStep = true;
    RunHook(_fixedUpdates, [](Component& c) { c.FixedUpdate(); });
    _routines.ResumeFixedStep();
    for (WorldSystem* s : SystemsSnapshot()) s->OnFixedStep();
    _time._inFixedStep = false;
  }
  // The tolerance can leave a tiny negative remainder, which is reset here.
  if (_time._fixedAccumulator < 0.0) _time._fixedAccumulator = 0.0;

  // 3. Pointer events, clicks, service callbacks.
  for (WorldSystem* s : SystemsSnapshot()) s->OnInput();
  // 4. Update.
  RunHook(_updates, [](Component& c) { c.Update(); });
  // 5. Routines of the update phase.
  _routines.ResumeUpdate();
  // 6. Tweens; routines awaiting a tween that just ended go on in this frame.
  for (WorldSystem* s : SystemsSnapshot()) s->OnAfterRoutines();
  _routines.ResumeSignalled();
  // 7. LateUpdate.
  RunHook(_lateUpdates, [](Component& c) { c.LateUpdate(); });
}

void World::FrameEnd() {
  // 9. End-of-frame routines.
  _routines.ResumeEndOfFrame();
  for (WorldSystem* s : SystemsSnapshot()) s->OnFrameEnd();
  // 10. Deferred destructions.
  ProcessDestroys();
}

// --- Application events ----------------------------------------------------------

// Application events reach every active and enabled component, started or not:
// one added this frame must still save on quit.
template <class F>
void World::ForEachEnabledComponent(F&& f) {
  // Walks by index because a handler may create objects or add components, which can reallocate
  // either vector.
  for (size_t i = 0; i < _objects.size(); ++i) {
    SceneObject& o = *_objects[i];
    for (size_t j = 0; j < o._components.size(); ++j) {
      Component* c = o._components[j].get();
      if (c->_onEnableCalled && c->_enabled && !c->_removed && o._activeInHierarchy) f(*c);
    }
  }
}

void World::SendApplicationFocus(bool hasFocus) {
  ForEachEnabledComponent([hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
  for (WorldSystem* system : SystemsSnapshot()) system->OnApplicationFocus(hasFocus);
}

void World::SendApplicationPause(bool paused) {
  ForEachEnabledComponent([paused](Component& c) { c.OnApplicationPause(paused); });
  for (WorldSystem* system : SystemsSnapshot()) system->OnApplicationPause(paused);
}

void World::SendApplicationQuit() {
  ForEachEnabledComponent([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
