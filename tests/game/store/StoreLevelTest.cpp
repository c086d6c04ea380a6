#include "game/player/PlayerMovementCoordinator.h"
#include "game/store/CustomerManager.h"
#include "game/store/IndoorPlayerMovementController.h"
#include "game/store/TankManagement.h"
#include "game/store/CustomerSlot.h"
#include "game/store/Coin.h"
#include "game/store/CoinCollection.h"
#include "support/GameFixture.h"
#include "support/PointerDriver.h"

namespace {

class StoreLevelTest : public testing_support::GameFixture {};

TEST_F(StoreLevelTest, AFreshLevelOpensOneSlotAndItsCustomerSitsDown) {
  Launch();
  StepSeconds(12.0);
  const auto slots = world->FindObjectsOfType<game::CustomerSlot>();
  ASSERT_EQ(slots.size(), 1u) << "a fresh save has one slot";
  EXPECT_NE(slots[0]->GetCurrentCustomer(), nullptr);
}

TEST_F(StoreLevelTest, WithJuiceInTheTankThePlayerServesTheCustomerAndThePaymentIsSaved) {
  Launch();
  Step(4);
  game::TankManagement* lemonade = nullptr;
  for (auto* tank : world->FindObjectsOfType<game::TankManagement>())
    if (tank->tankType == game::AvailableBeverages::Lemonade) lemonade = tank;
  ASSERT_NE(lemonade, nullptr);
  lemonade->LoadTank(4, 0.5f);
  auto* player = world->FindObjectOfType<game::PlayerMovementCoordinator>();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->PlayerInside());
  StepSeconds(40.0);
  EXPECT_GT(ReadSave().coin, 0) << "cups paid on delivery go to the saved balance";
  EXPECT_LT(lemonade->effectiveReadyToMakeJuice, 8);
}

TEST_F(StoreLevelTest, ATipLyingOnTheCounterIsPickedUpByATapSeenThroughTheStoreCamera) {
  Launch();
  StepSeconds(2.0);  // the blend into the store is over
  game::CoinCollection* pile = world->FindObjectsOfType<game::CustomerSlot>().at(0)->GetCoinCollection();
  ASSERT_NE(pile, nullptr);
  for (int32_t value : {3, 4}) {
    game::Coin* coin = pile->GetCoin();
    ASSERT_NE(coin, nullptr);
    coin->AssignValue(value);
    pile->AddCoin(coin);
  }
  const int32_t before = ReadSave().coin;
  testing_support::PointerDriver finger(*world, dt);
  ASSERT_TRUE(finger.TapAt(pile->coins().back()->transform().position()));
  EXPECT_EQ(ReadSave().coin, before + 7);
  EXPECT_TRUE(pile->coins().empty());
}

}  // namespace
