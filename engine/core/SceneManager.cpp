#include "engine/core/SceneManager.h"

namespace engine {

void SceneLoad::OnCompleted(std::function<void()> callback) {
  if (!callback) return;
  if (_done) {
    callback();
    return;
  }
  _callbacks.push_back(std::move(callback));
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(int32_t index) {
  if (index < 0 || index >= sceneCountInBuildSettings()) return nullptr;
  auto load = std::make_shared<SceneLoad>();
  load->_sceneIndex = index;
  load->_framesLeft = _loadFrames;
  _queue.push_back(load);
  return load;
}

std::string SceneManager::activeSceneName() const {
  if (_activeIndex < 0 || _activeIndex >= sceneCountInBuildSettings()) return {};
  return _buildList[static_cast<size_t>(_activeIndex)].name;
}

}  // namespace engine
