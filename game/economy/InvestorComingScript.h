#pragma once
// The investor on the island: every coolDown seconds it (re)appears under a pulsing
// shine with an offer that grows with the player's play time; walking into it opens
// the pop-up and holds the player there until the offer is taken or declined.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace game {

class InvestAmountScript;

class InvestorComingScript : public engine::Component {
 public:
  int32_t coolDown = 60;
  engine::SceneObject* investorPopUp = nullptr;
  engine::SceneObject* investorVisuals = nullptr;
  engine::SceneObject* shineBox = nullptr;
  float tweenDuration = 0.5f;
  bool investorPresent = false;
  engine::RoutineHandle coolDownRoutine;
  int32_t investedAmount = 0;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void TimeToInvest(bool timeToInvest);
  void StartTimerAgain();
  int32_t GetInvestedMoney() const { return investedAmount; }

  // Times the player has met the investor in this scene (for reports).
  int32_t visits() const { return _visits; }

 private:
  engine::Routine CoolDown();
  engine::Routine Shine();

  InvestAmountScript* _investAmountScript = nullptr;
  int32_t _visits = 0;
};

}  // namespace game
