#pragma once
// One juice tank of the store: the juice level that fruit raises and cups drain,
// the model that shows it (swapped for a bigger one by an upgrade), the stations
// where cups are filled, the cup pool, and the crate that can lock the tank.
//
// Two levels are kept: the visible one flows in and out over several frames, while
// the committed one changes at once, so workers never promise juice twice.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/AvailableBeverages.h"

namespace engine {
class ParticleEffect;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class BeveragePooler;
class Station;
class Tank;

class TankManagement : public engine::Component {
 public:
  float readyToMakeJuice = 0.0f;          // visible level, in cups
  int32_t effectiveReadyToMakeJuice = 0;  // committed level, in cups
  float maxJuice = 0.0f;
  std::array<Tank*, 2> tanks{};  // [0] the basic model, [1] the upgraded one
  int32_t tankUpgradeStage = 0;
  std::vector<engine::SceneObject*> tankPieces;
  int32_t fruitToJuiceRatio = 1;
  engine::SceneObject* crate = nullptr;  // may be absent
  engine::SceneObject* emptyIndicator = nullptr;
  engine::ParticleEffect* poof = nullptr;
  float animationFastSpeed = 1.0f;
  bool isTankempty = true;
  AvailableBeverages tankType = AvailableBeverages::Lemonade;
  Tank* currentTank = nullptr;
  float ratio = 0.0f;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

  // Adds fruitCount fruit's worth of juice, flowing in over loadTime seconds.
  void LoadTank(int32_t fruitCount, float loadTime);
  // Room for one more fruit's worth and nothing flowing in.
  bool CheckIsItAvailableToFulfill() const;
  Station* GetPreparePlace() const;
  // Drains one cup over prepareTime at the station and hands out a cup object on the
  // carry point (nullptr when the pool is out of cups).
  engine::SceneObject* TakeJuiceFromTank(float prepareTime, engine::Transform& carryPoint, Station* targetStation);
  void ReturnToBeveragePooler(engine::SceneObject* cup);
  // A worker claims one cup of the committed juice as it heads for a station, and
  // gives the claim back when it is stopped before the juice is drawn.
  void ReserveCup() { --effectiveReadyToMakeJuice; }
  void ReleaseCup() { ++effectiveReadyToMakeJuice; }
  // Fills the tank to a number of cups at once, seen and committed alike.
  void FillTo(int32_t cups) {
    readyToMakeJuice = static_cast<float>(cups);
    effectiveReadyToMakeJuice = cups;
  }
  void SetTankStage(int32_t stage);

  void TurnToCrate();
  void TurnToCrateWithoutJumping();
  void OpenTank();
  // False while the crate object still stands, even once the tank inside is open.
  bool IsTankOpen() const;
  void JumpCrate();
  // The crate can be tapped only while the player is inside the store; a tank not yet
  // shown keeps the setting for when its crate appears.
  void TankCollider(bool isInside);

  void UpdateTankEmptiness();

  bool isLoading() const { return _loading; }
  bool isCrated() const { return _crated; }
  // Cups of juice made here since the scene started (for reports; nothing reads it in play).
  int64_t juiceMade() const { return _juiceMade; }

 private:
  engine::Routine LoadRoutine(float juice, float loadTime);
  engine::Routine TakeRoutine(float prepareTime, Station* targetStation);
  // The crate while its object lives (it destroys itself once opened).
  engine::SceneObject* LiveCrate() const;
  // Remembers which object the crate is, so that LiveCrate sees when it is gone.
  void HoldCrate();
  void PlayCrateJump();
  // Once no load or take flows any more, the level is a whole number of cups: drop
  // the rounding that frame times left in the shares.
  void EndFlow();

  bool _loading = false;
  bool _crated = false;
  int32_t _flows = 0;  // loads and takes running
  uint64_t _crateId = 0;
  int64_t _juiceMade = 0;
  BeveragePooler* _beveragePooler = nullptr;
};

}  // namespace game
