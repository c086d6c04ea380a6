/*
 * Checks how a zone throws the carried stack into baskets by kind, how steering pauses it, how
 * flight time follows the count and how a basket's size shows. SetUp builds the zone and three
 * baskets around one shared settings object. The tests load the stack with Carry, bring the player
 * in with Enter and let time run; a pressed finger means steering, a lifted one rest. Throws come
 * one dropDelay apart, so the tests step by 0.25 seconds to see the next fruit go.
 */
#include <ostream>

#include "engine/core/World.h"
#include "game/orchard/DropZone.h"
#include "game/orchard/Fruit.h"
#include "game/orchard/FruitStorage.h"
#include "game/orchard/ZoneVisit.h"

using namespace engine;
using game::AvailableBeverages;
using testing_support::ZoneVisit;

namespace {

class DropZoneTest : public ZoneVisit<game::DropZone> {
 protected:
  game::GameSettings settings;
  std::vector<game::FruitStorage*> baskets;

  void SetUp() override {
    settings.constantOverFruitAmount = 10.0f;
    settings.minimumDropTimePerFruit = 0.2f;
    settings.maximumDropTimePerFruit = 1.0f;
    settings.yScalePerAddedStorage = 0.1f;
    settings.fruitToFruitJuiceTime = 0.5f;
    MakeZone();
    // A basket's index equals the value of its kind. held() and the tests rely on this when they
    // pick a basket by number, such as baskets[1] for strawberries.
    for (int kind = 0; kind < 3; ++kind) {
      SceneObject& o = Make("Basket");
      o.transform().SetPosition({3.0f + static_cast<float>(kind), 0.0f, kZoneZ});
      auto& basket = o.AddComponent<game::FruitStorage>();
      basket.targetBeverage = static_cast<AvailableBeverages>(kind);
      basket.gameSettings = &settings;
      basket.dropPoint = &Make("DropPoint", &o.transform()).transform();
      basket.dropPoint->SetLocalPosition({0.0f, 0.5f, 0.0f});
      baskets.push_back(&basket);
    }
    zone->gameSettings = &settings;
    zone->dropDelay = 0.25f;
    zone->baskets = baskets;
    Step();
  }
  // Counts a fruit from the moment it is thrown, not when it lands: the tests see it here while it
  // still has its flight ahead.
  size_t held(AvailableBeverages kind) const { return baskets[static_cast<size_t>(kind)]->fruitAmountInBasket.size(); }
};

struct FlightCase {
  int carried;
  float seconds;
};
// Lets the test framework print a case by its count when one fails.
std::ostream& operator<<(std::ostream& os, const FlightCase& c) { return os << c.carried << "Fruit"; }

class DropZoneFlightTime : public ::testing::TestWithParam<FlightCase> {};

TEST_P(DropZoneFlightTime, MoreFruitFlyQuickerWithinTheLimits) {
  game::GameSettings settings;
  settings.constantOverFruitAmount = 10.0f;
  settings.minimumDropTimePerFruit = 0.2f;
  settings.maximumDropTimePerFruit = 1.0f;
  EXPECT_FLOAT_EQ(game::DropZone::FlightTime(settings, GetParam().carried), GetParam().seconds);
}

// The time is 10 divided by the count, held between 0.2 and 1: 20 fruit give 0.5, 5 give 2 and are
// cut to 1, 100 give 0.1 and are raised to 0.2. An empty stack gets the maximum.
INSTANTIATE_TEST_SUITE_P(Counts, DropZoneFlightTime,
                         ::testing::Values(FlightCase{20, 0.5f}, FlightCase{5, 1.0f}, FlightCase{100, 0.2f},
                                           FlightCase{0, 1.0f}),
                         [](const auto& info) { return std::to_string(info.param.carried) + "Fruit"; });

TEST_F(DropZoneTest, RestingThrowsTheStackTopFirstIntoTheBasketsOfTheirKinds) {
  // The last kind in the list ends up on top of the stack, so the strawberry is the first to go.
  const auto carried = Carry({AvailableBeverages::Lemonade, AvailableBeverages::Strawberry});
  Enter();
  EXPECT_FLOAT_EQ(zone->dropTime, 1.0f) << "two fruit: 10 / 2 clamped to the maximum";
  EXPECT_EQ(held(AvailableBeverages::Strawberry), 1u) << "the top fruit goes in the frame the zone fires";
  EXPECT_EQ(carriedCount(), 1);
  StepSeconds(0.25);
  EXPECT_EQ(held(AvailableBeverages::Lemonade), 1u);
  EXPECT_EQ(carriedCount(), 0);

  // The thrown fruit flies in an arc of height 2 and lands on the drop point after the flight time.
  const Vector3 landing = baskets[1]->dropPoint->position();
  // The strawberry left during Enter, so this is half a second into its one-second flight, around
  // the top of the arc.
  StepSeconds(0.25);
  EXPECT_GT(carried[1]->transform().position().y, landing.y + 1.0f);
  StepSeconds(0.5);
  EXPECT_NEAR(Vector3::Distance(carried[1]->transform().position(), landing), 0.0f, 0.3f);
  EXPECT_FLOAT_EQ(carried[1]->fallSpeedTime(), 1.0f - world.time().fixedDeltaTime());
}

TEST_F(DropZoneTest, AFullBasketsFruitIsSkippedAndTheOneAboveFollowsTheStackBase) {
  // A limit of zero makes the basket count as full while it is still empty.
  baskets[1]->maxFruit = 0;
  const auto carried = Carry({AvailableBeverages::Lemonade, AvailableBeverages::Strawberry});
  Enter();
  EXPECT_EQ(held(AvailableBeverages::Lemonade), 1u) << "the lemon below goes first";
  ASSERT_EQ(carriedCount(), 1);
  // With the lemon gone the strawberry moves from index 1 to 0, and having no fruit below it any
  // more, it follows the base of the stack.
  EXPECT_EQ(stack->GetFruit(0), carried[1]);
  EXPECT_EQ(carried[1]->target(), &stackBase->transform());
  // Long enough for four more delays, so a throw that was merely late would show.
  StepSeconds(1.0);
  EXPECT_EQ(carriedCount(), 1) << "with every matching basket full nothing more is thrown";
}

TEST_F(DropZoneTest, TouchingPausesAndRestingAgainResumesTheSameRoutine) {
  Carry(std::vector<AvailableBeverages>(6, AvailableBeverages::Lemonade));
  Enter();  // throw 1
  ASSERT_EQ(carriedCount(), 5);
  finger.Press({10.0f, 10.0f});  // steering: the zone re-arms and exits
  EXPECT_FALSE(zone->_isInDropZone);
  finger.Release();  // at rest again within the delay
  EXPECT_FALSE(zone->routineHasCompleted) << "the waiting routine carries on";
  StepSeconds(0.25);
  // A second routine started by the release would throw alongside the first and leave 3 here.
  EXPECT_EQ(carriedCount(), 4) << "one routine: one fruit per delay";
  StepSeconds(0.25);
  EXPECT_EQ(carriedCount(), 3);

  finger.Press({10.0f, 10.0f});
  // Longer than the delay, so the waiting routine wakes while the player steers and ends without a
  // throw. The release below therefore starts a new one, which throws at once: 3 becomes 2.
  StepSeconds(1.0);
  EXPECT_EQ(carriedCount(), 3) << "nothing is thrown while the player steers";
  EXPECT_TRUE(zone->routineHasCompleted);
  finger.Release();
  EXPECT_EQ(carriedCount(), 2);
}

TEST_F(DropZoneTest, BasketSizesStretchTheBasketAndOpenBasketShowsIt) {
  baskets[2]->sceneObject().SetActive(false);
  zone->SetBasketStorage(AvailableBeverages::OrangeJuice, 9);
  EXPECT_EQ(baskets[2]->maxFruit, 9);
  // Size 5 is the unstretched basket, and each place above it adds 0.1: 9 gives 1 + 4 * 0.1 = 1.4.
  // The height comes from the size alone, so going back to 5 restores 1.
  EXPECT_FLOAT_EQ(baskets[2]->transform().localScale().y, 1.4f);
  EXPECT_FLOAT_EQ(baskets[2]->transform().localScale().x, 1.0f);
  zone->SetBasketStorage(AvailableBeverages::OrangeJuice, 5);
  EXPECT_FLOAT_EQ(baskets[2]->transform().localScale().y, 1.0f);
  zone->OpenBasket(2);
  EXPECT_TRUE(baskets[2]->sceneObject().activeSelf());
}

}  // namespace
