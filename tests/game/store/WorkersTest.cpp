/*
 * Runs workers, and a player's controller standing in for one, through taking, filling and
 * delivering orders, and checks what is left when one stops halfway. Cups enter the order book
 * either from a seated customer or straight from Queue, and payments are seen through the
 * CoinCollected event. A player is made disabled; enabling it and calling SetWorkerIdle starts the
 * work, and disabling it again is how a test makes it leave. The checks then compare juice, cups,
 * stations and the order list before and after.
 */
#include <vector>

#include "game/core/EventManager.h"
#include "game/store/WorkerStore.h"

using namespace engine;
using game::IndoorPlayerMovementController;
using States = game::IndoorPlayerMovementController::WorkerStates;

namespace {

class WorkersTest : public testing_support::WorkerStore {
 protected:
  std::vector<int32_t> payments;
  game::EventSubscription paid;

  // Subscribes after the base SetUp, so the list holds payments made from the test body on.
  void SetUp() override {
    WorkerStore::SetUp();
    paid = world.system<game::EventManager>().CoinCollected.Subscribe([this](int32_t a) { payments.push_back(a); });
  }
  // Puts the same shared order in the book once per cup: Queue(2, slot) makes two calls with one
  // order whose count is 2. Tests compare the returned pointer with the list to see which order
  // stands where.
  std::shared_ptr<game::Order> Queue(int32_t cups, game::CustomerSlot* slot) {
    auto order = std::make_shared<game::Order>();
    order->count = cups;
    for (int i = 0; i < cups; ++i) orders->Requeue(order, slot);
    return order;
  }
  // The player's own controller, standing in the store, not yet working.
  IndoorPlayerMovementController& Player() {
    // No animators, idle effect or hands are wired here, unlike the hired workers. The controller
    // is disabled before the step, so it takes no work until the test enables it.
    auto& player = Make("Player");
    player.transform().SetPosition({2, 0, -2});
    auto& c = player.AddComponent<IndoorPlayerMovementController>();
    c.gameSettings = &settings;
    c.speed = 8.0f;
    c.SetEnabled(false);
    Step();
    return c;
  }
  // Counts inactive objects in the pool, which are the cups not in use.
  int FreeCups() const {
    int free = 0;
    for (SceneObject* cup : pooler.pooledObjects) free += !cup->activeSelf();
    return free;
  }
};

TEST_F(WorkersTest, TheLastCupOfAnOrderSendsTheCustomerOutFreesTheSlotCallsTheNextAndThenPays) {
  SeatCustomers();
  game::CustomerSlot& slot = *store->slots[0];
  game::CustomerMovement* customer = slot.GetCurrentCustomer();
  ASSERT_NE(customer, nullptr);
  // At 100 percent the tip does not hang on chance, so the coin count below can be exact.
  customer->percentageOfGivingTips = 100;
  // The slot must not ask for an order of its own, or the worker would take that one as well as
  // the two cups queued here.
  slot.orderNeeded = false;
  Queue(2, &slot);

  struct Seen {
    int32_t amount;
    bool slotEmpty;
    size_t customersOut;
    size_t tipCoins;
  };
  std::vector<Seen> seen;
  // The state is copied inside the event, at the moment of payment. Looking after the step would
  // not show whether the slot was freed before or after the money came.
  auto probe = world.system<game::EventManager>().CoinCollected.Subscribe([&](int32_t a) {
    seen.push_back({a, slot.isEmpty, store->ActiveCustomers().size(), slot.GetCoinCollection()->coins().size()});
  });
  (void)probe;
  Hire(1);
  StepUntil([&] { return seen.size() == 2; });
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].amount, 5);
  EXPECT_FALSE(seen[0].slotEmpty) << "the first cup leaves the customer waiting";
  EXPECT_EQ(seen[1].amount, 5);
  EXPECT_TRUE(seen[1].slotEmpty) << "the slot is free before the last cup is paid";
  // The two are the customer on the way out and the one called to replace them.
  EXPECT_EQ(seen[1].customersOut, 2u) << "and the next customer is already on the way";
  EXPECT_EQ(seen[1].tipCoins, 1u) << "the tip is dropped as the customer turns to go";
  EXPECT_EQ(slot.GetCoinCollection()->coins()[0]->GetCoinValue(), 1) << "a tenth of 2 x 5";
  ASSERT_NE(slot.customerPoppersPrice, nullptr);
  EXPECT_EQ(slot.customerPoppersPrice->text, "+$5");
}

TEST_F(WorkersTest, TakingAnOrderRunsTheSlotsBarAndQueuesTheCupsAfterTheTakeTime) {
  SeatCustomers();
  game::CustomerSlot& slot = *store->slots[0];
  IndoorPlayerMovementController& w = Hire(1);
  EXPECT_EQ(w.workerState(), States::TakingOrder);
  EXPECT_FALSE(slot.orderNeeded) << "claimed in the frame of the decision";
  // The worker has to walk to the slot first, so the bar appears some frames after the claim. The
  // full second stepped below matches orderTakeTime.
  StepUntil([&] { return slot.timerBar->isShown(); }, 3.0);
  ASSERT_TRUE(slot.timerBar->isShown());
  EXPECT_TRUE(orders->orderList.empty());
  StepSeconds(1.0);
  EXPECT_FALSE(slot.timerBar->isShown());
  // The worker may pick up the new cup in the same frame that it is queued. Either the list holds
  // 1 and the worker is not filling, or the list holds 0 and it is; both add up to 1.
  EXPECT_EQ(orders->orderList.size() + (w.workerState() == States::FillingOrder ? 1u : 0u), 1u);
  EXPECT_TRUE(slot.GetCurrentCustomer()->orderIndicator->activeSelf());
}

// With slotCount at 1 there is one order to claim. The first worker clears the slot's request as
// it decides, so the two that decide after it find nothing and go to rest.
TEST_F(WorkersTest, OfThreeIdleWorkersOnlyTheFirstTakesTheWaitingOrderAndTheOthersRest) {
  SeatCustomers();
  Hire(3);
  const auto all = Workers();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]->workerState(), States::TakingOrder);
  EXPECT_EQ(all[1]->workerState(), States::Idle);
  EXPECT_EQ(all[2]->workerState(), States::Idle);
  EXPECT_TRUE(all[1]->isResting);
  EXPECT_EQ(all[0]->activeCostumerSlot(), store->slots[0]);
}

TEST_F(WorkersTest, WithNothingToDoTheCharacterWalksToTheFirstFreeRestPlaceAndIdlesThere) {
  Hire(1);  // holds the first rest place
  IndoorPlayerMovementController& player = Player();
  player.SetEnabled(true);
  player.SetWorkerIdle();
  EXPECT_TRUE(player.isResting);
  ASSERT_NE(player.restLocation, nullptr);
  EXPECT_EQ(player.restLocation->restPosition, restPoints[1]);
  // From (2, 0, -2) to the second place at (7, 0, 2) is about 6.4 units, or 0.8 s at speed 8, so
  // two seconds leave room to arrive and turn.
  StepSeconds(2.0);
  EXPECT_NEAR(Vector3::Distance(player.transform().position(), restPoints[1]->position()), 0.0f, 1e-4f);
  // Player() assigns no idle effect, so a null one is accepted.
  EXPECT_TRUE(player.idleParticle == nullptr || player.idleParticle->isPlaying());
  EXPECT_NEAR(Quaternion::Angle(player.transform().rotation(), Quaternion::identity()), 0.0f, 0.01f);
}

// The juice is set aside when the cup is assigned, not when it is poured: 10 falls to 9 while the
// player is still walking, and rises to 10 again on leaving. The station is released too, or it
// would stay taken with nobody at it.
TEST_F(WorkersTest, LeavingWhileWalkingToAStationGivesTheJuiceBackAndRequeuesTheCupLast) {
  IndoorPlayerMovementController& player = Player();
  auto first = Queue(1, store->slots[0]);
  auto second = Queue(1, store->slots[0]);
  player.SetEnabled(true);
  player.SetWorkerIdle();
  Step();  // the idle check takes the first cup
  ASSERT_EQ(player.workerState(), States::FillingOrder);
  game::Station* station = player.targetStation();
  ASSERT_NE(station, nullptr);
  EXPECT_FALSE(station->isStationEmpty);
  EXPECT_EQ(tank.effectiveReadyToMakeJuice, 9);
  Step(4);
  player.SetEnabled(false);
  EXPECT_EQ(tank.effectiveReadyToMakeJuice, 10);
  EXPECT_TRUE(station->isStationEmpty);
  ASSERT_EQ(orders->orderList.size(), 2u);
  EXPECT_EQ(orders->orderList[0], second);
  // The first order was taken off the front and comes back behind the second. The destination list
  // has to grow with it, as the two lists run side by side.
  EXPECT_EQ(orders->orderList[1], first);
  EXPECT_EQ(orders->orderDestinationList.size(), 2u);
}

// Unlike leaving on the way to a station, the juice has already been poured here, so the count
// stays at 9. The order still has to be served, so its cup goes back in the book, and nothing is
// paid.
TEST_F(WorkersTest, LeavingWhileCarryingACupLosesItsJuiceAndRequeuesTheCup) {
  IndoorPlayerMovementController& player = Player();
  auto order = Queue(1, store->slots[0]);
  player.SetEnabled(true);
  player.SetWorkerIdle();
  StepUntil([&] { return player.workerState() == States::DeliveringOrder; });
  ASSERT_EQ(player.workerState(), States::DeliveringOrder);
  ASSERT_NE(player.beverage, nullptr);
  EXPECT_EQ(FreeCups(), 1);
  player.SetEnabled(false);
  EXPECT_EQ(tank.effectiveReadyToMakeJuice, 9) << "the juice in the cup is gone";
  EXPECT_EQ(FreeCups(), 2) << "the cup itself goes back to the pool";
  EXPECT_EQ(orders->orderList, (std::vector<std::shared_ptr<game::Order>>{order}));
  EXPECT_TRUE(payments.empty());
}

// The claim on the slot is undone at once, but the bar is the slot's own and keeps running. Nobody
// else is hired, so no other worker can claim the slot before the checks.
TEST_F(WorkersTest, LeavingWhileTakingAnOrderMakesTheSlotWaitAgainWhileItsBarRunsOut) {
  SeatCustomers();
  game::CustomerSlot& slot = *store->slots[0];
  IndoorPlayerMovementController& player = Player();
  player.SetEnabled(true);
  player.SetWorkerIdle();
  StepUntil([&] { return slot.timerBar->isShown(); }, 3.0);
  ASSERT_EQ(player.workerState(), States::TakingOrder);
  player.SetEnabled(false);
  EXPECT_TRUE(slot.orderNeeded);
  EXPECT_TRUE(slot.timerBar->isShown()) << "the slot's progress runs to its end";
  StepSeconds(1.0);
  EXPECT_FALSE(slot.timerBar->isShown());
  EXPECT_TRUE(orders->orderList.empty()) << "no order came of it";
}

TEST_F(WorkersTest, ABoughtWorkerComesInACrateAtAFreeRestPlaceAndOutOfItOnATap) {
  Hire(1);
  workers->SpawnNewWorker();
  auto* crate = world.FindObjectOfType<game::BoxTrigger>();
  ASSERT_NE(crate, nullptr);
  EXPECT_NEAR(Vector3::Distance(crate->transform().position(), restPoints[1]->position()), 0.0f, 1e-5f);
  // The place is reserved while the crate still stands there, so the next purchase cannot be put
  // on the same spot.
  EXPECT_FALSE(workers->restLocations()[1].isRestEmpty);
  crate->OnTap();
  const auto all = Workers();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1]->restLocation, &workers->restLocations()[1]);
  // The collider goes off at the tap, while the crate itself stays for the 0.5 s of its puff.
  EXPECT_FALSE(crate->GetComponent<BoxCollider>()->enabled());
  StepSeconds(0.5);
  EXPECT_EQ(world.FindObjectOfType<game::BoxTrigger>(), nullptr) << "gone after its puff";

  workers->SpawnNewWorker();  // the third place
  workers->SpawnNewWorker();  // none left: no crate
  // The hired worker and the opened crate hold two of the three places. The first of these calls
  // takes the last one and the second adds nothing, which leaves one crate.
  EXPECT_EQ(world.FindObjectsOfType<game::BoxTrigger>().size(), 1u);
}

// Five are asked for and three points exist, so the smaller number wins and no two workers share a
// point.
TEST_F(WorkersTest, MoreHiredWorkersThanSpawnPointsGivesOnePerPoint) {
  workers->workerCount = 5;
  workers->SpawnWorkers();
  EXPECT_EQ(Workers().size(), 3u);
}

}  // namespace
