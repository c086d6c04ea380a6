#pragma once
// The investor's offer on screen: it pops up over a dimmed backdrop with the sum,
// pays it when the player has watched a rewarded video, or lets the player decline.
// Either way the investor leaves and comes back after its interval.

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace game {

class InvestorComingScript;
class JoystickPlayerMovementController;

class InvestorPopUpScript : public engine::Component {
 public:
  float zeroToPointOneDuration = 0.2f;
  float pointOneToOneDuration = 0.1f;
  engine::Label* rewardLabel = nullptr;
  engine::Image* background = nullptr;
  float fadeDurationForBackground = 0.25f;
  engine::Color firstColorForBackground{0.0f, 0.0f, 0.0f, 0.0f};
  engine::Color finalColorForBackground{0.0f, 0.0f, 0.0f, 0.6f};
  int32_t rewardAmount = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void SureButtonPressed();
  void CancelButtonPressed();

 private:
  // The offer is paid: from the ad layer, which may report after the scene changed.
  void Accepted();
  void Leave();

  InvestorComingScript* _investorComingScript = nullptr;
  JoystickPlayerMovementController* _joystickPlayerMovementController = nullptr;
};

}  // namespace game
