#pragma once
// Opens a set of upgrade buttons when a press lands on certain objects of the
// scene: layer 6 opens the storage button, layer 7 the other storage button, layer
// 8 the stand's five buttons; the close button and a backdrop come with each set.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {
class Camera;
class Image;
class SceneObject;
}  // namespace engine

namespace game {

class UpgradeButtonOpener : public engine::Component {
 public:
  engine::SceneObject* lemonStorageButton = nullptr;
  engine::SceneObject* lemonadeStorageButton = nullptr;
  engine::SceneObject* lemonadePriceButton = nullptr;
  engine::SceneObject* squeezerSpeedButton = nullptr;
  engine::SceneObject* standWorkerButton = nullptr;
  engine::SceneObject* standLevelButton = nullptr;
  engine::SceneObject* prestigeButton = nullptr;
  engine::SceneObject* closeButton = nullptr;
  engine::Image* backgroundImage = nullptr;

  static constexpr float kRayLength = 1000.0f;
  static constexpr int32_t kLemonStorageLayer = 6;
  static constexpr int32_t kLemonadeStorageLayer = 7;
  static constexpr int32_t kStandLayer = 8;

  void Start() override;
  void Update() override;
  // Bound to the close button: hides every button and the backdrop.
  void CloseAllButtons();

 private:
  bool Hits(engine::Vector2 screenPoint, int32_t layer) const;
  void ShowCloseAndBackground();

  engine::Camera* _mainCamera = nullptr;
};

}  // namespace game
