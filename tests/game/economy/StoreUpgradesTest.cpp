/*
 * Checks that levels given to the upgrade manager reach the store's managers. The fixture loads
 * the shipped settings, builds the customer, worker and order managers and links them to the
 * upgrade manager, then runs one frame. Each test makes a single kind of call, SetUpgradeData, and
 * reads the results straight from the other managers without a further frame.
 */
#include "game/core/GameSettings.h"
#include "game/economy/UpgradeManager.h"
#include "game/store/CustomerManager.h"
#include "game/store/OrderManager.h"
#include "game/store/WorkerManager.h"
#include "support/GameFixture.h"

using namespace engine;

namespace {

// What the store takes from the upgrade levels: the open slots, the hired count and
// each tank row's price and preparation time.
class StoreUpgradesTest : public testing_support::TestWorld {
 protected:
  game::GameSettings settings;
  game::UpgradeManager* upgrades = nullptr;
  game::CustomerManager* customers = nullptr;
  game::WorkerManager* workers = nullptr;
  game::OrderManager* orders = nullptr;
  std::vector<SceneObject*> slots;

  void SetUp() override {
    auto loaded = game::GameSettings::Load(testing_support::ShippedAssetsDir() + "/game_settings.json");
    ASSERT_TRUE(loaded.loaded());
    // Copied into the fixture because the upgrade manager keeps a pointer to the settings, and the
    // loaded result ends with SetUp.
    settings = loaded.settings;
    customers = &Make("Customers").AddComponent<game::CustomerManager>();
    for (int i = 0; i < 5; ++i) slots.push_back(&Make("Slot" + std::to_string(i)));
    customers->customerSlots = slots;
    workers = &Make("Workers").AddComponent<game::WorkerManager>();
    orders = &Make("Orders").AddComponent<game::OrderManager>();
    upgrades = &Make("Upgrades").AddComponent<game::UpgradeManager>();
    upgrades->gameSettings = &settings;
    upgrades->customerManager = customers;
    upgrades->workerManager = workers;
    upgrades->orderManager = orders;
    Step();  // the slots, the workers and the order book follow the levels once awake
  }
};

TEST_F(StoreUpgradesTest, TheSavedSlotCountOpensThatManySlotsAndTheWorkerCountIsHanded) {
  // The arguments are coins, strawberry, lemonade, orange, customer slots, workers, speed and
  // stack. Slots and workers are counts, so 3 opens indices 0 to 2; the later 9 goes past both
  // limits and opens the fifth slot.
  upgrades->SetUpgradeData(0, 0, 0, 0, 3, 2, 0, 0);
  EXPECT_EQ(customers->currentSlotCount, 3);
  const bool open[] = {true, true, true, false, false};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(slots[i]->activeSelf(), open[i]) << i;
  EXPECT_EQ(workers->GetWorkerCount(), 2);
  upgrades->SetUpgradeData(0, 0, 0, 0, 9, 9, 0, 0);
  EXPECT_TRUE(slots[4]->activeSelf());
  EXPECT_EQ(workers->GetWorkerCount(), 3) << "clamped to the hireable count";
}

TEST_F(StoreUpgradesTest, EachTanksRowSetsItsCupsPriceAndPreparationTime) {
  // The drinks are numbered differently from the arguments: price index 0 is lemonade, 1
  // strawberry and 2 orange, although strawberry is passed first. Different levels for the three
  // make a mix-up of rows visible.
  upgrades->SetUpgradeData(0, 1, 2, 0, 1, 0, 0, 0);  // strawberry 1, lemonade 2, orange 0
  EXPECT_EQ(orders->GetBeveragePrice(0), settings.lemonadeLevels[2].price);
  EXPECT_EQ(orders->currentLemonadeTime(), settings.lemonadeLevels[2].prepareTime);
  EXPECT_EQ(orders->GetBeveragePrice(1), settings.strawberryLevelTable[1].price);
  EXPECT_EQ(orders->currentStrawberryTime(), settings.strawberryLevelTable[1].prepareTime);
  EXPECT_EQ(orders->GetBeveragePrice(2), settings.orangeJuiceLevels[0].price);
  EXPECT_EQ(orders->currentOrangeTime(), settings.orangeJuiceLevels[0].prepareTime);
}

}  // namespace
