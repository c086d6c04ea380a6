/*
 * Queues scene loads and completes them one at a time in request order. LoadSceneAsync hands back
 * a shared SceneLoad to watch, and each FinishDueLoad call counts down only the front one,
 * swapping scenes and running its callbacks when due.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/World.h"

namespace engine {

void SceneLoad::OnCompleted(const Component& owner, std::function<void()> callback) {
  if (!callback) return;
  if (_done) {
    callback();
    return;
  }
  _callbacks.push_back({owner.instanceId(), std::move(callback)});
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(int32_t index) {
  if (index < 0 || index >= sceneCountInBuildSettings()) return nullptr;
  auto load = std::make_shared<SceneLoad>();
  load->_sceneIndex = index;
  load->_definition = _buildList[static_cast<size_t>(index)];
  load->_framesLeft = _loadFrames;
  _queue.push_back(load);
  return load;
}

void SceneManager::FinishDueLoad() {
  if (_queue.empty()) return;
  std::shared_ptr<SceneLoad> load = _queue.front();
  if (--load->_framesLeft > 0) {
    // With 3 load frames, progress reads 0.3, then 0.6, and the third call completes the load.
    load->_progress = 0.9f * (1.0f - static_cast<float>(load->_framesLeft) / static_cast<float>(_loadFrames));
    return;
  }
  _queue.erase(_queue.begin());

  _world.UnloadScenes();
  _activeIndex = load->_sceneIndex;
  _activeName = load->_definition.name;
  ++_activeHandle;
  _world.BuildScene(load->_definition);

  load->_progress = 1.0f;
  // Set before the callbacks run, so an OnCompleted made inside one fires at once instead of
  // joining a list already emptied.
  load->_done = true;
  std::vector<SceneLoad::Callback> callbacks;
  callbacks.swap(load->_callbacks);
  // Each owner is looked up just before its call: an earlier callback may destroy it.
  for (auto& cb : callbacks) {
    const Component* owner = _world.FindComponentById(cb.ownerId);
    if (owner && !owner->isBeingDestroyed()) cb.run();
  }
}

}  // namespace engine
