#pragma once
// The scene build list and asynchronous loading. A load replaces every loaded
// scene, keeping the objects marked to survive loads, and finishes at the start
// of a later frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class World;

struct SceneDefinition {
  std::string name;
  std::function<void(World&)> build;
};

// Progress of one asynchronous load.
class SceneLoad {
 public:
  int32_t sceneIndex() const { return _sceneIndex; }
  float progress() const { return _progress; }
  bool isDone() const { return _done; }
  // Runs once the new scene's objects have had Awake and OnEnable (at once if
  // already done), unless owner has been destroyed by then: a scene component
  // that starts a load is usually gone when it finishes.
  void OnCompleted(const Component& owner, std::function<void()> callback);

 private:
  friend class SceneManager;
  struct Callback {
    uint64_t ownerId;
    std::function<void()> run;
  };
  int32_t _sceneIndex = -1;
  SceneDefinition _definition;  // taken when the load was asked for
  int _framesLeft = 1;
  float _progress = 0.0f;
  bool _done = false;
  std::vector<Callback> _callbacks;
};

class SceneManager {
 public:
  explicit SceneManager(World& world) : _world(world) {}
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // Loads already asked for build the scenes they were asked for.
  void SetBuildList(std::vector<SceneDefinition> scenes) { _buildList = std::move(scenes); }
  const std::vector<SceneDefinition>& buildList() const { return _buildList; }
  int32_t sceneCountInBuildSettings() const { return static_cast<int32_t>(_buildList.size()); }

  // Queues a load of the scene at index; nothing when the index is outside the list.
  std::shared_ptr<SceneLoad> LoadSceneAsync(int32_t index);
  int32_t activeSceneIndex() const { return _activeIndex; }
  const std::string& activeSceneName() const { return _activeName; }
  bool isLoading() const { return !_queue.empty(); }
  // How many frames a load takes; at least one.
  void SetLoadFrames(int frames) { _loadFrames = frames < 1 ? 1 : frames; }

  // The handle of the scene that new objects go to, and the one of objects that survive loads.
  int activeHandle() const { return _activeHandle; }
  static constexpr int kSurvivingHandle = -1;

  // Called by the World at the start of each frame: counts down the first queued
  // load and, when it is due, replaces the loaded scenes and runs its callbacks.
  void FinishDueLoad();

 private:
  World& _world;
  std::vector<SceneDefinition> _buildList;
  std::vector<std::shared_ptr<SceneLoad>> _queue;
  int32_t _activeIndex = -1;
  std::string _activeName;
  int _activeHandle = 1;  // 0 is no scene at all
  int _loadFrames = 1;
};

}  // namespace engine
