#pragma once
// Decides which virtual camera is live: every camera of the list has priority 10
// and the live one 11. Index 0 is the outdoor camera, 1 the store camera (also the
// one the level-end revolution shows), 2 to 4 the tutorial's views.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class CameraBrain;
class VirtualCamera;
}  // namespace engine

namespace game {

class VirtualCameraHandler : public engine::Component {
 public:
  static constexpr int32_t kIdlePriority = 10;
  static constexpr int32_t kLivePriority = 11;

  engine::CameraBrain* brain = nullptr;
  engine::VirtualCamera* initialCamera = nullptr;
  std::vector<engine::VirtualCamera*> virtualCameras;
  float getInsideBlendTime = 1.0f;
  float getOutsideBlendTime = 1.0f;
  // Scrolls the store view; enabled once the blend inside has ended.
  engine::Component* storeCamera = nullptr;

  void Start() override;

  // Makes camera `index` live and returns the default blend time. An index outside
  // the list changes nothing.
  float ChangeCameraTo(int32_t index);
  void SwitchToCamera(engine::VirtualCamera* camera);
  float GetBlendTime() const;
  void GetInside();
  void GetOutside();

  int32_t currentIndex() const { return _currentIndex; }

 private:
  void MakeLive(engine::VirtualCamera* camera);
  engine::Routine EnableStoreCameraAfterBlend();
  int32_t _currentIndex = 1;
};

}  // namespace game
