/*
 * Tests the OrderManager's queue of ordered cups, its random choice of beverage and count, and its
 * prices and times. The queue is a pair of parallel lists, one with the order and one with the
 * slot it goes to, and an order takes one entry per cup. NextOrderNumber gives the index of the
 * first entry that can be served now, or -1, which depends on the tank's ready cups and free
 * stations. The fixture supplies a lemonade tank and leaves the other beverages without one.
 */
#include <memory>
#include <set>
#include <string>

#include "game/store/CustomerSlot.h"
#include "game/store/OrderManager.h"
#include "support/TankFixture.h"

using namespace engine;
using game::AvailableBeverages;

namespace {

class OrderBookTest : public testing_support::TankFixture {
 protected:
  // Both objects are created while the fixture is constructed, after its base class, so they exist
  // by the time SetUp connects them.
  game::OrderManager& orders = Make("OrderManager").AddComponent<game::OrderManager>();
  game::CustomerSlot& slot = Make("Slot").AddComponent<game::CustomerSlot>();

  void SetUp() override {
    TankFixture::SetUp();
    orders.tankManagers = {&tank, nullptr, nullptr};
    orders._sprites = {{"Lemon", Color::FromBytes(250, 222, 60)},
                       {"Berry", Color::FromBytes(220, 40, 60)},
                       {"Orange", Color::FromBytes(250, 150, 30)}};
    tank.effectiveReadyToMakeJuice = 5;
    Step();
  }
  // Puts one entry for a chosen beverage at the end of the queue, avoiding the random choice that
  // GenerateOrder makes.
  std::shared_ptr<game::Order> Queue(AvailableBeverages beverage) {
    auto order = std::make_shared<game::Order>();
    order->beverage = beverage;
    orders.Requeue(order, &slot);
    return order;
  }
};

struct BeverageCountCase {
  const char* name;
  int32_t activeCount;
  std::set<AvailableBeverages> allowed;
};
// Lets GoogleTest print a case by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const BeverageCountCase& c) { return os << c.name; }

class OrderChoiceTest : public OrderBookTest, public ::testing::WithParamInterface<BeverageCountCase> {};

TEST_P(OrderChoiceTest, OrdersAreOnlyOfTheOpenBeveragesWithOneToTheMostCups) {
  const BeverageCountCase& c = GetParam();
  orders.SetAvailableJuices(c.activeCount);
  orders._activeMaxBeverageAmount = 3;
  std::set<AvailableBeverages> seen;
  std::set<int32_t> counts;
  // Orders are drawn at random, so both sets need many draws to fill. If three values are equally
  // likely, the chance that one is missing after 60 draws is below one in a billion.
  for (int i = 0; i < 60; ++i) {
    auto order = orders.GenerateOrder(&slot);
    seen.insert(order->beverage);
    counts.insert(order->count);
    // The beverage's number is the index of its sprite, so the sprite list has to keep the order
    // of the enum.
    EXPECT_EQ(order->sprite.name, orders._sprites[static_cast<size_t>(order->beverage)].name);
    EXPECT_EQ(order->preparedCount, 0);
  }
  EXPECT_EQ(seen, c.allowed);
  EXPECT_EQ(counts, (std::set<int32_t>{1, 2, 3}));
}

// The last argument names each test after its case; GoogleTest accepts only letters, digits and
// underscores there. The count of -1 must still leave lemonade on offer.
INSTANTIATE_TEST_SUITE_P(Counts, OrderChoiceTest,
                         ::testing::Values(BeverageCountCase{"LemonadeOnly", 1, {AvailableBeverages::Lemonade}},
                                           BeverageCountCase{"LockedTutorialTank", -1, {AvailableBeverages::Lemonade}},
                                           BeverageCountCase{
                                               "AllThree",
                                               3,
                                               {AvailableBeverages::Lemonade, AvailableBeverages::Strawberry,
                                                AvailableBeverages::OrangeJuice}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrderBookTest, AnOrderOfThreeCupsStandsThreeTimesAtTheEndOfTheQueue) {
  Queue(AvailableBeverages::Lemonade);
  orders._activeMaxBeverageAmount = 0;  // below one still orders a cup
  EXPECT_EQ(orders.GenerateOrder(&slot)->count, 1);
  orders._activeMaxBeverageAmount = 3;
  // The cup count is random, so orders are made until one has three cups. The earlier ones stay
  // queued in front of it, which is why the last three entries are the ones compared.
  std::shared_ptr<game::Order> order;
  while (!order || order->count != 3) order = orders.GenerateOrder(&slot);
  ASSERT_GE(orders.orderList.size(), 3u);
  const size_t n = orders.orderList.size();
  for (size_t i = n - 3; i < n; ++i) {
    EXPECT_EQ(orders.orderList[i], order);
    EXPECT_EQ(orders.orderDestinationList[i], &slot);
  }
  EXPECT_EQ(orders.orderList.size(), orders.orderDestinationList.size());
}

TEST_F(OrderBookTest, TheNextCupPassesOverBeveragesWhoseTankCannotServeNow) {
  Queue(AvailableBeverages::Strawberry);  // no strawberry tank in this store
  Queue(AvailableBeverages::Strawberry);
  Queue(AvailableBeverages::Lemonade);
  // Indexes start at 0, so 2 is the lemonade behind the two strawberry cups, which keep their
  // places in the queue.
  EXPECT_EQ(orders.NextOrderNumber(), 2);

  tank.effectiveReadyToMakeJuice = 0;  // every committed cup taken
  Step();
  EXPECT_EQ(orders.NextOrderNumber(), -1);

  tank.effectiveReadyToMakeJuice = 5;
  Step();
  for (game::Station* s : basic.stations) s->isStationEmpty = false;
  EXPECT_EQ(orders.NextOrderNumber(), -1) << "no free station";
  // One station handed back is enough, and the queue can be served again without a Step in
  // between.
  orders.MakeStationAvailableAgain(basic.stations[1]);
  EXPECT_EQ(orders.NextOrderNumber(), 2);
}

struct PriceCase {
  const char* name;
  std::vector<float> factors;
  int32_t expected;
};
std::ostream& operator<<(std::ostream& os, const PriceCase& c) { return os << c.name; }

class PriceTest : public OrderBookTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(PriceTest, ThePriceIsTheBaseTimesEveryFactorTruncated) {
  orders.SetBeveragePrice(1, 5);
  // The factors build up by multiplication: 5 x 1.2 x 1.2 = 7.2 gives 7. A factor of 0 is skipped,
  // so 1.5 and 0 leave 5 x 1.5 = 7.5, which is cut to 7 and not rounded to 8.
  for (float f : GetParam().factors) orders.MultiplyBeveragePriceMultiplier(f);
  EXPECT_EQ(orders.GetBeveragePrice(1), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Factors, PriceTest,
                         ::testing::Values(PriceCase{"Plain", {}, 5},
                                           PriceCase{"TwoPiecesOfOnePointTwo", {1.2f, 1.2f}, 7},
                                           PriceCase{"ZeroFactorIsIgnored", {0.0f}, 5},
                                           PriceCase{"ZeroAmongOthers", {1.5f, 0.0f}, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrderBookTest, UnknownBeveragesHaveNoPriceAndNoTime) {
  orders.SetBeveragePrice(7, 99);  // does nothing
  EXPECT_EQ(orders.GetBeveragePrice(7), -1);
  EXPECT_EQ(orders.GetBeveragePrice(-1), -1);
  game::Order odd;
  // A value outside the three known beverages, made by a cast. The manager answers it with -1 and
  // must not use it as an index.
  odd.beverage = static_cast<AvailableBeverages>(5);
  EXPECT_EQ(orders.GetBeverageTime(odd), -1.0f);
  orders.SetBeverageTime(game::AvailableBeverages::OrangeJuice, 2.5f);
  odd.beverage = AvailableBeverages::OrangeJuice;
  EXPECT_EQ(orders.GetBeverageTime(odd), 2.5f);
}

}  // namespace
