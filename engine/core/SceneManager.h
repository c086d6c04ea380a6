#pragma once
// The scene build list and asynchronous loading. A load replaces every loaded
// scene, keeping the objects marked to survive loads, and finishes at the start
// of a later frame.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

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
  // Runs once the new scene's objects have had Awake and OnEnable (at once if already done).
  void OnCompleted(std::function<void()> callback);

 private:
  friend class World;
  friend class SceneManager;
  int32_t _sceneIndex = -1;
  int _framesLeft = 1;
  float _progress = 0.0f;
  bool _done = false;
  std::vector<std::function<void()>> _callbacks;
};

class SceneManager {
 public:
  void SetBuildList(std::vector<SceneDefinition> scenes) { _buildList = std::move(scenes); }
  const std::vector<SceneDefinition>& buildList() const { return _buildList; }
  int32_t sceneCountInBuildSettings() const { return static_cast<int32_t>(_buildList.size()); }

  // Queues a load of the scene at index; nothing when the index is outside the list.
  std::shared_ptr<SceneLoad> LoadSceneAsync(int32_t index);
  int32_t activeSceneIndex() const { return _activeIndex; }
  std::string activeSceneName() const;
  bool isLoading() const { return !_queue.empty(); }
  // How many frames a load takes; at least one.
  void SetLoadFrames(int frames) { _loadFrames = frames < 1 ? 1 : frames; }

 private:
  friend class World;
  std::vector<SceneDefinition> _buildList;
  std::vector<std::shared_ptr<SceneLoad>> _queue;
  int32_t _activeIndex = -1;
  int _activeHandle = 1;  // the handle of the scene new objects go to
  int _loadFrames = 1;
};

}  // namespace engine
