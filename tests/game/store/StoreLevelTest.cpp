/*
 * Runs the whole store level as a player would meet it: the fixture launches the game, frames are
 * stepped by hand, and the tests act through taps, stick axes or direct calls on the level's
 * objects. Results are read from two places, the live objects found in the world and the save read
 * back with ReadSave, so a payment or purchase has to reach the saved data as well. Waiting times
 * matter, because customers need simulated seconds to walk in and sit down before a slot reports
 * them.
 */
#include "content/ObjectNames.h"
#include "engine/services/joystick/FloatingJoystick.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/UpgradeManager.h"
#include "game/entrance/PlayerMovementCoordinator.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "game/store/BoxTrigger.h"
#include "game/store/Coin.h"
#include "game/store/CoinCollection.h"
#include "game/store/CustomerManager.h"
#include "game/store/CustomerSlot.h"
#include "game/store/IndoorPlayerMovementController.h"
#include "game/store/TankManagement.h"
#include "game/store/WorkerManager.h"
#include "support/GameFixture.h"
#include "support/PointerDriver.h"

namespace {

class StoreLevelTest : public testing_support::GameFixture {};

TEST_F(StoreLevelTest, AFreshLevelOpensOneSlotAndItsCustomerSitsDown) {
  LaunchPastTheTutorial();
  StepSeconds(12.0);
  const auto slots = world->FindObjectsOfType<game::CustomerSlot>();
  ASSERT_EQ(slots.size(), 1u) << "a fresh save has one slot";
  EXPECT_NE(slots[0]->GetCurrentCustomer(), nullptr);
}

TEST_F(StoreLevelTest, WithJuiceInTheTankThePlayerServesTheCustomerAndThePaymentIsSaved) {
  LaunchPastTheTutorial();
  Step(4);
  game::TankManagement* lemonade = nullptr;
  for (auto* tank : world->FindObjectsOfType<game::TankManagement>())
    if (tank->tankType == game::AvailableBeverages::Lemonade) lemonade = tank;
  ASSERT_NE(lemonade, nullptr);
  // The tank is filled directly, so no fruit has to be gathered first. From here nothing is
  // commanded: the 40 seconds below must be enough for the player to prepare and deliver cups
  // without input.
  lemonade->LoadTank(4, 0.5f);
  auto* player = world->FindObjectOfType<game::PlayerMovementCoordinator>();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->PlayerInside());
  StepSeconds(40.0);
  EXPECT_GT(ReadSave().coin, 0) << "cups paid on delivery go to the saved balance";
  EXPECT_LT(lemonade->effectiveReadyToMakeJuice, 8);
}

TEST_F(StoreLevelTest, ATipLyingOnTheCounterIsPickedUpByATapSeenThroughTheStoreCamera) {
  LaunchPastTheTutorial();
  StepSeconds(2.0);  // the blend into the store is over
  game::CoinCollection* pile = world->FindObjectsOfType<game::CustomerSlot>().at(0)->GetCoinCollection();
  ASSERT_NE(pile, nullptr);
  // A coin is taken from the pile, given its value and then put back with AddCoin, which is what
  // makes it part of the payout.
  for (int32_t value : {3, 4}) {
    game::Coin* coin = pile->GetCoin();
    ASSERT_NE(coin, nullptr);
    coin->AssignValue(value);
    pile->AddCoin(coin);
  }
  // Read after the coins are laid, so the difference below is the pickup alone: 3 + 4 = 7. The tap
  // hits just the last coin, yet the whole pile must be paid and emptied.
  const int32_t before = ReadSave().coin;
  testing_support::PointerDriver finger(*world, dt);
  ASSERT_TRUE(finger.TapAt(pile->coins().back()->transform().position()));
  EXPECT_EQ(ReadSave().coin, before + 7);
  EXPECT_TRUE(pile->coins().empty());
}

TEST_F(StoreLevelTest, TheExitControlSendsThePlayerOutAndTheDoorTakesItBackIn) {
  LaunchPastTheTutorial();
  StepSeconds(1.0);
  auto* player = world->FindObjectOfType<game::PlayerMovementCoordinator>();
  engine::SceneObject* exit = world->Find(content::names::kExitStoreButton);
  ASSERT_NE(exit, nullptr);
  const engine::Rect button = exit->GetComponent<engine::RectTransform>()->screenRect();
  testing_support::PointerDriver finger(*world, dt);
  finger.Tap({button.x + button.width * 0.5f, button.y + button.height * 0.5f});
  EXPECT_FALSE(player->PlayerInside());
  StepSeconds(1.0);
  EXPECT_FALSE(exit->activeInHierarchy()) << "the exit control is in the in-store button set";
  auto* outdoor = world->FindObjectOfType<game::JoystickPlayerMovementController>();
  ASSERT_TRUE(outdoor && outdoor->enabled());

  // Out on the path towards the orchard, then back in. The view looks south,
  // so the stick's axes point the other way from the world's.
  auto& stick = world->system<engine::FloatingJoystick>();
  // Steers like a held stick: the direction is worked out again each frame, flattened to the
  // ground, until the player is within 0.3 of the target. The limit of 600 frames ends the walk if
  // the player is blocked, so callers check afterwards where it got to.
  auto walkTowards = [&](engine::Vector3 target) {
    for (int i = 0; i < 600; ++i) {
      engine::Vector3 d = target - player->transform().position();
      d.y = 0.0f;
      if (d.magnitude() < 0.3f) break;
      d = d.normalized();
      // Both axes are negated for the south-facing view: to walk towards +z, d is (0, 0, 1) and
      // the stick gets (0, -1).
      stick.SetKeyboardAxes({-d.x, -d.z});
      Step();
    }
    // Without centring the stick, the last direction would stay held during later steps.
    stick.SetKeyboardAxes({0.0f, 0.0f});
    Step();
  };
  walkTowards({0.0f, 0.0f, -7.0f});
  // The walk stops up to 0.3 short of -7, at about -7.3, so -7.5 leaves some slack for arrival.
  ASSERT_GE(player->transform().position().z, -7.5f) << "stepped out of the doorway onto the path";
  EXPECT_FALSE(player->PlayerInside()) << "walking out is no entry";
  walkTowards({0.0f, 0.0f, -9.9f});
  EXPECT_TRUE(player->PlayerInside());
  Step();
  EXPECT_TRUE(exit->activeInHierarchy());
}

TEST_F(StoreLevelTest, ABoughtSlotCallsACustomerAndABoughtWorkerComesOutOfItsCrateOnATap) {
  Launch();
  StepSeconds(6.0);
  auto* upgrades = world->FindObjectOfType<game::UpgradeManager>();
  ASSERT_NE(upgrades, nullptr);
  upgrades->BuyCustomerUpgrade(true);
  EXPECT_EQ(world->FindObjectsOfType<game::CustomerSlot>().size(), 2u);
  upgrades->BuyWorker(true);
  EXPECT_EQ(ReadSave().customerSlotsCount, 2);
  EXPECT_EQ(ReadSave().workerCount, 1);
  auto* crate = world->FindObjectOfType<game::BoxTrigger>();
  ASSERT_NE(crate, nullptr) << "the worker comes in a crate";
  // Counted before the tap, as the worker has to appear as exactly one more character by the time
  // the tap returns.
  const size_t characters = world->FindObjectsOfType<game::IndoorPlayerMovementController>().size();
  testing_support::PointerDriver finger(*world, dt);
  ASSERT_TRUE(finger.TapAt(crate->transform().position() + engine::Vector3{0.0f, 0.8f, 0.0f}));
  EXPECT_EQ(world->FindObjectsOfType<game::IndoorPlayerMovementController>().size(), characters + 1);
  StepSeconds(8.0);
  int seated = 0;
  // Each comparison adds 0 or 1, so the sum is the number of slots with a seated customer.
  for (auto* slot : world->FindObjectsOfType<game::CustomerSlot>()) seated += slot->GetCurrentCustomer() != nullptr;
  EXPECT_EQ(seated, 2) << "the new slot's customer sat down";
}

}  // namespace
