/*
 * Runs a tank's juice through two levels: LoadTank raises the committed one at once and starts a
 * routine that raises the visible one over time, while TakeJuiceFromTank drains only the visible
 * one, the committed cup being claimed through ReserveCup. Update passes the visible level to the
 * current model and the empty indicator, and derives isTankempty from the committed level. Loads
 * and takes may overlap, so a shared flow count tells when the visible level can be rounded. The
 * crate half hides the tank's pieces and withholds its stations until OpenTank.
 */
#include "game/store/TankManagement.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/routines/Waits.h"
#include "engine/view/ParticleEffect.h"
#include "engine/view/SimpleAnimation.h"
#include "game/store/BeveragePooler.h"
#include "game/store/Station.h"
#include "game/store/Tank.h"
#include "game/core/EventManager.h"

namespace game {

namespace {
// Below this the tank shows as empty, above it as filled; at it nothing changes.
constexpr float kEmptyThreshold = 0.1f;
// Far above what float shares leave over a flow, far below a visible part of a cup.
constexpr float kSettleTolerance = 1e-3f;
}  // namespace

void TankManagement::Awake() {
  _beveragePooler = GetComponent<BeveragePooler>();
  // A model that SetTankStage chose before this tank woke up is kept.
  if (!currentTank) currentTank = tanks[0];
  HoldCrate();
}

void TankManagement::HoldCrate() {
  // Until the crate is opened it is a child of the tank, so it still stands while the
  // tank has never been shown.
  if (crate && _crateId == 0) _crateId = crate->instanceId();
}

void TankManagement::Update() { UpdateTankEmptiness(); }

void TankManagement::OnDisable() {
  // Hiding the tank ends its routines mid-flow; a load cut short must not block later loads.
  _loading = false;
  // Routines cut short never reach EndFlow; a leftover count would stop the level from being
  // rounded again.
  _flows = 0;
}

// Rounds only after the last flow ends, because until then a fraction is juice still on its way. A
// level of 2.9997 becomes 3, while 2.5 lies outside the tolerance and stays.
void TankManagement::EndFlow() {
  if (--_flows > 0) return;
  _flows = 0;
  const float whole = std::round(readyToMakeJuice);
  if (std::fabs(readyToMakeJuice - whole) < kSettleTolerance) readyToMakeJuice = whole;
}

void TankManagement::UpdateTankEmptiness() {
  ratio = maxJuice != 0.0f ? readyToMakeJuice / maxJuice : 0.0f;
  if (currentTank) currentTank->SetTankEmptiness(ratio);
  if (emptyIndicator) {
    // The indicator's own active state remembers which side the level was on, so the animation and
    // the TankRanDry fact are triggered on the crossing and not every frame.
    if (readyToMakeJuice < kEmptyThreshold && !emptyIndicator->activeSelf()) {
      emptyIndicator->SetActive(true);
      if (currentTank) currentTank->StopAnimation();
      world().system<EventManager>().OnFact(GameFact::TankRanDry);
    } else if (readyToMakeJuice > kEmptyThreshold && emptyIndicator->activeSelf()) {
      emptyIndicator->SetActive(false);
      if (currentTank) currentTank->StartAnimation();
    }
  }
  // Uses the committed level: a tank whose last cup is claimed counts as empty while juice still
  // shows, and a fresh load counts before it is visible.
  isTankempty = effectiveReadyToMakeJuice <= 0;
}

void TankManagement::LoadTank(int32_t fruitCount, float loadTime) {
  const int32_t juice = fruitCount * fruitToJuiceRatio;
  effectiveReadyToMakeJuice += juice;
  _juiceMade += juice;
  StartRoutine(LoadRoutine(static_cast<float>(juice), loadTime));
  if (currentTank) currentTank->StartAnimation();
  world().system<EventManager>().JuiceMade.Raise();
}

engine::Routine TankManagement::LoadRoutine(float juice, float loadTime) {
  _loading = true;
  ++_flows;
  float elapsed = 0.0f;
  float added = 0.0f;
  while (elapsed < loadTime) {
    const float frameTime = world().time().deltaTime();
    // Each frame adds its share of the load: 6 cups over 2 seconds add 0.3 in a frame of 0.1
    // seconds.
    const float step = frameTime * juice / loadTime;
    readyToMakeJuice += step;
    added += step;
    elapsed += frameTime;
    co_await engine::EndOfFrame();
  }
  _loading = false;
  // Corrects the last frame's overshoot: if those 6 cups end at 2.05 seconds, 6.15 were added and
  // 0.15 comes off again. With a loadTime of 0 the loop is skipped and the whole load arrives
  // here.
  readyToMakeJuice += juice - added;
  EndFlow();
}

bool TankManagement::CheckIsItAvailableToFulfill() const {
  // With maxJuice 10 and 2 cups per fruit, the visible level may be 8 at most.
  return readyToMakeJuice <= maxJuice - static_cast<float>(fruitToJuiceRatio) && !_loading;
}

Station* TankManagement::GetPreparePlace() const {
  if (_crated || !currentTank) return nullptr;
  return currentTank->GetAvailableStation();
}

engine::SceneObject* TankManagement::TakeJuiceFromTank(float prepareTime, engine::Transform& carryPoint,
                                                       Station* targetStation) {
  StartRoutine(TakeRoutine(prepareTime, targetStation));
  if (currentTank) currentTank->SetIceSpeed(animationFastSpeed);
  return _beveragePooler ? _beveragePooler->GetObject(carryPoint) : nullptr;
}

engine::Routine TankManagement::TakeRoutine(float prepareTime, Station* targetStation) {
  ++_flows;
  if (targetStation) targetStation->ShowTimer();
  float elapsed = 0.0f;
  float removed = 0.0f;
  while (elapsed < prepareTime) {
    const float frameTime = world().time().deltaTime();
    const float step = frameTime / prepareTime;
    readyToMakeJuice -= step;
    removed += step;
    if (targetStation) targetStation->SetTimerFillAmount(elapsed / prepareTime);
    elapsed += frameTime;
    co_await engine::EndOfFrame();
  }
  // Brings the total drained to exactly one cup, whatever the frame times were.
  readyToMakeJuice -= 1.0f - removed;
  EndFlow();
  if (currentTank) currentTank->SetIceSpeed(1.0f);
  if (targetStation) targetStation->HideTimer();
}

void TankManagement::ReturnToBeveragePooler(engine::SceneObject* cup) {
  if (_beveragePooler) _beveragePooler->ReturnToTank(sceneObject(), cup);
}

void TankManagement::SetTankStage(int32_t stage) {
  Tank* basic = tanks[0];
  Tank* upgraded = tanks[1];
  // The active check makes the swap happen once, so repeated announcements of the levels do not
  // replay the puff. With tankUpgradeStage 3, reaching 3 plays it, while starting out at 4 swaps
  // the model without it.
  if (stage >= tankUpgradeStage && upgraded && !upgraded->sceneObject().activeSelf()) {
    if (basic) basic->sceneObject().SetActive(false);
    upgraded->sceneObject().SetActive(true);
    currentTank = upgraded;
    if (stage == tankUpgradeStage && poof) poof->Play();
    return;
  }
  if (stage < tankUpgradeStage) currentTank = basic;
}

// The crate can be destroyed while the pointer to it remains, so the object is looked up by its id
// and the stored pointer is only compared, not followed.
engine::SceneObject* TankManagement::LiveCrate() const {
  if (!crate || _crateId == 0) return nullptr;
  engine::SceneObject* live = world().FindObjectById(_crateId);
  return live == crate && !live->isDestroying() ? live : nullptr;
}

void TankManagement::PlayCrateJump() {
  engine::SceneObject* box = LiveCrate();
  if (!box) return;
  if (auto* jump = box->GetComponentInChildren<engine::SimpleAnimation>()) jump->Play();
}

void TankManagement::TurnToCrate() {
  for (engine::SceneObject* piece : tankPieces)
    if (piece) piece->SetActive(false);
  if (engine::SceneObject* box = LiveCrate()) box->SetActive(true);
  // From here on GetPreparePlace offers no station, so no cup of this tank is picked from the
  // order queue.
  _crated = true;
  PlayCrateJump();
}

void TankManagement::TurnToCrateWithoutJumping() {
  for (engine::SceneObject* piece : tankPieces)
    if (piece) piece->SetActive(false);
  _crated = true;
  if (engine::SceneObject* box = LiveCrate()) {
    box->SetActive(true);
    if (auto* collider = box->GetComponent<engine::Collider>()) collider->SetEnabled(true);
  }
}

void TankManagement::JumpCrate() { PlayCrateJump(); }

// The id is recorded first because a tank never shown has not run Awake, and without it LiveCrate
// returns nullptr.
void TankManagement::TankCollider(bool isInside) {
  // A tank still hidden is switched too: its crate may first appear while the player is out.
  HoldCrate();
  if (engine::SceneObject* box = LiveCrate())
    if (auto* collider = box->GetComponent<engine::Collider>()) collider->SetEnabled(isInside);
}

bool TankManagement::IsTankOpen() const {
  // A crate being destroyed still stands until the frame ends.
  if (!crate || _crateId == 0) return true;
  engine::SceneObject* live = world().FindObjectById(_crateId);
  // A lookup that finds nothing already differs from crate, so live is not followed when null. A
  // crate that exists but is hidden counts as open.
  return live != crate || !live->activeInHierarchy();
}

void TankManagement::OpenTank() {
  // The flag and the pieces change before the events go out, so listeners find the tank already
  // open.
  _crated = false;
  for (engine::SceneObject* piece : tankPieces)
    if (piece) piece->SetActive(true);
  world().system<EventManager>().TankOpened.Raise(tankType);
  world().system<EventManager>().OnFact(GameFact::TankCrateOpened);
  world().system<EventManager>().StorageChanged.Raise();
}

}  // namespace game
