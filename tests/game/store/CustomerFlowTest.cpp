/*
 * Follows pooled customers through a small store: they are sent out, walk to a waypoint, claim a
 * free slot there, sit down, and later walk to the exit and return to the pool. The store's
 * spawner fills the free slots at the start, and a slot that is emptied or unlocked afterwards
 * asks for one more customer. Time advances in fixed steps of dt, so delays are checked just
 * before and at the frame where they end. Tests build the store first and then call
 * InitilizeCustomerSlots, without which no customers come.
 */
#include <cmath>

#include "engine/core/World.h"
#include "engine/view/Animator.h"
#include "support/CustomerStore.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::CustomerStore;
using testing_support::TestWorld;

namespace {

class CustomerFlowTest : public TestWorld {
 protected:
  std::unique_ptr<CustomerStore> store;

  // The default pool of six is larger than any slot count used here, so a test that wants the pool
  // to run dry passes a smaller size. The step at the end lets the new components start.
  void Build(int slotCount, int unlocked, int poolSize = 6) {
    store = std::make_unique<CustomerStore>(world, slotCount, unlocked, poolSize);
    Step();
  }
  // Steps until the customer sits in the slot (at most `seconds`).
  void StepUntilSeated(int slotIndex, double seconds = 6.0) {
    // Stops early once someone sits, and gives up silently when time runs out, so the caller has
    // to check SeatedAt itself.
    for (int i = 0; i < static_cast<int>(seconds / dt) && !store->SeatedAt(slotIndex); ++i) Step();
  }
};

TEST_F(CustomerFlowTest, ThreeFreeSlotsAtLevelStartSendCustomersHalfASecondApart) {
  Build(3, 3);
  store->next->InitilizeCustomerSlots();
  EXPECT_EQ(store->ActiveCustomers().size(), 1u) << "the first customer leaves at once";
  // Stops one frame short of the half second; the single Step after it must then bring the second
  // customer.
  StepSeconds(0.5 - dt);
  EXPECT_EQ(store->ActiveCustomers().size(), 1u);
  Step();
  EXPECT_EQ(store->ActiveCustomers().size(), 2u) << "the second at 0.5 s";
  StepSeconds(0.5 - dt);
  EXPECT_EQ(store->ActiveCustomers().size(), 2u);
  Step();
  EXPECT_EQ(store->ActiveCustomers().size(), 3u) << "the third at 1.0 s";
  StepSeconds(3.0);
  EXPECT_EQ(store->ActiveCustomers().size(), 3u) << "no more than one per free slot";
}

TEST_F(CustomerFlowTest, TheLastFreeSlotInScanOrderIsTakenFirstAndClaimedAtTheWaypoint) {
  Build(3, 3);
  store->next->InitilizeCustomerSlots();
  game::CustomerMovement* first = store->ActiveCustomers().front();
  StepSeconds(1.0);  // at the waypoint after 4 units at 4 per second
  EXPECT_FALSE(store->slots[2]->isEmpty) << "claimed in the frame it is chosen";
  EXPECT_EQ(first->mySlot(), store->slots[2]);
  // The second customer set out 0.5 s later and reaches the waypoint at about 1.5 s, so the other
  // two slots are still unclaimed.
  EXPECT_TRUE(store->slots[0]->isEmpty);
  EXPECT_TRUE(store->slots[1]->isEmpty);
  StepUntilSeated(1);
  ASSERT_NE(store->SeatedAt(1), nullptr) << "the second customer takes the last of those still free";
  StepUntilSeated(0);
  EXPECT_NE(store->SeatedAt(0), nullptr);
  EXPECT_EQ(store->SeatedAt(2), first);
}

TEST_F(CustomerFlowTest, ASeatedCustomerWaitsForItsOrderFacingTheServingPointAndStandsStill) {
  Build(1, 1);
  store->next->InitilizeCustomerSlots();
  StepUntilSeated(0);
  game::CustomerSlot& slot = *store->slots[0];
  game::CustomerMovement* seated = slot.GetCurrentCustomer();
  ASSERT_NE(seated, nullptr);
  EXPECT_TRUE(slot.orderNeeded);
  EXPECT_TRUE(slot.triggerDetected);
  EXPECT_FALSE(seated->animators.front()->GetBool("isWalking"));
  EXPECT_NEAR(Vector3::Distance(seated->transform().position(), slot.transform().position()), 0.0f, 1e-4f);
  // The dot product of two unit vectors is 1 when they point the same way, so this checks the
  // facing without comparing angles.
  EXPECT_NEAR(Vector3::Dot(seated->transform().forward(), Vector3::forward()), 1.0f, 1e-4f)
      << "the serving point is one unit towards +z";
}

TEST_F(CustomerFlowTest, ACustomerWhoFindsNoFreeSlotStaysAtTheWaypoint) {
  Build(1, 1);
  store->next->InitilizeCustomerSlots();
  store->next->NextCostumer();  // a second customer for the same slot
  StepSeconds(4.0);
  const auto active = store->ActiveCustomers();
  ASSERT_EQ(active.size(), 2u);
  // Each comparison counts as 0 or 1, so the sum is the number of customers without a slot. Which
  // of the two is left standing does not matter here.
  const int standing = (active[0]->mySlot() == nullptr) + (active[1]->mySlot() == nullptr);
  EXPECT_EQ(standing, 1);
  for (auto* c : active)
    if (!c->mySlot()) EXPECT_NEAR(Vector3::Distance(c->transform().position(), store->waypoint->position()), 0, 1e-4f);
}

TEST_F(CustomerFlowTest, LeavingWaitsTheWalkPlusATenthAndThenParksTheCustomer) {
  Build(1, 1);
  store->next->InitilizeCustomerSlots();
  StepUntilSeated(0);
  game::CustomerMovement* customer = store->SeatedAt(0);
  customer->percentageOfGivingTips = 0;
  customer->GoBackAndDie(10);
  store->slots[0]->EmptySlot();
  EXPECT_EQ(store->ActiveCustomers().size(), 2u) << "the freed slot calls the next customer at once";
  // 0.5 s before walking, then from the slot (-4, 0, 0) to the exit (8, 0, -4).
  const double walk = std::sqrt(12.0 * 12.0 + 4.0 * 4.0) / CustomerStore::kSpeed;
  // The walk is the root of 160, about 12.65 units, or 3.16 s at 4 units per second. With the 0.5
  // s before and the 0.1 s after, the customer is parked about 3.76 s after being told to leave.
  // Stopping two frames short and then stepping those two brackets that moment.
  StepSeconds(0.5 + walk + 0.1 - 2 * dt);
  EXPECT_TRUE(customer->sceneObject().activeSelf()) << "still out at the exit";
  StepSeconds(2 * dt);
  EXPECT_FALSE(customer->sceneObject().activeSelf());
  EXPECT_NEAR(Vector3::Distance(customer->transform().position(), store->spawn->position()), 0.0f, 1e-4f);
  EXPECT_TRUE(customer->animators.front()->GetBool("isWalking")) << "comes back walking next time";
}

TEST_F(CustomerFlowTest, ASlotFreedWhileThePoolIsOutGetsACustomerOnceOneIsBack) {
  Build(2, 2, 2);
  store->next->InitilizeCustomerSlots();
  StepUntilSeated(0);
  StepUntilSeated(1);
  game::CustomerMovement* leaving = store->SeatedAt(0);
  ASSERT_NE(leaving, nullptr);
  leaving->percentageOfGivingTips = 0;
  leaving->GoBackAndDie(10);
  store->slots[0]->EmptySlot();
  EXPECT_EQ(store->ActiveCustomers().size(), 2u) << "both customers are out: nobody to send yet";
  // The request is kept as a count when nobody is free to go. It is met once a customer returns to
  // the pool, without the slot having to ask again.
  EXPECT_EQ(store->next->owedCustomers(), 1);
  // Long enough for the leaving customer to walk out, be parked, and come all the way back in to
  // the seat.
  StepSeconds(10.0);
  EXPECT_EQ(store->next->owedCustomers(), 0);
  EXPECT_NE(store->SeatedAt(0), nullptr) << "the customer back in the pool was sent to the free seat";
  EXPECT_EQ(store->ActiveCustomers().size(), 2u) << "one customer for one free seat";
}

TEST_F(CustomerFlowTest, UnlockingASlotPoofsAndSendsOneCustomerWhoTakesIt) {
  Build(4, 3);
  store->next->InitilizeCustomerSlots();
  StepSeconds(6.0);
  ASSERT_EQ(store->ActiveCustomers().size(), 3u);
  EXPECT_FALSE(store->manager->customerSlots[3]->activeSelf());
  // Slots are numbered from 1 here, so 4 opens the entry at index 3.
  store->manager->ActivateNewSlot(4);
  EXPECT_TRUE(store->manager->customerSlots[3]->activeSelf());
  EXPECT_TRUE(store->slots[3]->poofParticle->isPlaying());
  EXPECT_EQ(store->ActiveCustomers().size(), 4u);
  StepUntilSeated(3);
  EXPECT_NE(store->SeatedAt(3), nullptr);
}

TEST_F(CustomerFlowTest, ASlotUnlockedWhileACustomerWalksInIsLeftForTheCustomerSentForIt) {
  Build(2, 1);
  store->next->InitilizeCustomerSlots();
  game::CustomerMovement* early = store->ActiveCustomers().front();
  StepSeconds(0.25);
  // After 0.25 s the first customer has walked 1 of the 4 units to the waypoint and has claimed
  // nothing yet. The last free slot is taken first, so a choice among the slots open on arrival
  // would give it this new one; it must choose among those open when it set out.
  store->manager->ActivateNewSlot(2);
  StepSeconds(6.0);
  EXPECT_EQ(early->mySlot(), store->slots[0]) << "slot 2 was not active when it set out";
  EXPECT_NE(store->SeatedAt(1), nullptr);
  EXPECT_NE(store->SeatedAt(1), early);
}

TEST_F(CustomerFlowTest, RefreshSlotsOpensExactlyTheFirstCountAndNothingSpawnsOnATimer) {
  Build(4, 2);
  const bool expected[] = {true, true, false, false};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(store->manager->customerSlots[i]->activeSelf(), expected[i]) << i;
  store->manager->currentSlotCount = 3;
  store->manager->RefreshSlots();
  EXPECT_TRUE(store->manager->customerSlots[2]->activeSelf());
  // InitilizeCustomerSlots is not called in this test, so an empty store after five seconds shows
  // that RefreshSlots, unlike ActivateNewSlot, sends nobody.
  StepSeconds(5.0);
  EXPECT_TRUE(store->ActiveCustomers().empty());
}

TEST_F(CustomerFlowTest, ThePoolSearchesOnlyItsFirstEntriesAndYieldsNoneWhenTheyAreOut) {
  Build(1, 1, 2);
  engine::Template second = store->customer;
  // A fresh pool of two looks with two copies each.
  auto& poolObject = world.CreateObject("Pool2");
  auto& pool = poolObject.AddComponent<game::CustomerPooler>();
  pool.objectsToPool = {&store->customer, &second};
  pool.amountToPool = 2;
  pool.fromWhere = store->spawn;
  // The pool fills itself when this flush starts the component, so its templates, amount and place
  // must be set before it.
  world.FlushPending();
  // Two looks with two copies each make four entries, but the search stops after amountToPool, so
  // the last two stay out of reach.
  ASSERT_EQ(pool.pooled().size(), 4u);
  for (int i = 0; i < 2; ++i) {
    game::CustomerMovement* c = pool.GetObject();
    ASSERT_NE(c, nullptr);
    c->sceneObject().SetActive(true);
  }
  EXPECT_EQ(pool.GetObject(), nullptr) << "entries beyond the first two are never handed out";
  pool.ResetCostumer(*pool.pooled()[0]);
  EXPECT_EQ(pool.GetObject(), pool.pooled()[0]);
}

}  // namespace
