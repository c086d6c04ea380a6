/*
 * Tests a zone that sells the carried fruit while the player rests in it. A selling routine throws
 * a fruit at the box, waits, pays through the CoinCollected event and adds the amount to a label
 * that fades with time. The fixture builds zone, box and label by hand and sums up the coins from
 * the event, so the tests can compare throws, payments and label text at chosen moments.
 */
#include <limits>

#include "engine/core/World.h"
#include "engine/view/Shape.h"
#include "engine/view/SimpleAnimation.h"
#include "game/core/EventManager.h"
#include "game/orchard/Fruit.h"
#include "game/orchard/SellBox.h"
#include "game/orchard/SellZone.h"
#include "game/orchard/ZoneVisit.h"
#include "game/widgets/MoneyText.h"

using namespace engine;
using game::AvailableBeverages;
using testing_support::ZoneVisit;

namespace {

class SellZoneTest : public ZoneVisit<game::SellZone> {
 protected:
  SceneObject* box = nullptr;
  game::SellBox* sellBox = nullptr;
  Shape* label = nullptr;
  int coins = 0;
  game::EventSubscription paid;

  void SetUp() override {
    SceneObject& o = MakeZone();
    box = &Make("SellBox", &o.transform());
    box->transform().SetLocalPosition({2.0f, 0.0f, 0.0f});
    sellBox = &box->AddComponent<game::SellBox>();
    sellBox->_sellZone = zone;
    auto& pop = box->AddComponent<SimpleAnimation>();
    pop.playAutomatically = false;
    pop.AddClip("Pop", 0.5f);
    sellBox->animation = &pop;
    SceneObject& labelObject = Make("SaleLabel", &o.transform());
    label = &labelObject.AddComponent<Shape>(ShapeKind::Label, Vector3::one(), Color::white());
    labelObject.SetActive(false);
    zone->sellValue = 2;
    zone->timeToDropFruit = 0.25f;
    zone->dropDelay = 0.25f;
    zone->dropTransform = &box->transform();
    zone->sellBox = box;
    zone->priceAdditionTextDisappearDuration = 2.0f;
    zone->saleLabel = label;
    // Amounts are summed, not events counted, so a sale of 2 adds 2. The handler writes to the
    // fixture, so it must not be called after the fixture is gone.
    paid = world.system<game::EventManager>().CoinCollected.Subscribe([this](int32_t amount) { coins += amount; });
    Step();
  }
};

TEST_F(SellZoneTest, QuickSalesAddUpOnTheLabelAndEachIsPaidADelayAfterItsThrow) {
  // No label has been shown yet, so the time since the last one starts at the largest float; zero
  // would look like a sale made just now.
  EXPECT_EQ(zone->textOnScreenTime, std::numeric_limits<float>::max());
  EXPECT_FALSE(box->activeSelf());
  const auto carried = Carry(std::vector<AvailableBeverages>(3, AvailableBeverages::Lemonade));
  Enter();
  EXPECT_FALSE(label->sceneObject().activeSelf()) << "nothing shows before the first sale";
  // The drop time and the delay are both 0.25 seconds, so throws fall at 0.25, 0.75 and 1.25 and
  // their payments at 0.5, 1.0 and 1.5. The steps below stop at these moments.
  StepSeconds(0.25);
  EXPECT_TRUE(box->activeSelf()) << "the first throw shows the box";
  EXPECT_EQ(carriedCount(), 2);
  EXPECT_EQ(coins, 0) << "paid a delay after the throw";
  StepSeconds(0.25);
  EXPECT_EQ(coins, 2);
  EXPECT_EQ(label->text, "+2" + std::string(game::MoneyText::kMoneyTag));
  StepSeconds(0.5);
  EXPECT_EQ(label->text, "+4" + std::string(game::MoneyText::kMoneyTag));
  StepSeconds(0.5);
  EXPECT_EQ(label->text, "+6" + std::string(game::MoneyText::kMoneyTag));
  EXPECT_EQ(coins, 6);
  EXPECT_FALSE(carried[2]->sceneObject().activeSelf()) << "a sold fruit leaves play when it lands";

  StepSeconds(1.0);
  // One second is half of the two-second fade, so the alpha is 0.5 and the scale 1.5 * 0.5 = 0.75.
  EXPECT_NEAR(label->color.a, 0.5f, 0.05f);
  EXPECT_NEAR(label->transform().localScale().x, 0.75f, 0.05f) << "pops at 1.5 and shrinks as it fades";
  StepSeconds(1.5);
  // The total of 6 is forgotten once the label has faded: the next sale reads +2, not +8. The
  // player never left, so no second Enter is needed.
  Carry({AvailableBeverages::Lemonade});
  StepSeconds(0.6);
  EXPECT_EQ(label->text, "+2" + std::string(game::MoneyText::kMoneyTag)) << "after it vanished a sale starts afresh";
}

TEST_F(SellZoneTest, TouchingStopsSellingButAThrownFruitIsStillPaid) {
  Carry(std::vector<AvailableBeverages>(4, AvailableBeverages::Lemonade));
  Enter();
  StepSeconds(0.25);
  ASSERT_EQ(carriedCount(), 3);
  // One fruit is already in the air at this point. Its payment of 2 still arrives, while the other
  // three stay with the player.
  finger.Press({10.0f, 10.0f});
  StepSeconds(1.0);
  EXPECT_EQ(coins, 2);
  EXPECT_EQ(carriedCount(), 3);
}

TEST_F(SellZoneTest, RestingTwiceWithinTheDelayRunsTwoSellingRoutines) {
  // Eight fruits are more than two routines can throw in a second, so an empty stack cannot hide
  // the second one.
  Carry(std::vector<AvailableBeverages>(8, AvailableBeverages::Lemonade));
  Enter();
  finger.Press({10.0f, 10.0f});
  finger.Release();  // both within the delay: the first routine carries on beside a second
  StepSeconds(1.0);
  EXPECT_GE(8 - carriedCount(), 3) << "one routine alone would have thrown 2";
}

TEST_F(SellZoneTest, TheBoxHidesOnceItsPopHasEndedAndNothingIsLeftToSell) {
  Carry(std::vector<AvailableBeverages>(1, AvailableBeverages::Lemonade));
  Enter();
  StepSeconds(0.25);
  ASSERT_TRUE(box->activeSelf());
  // The box is moved off its place of 2 by hand, so the last check can tell whether hiding
  // restores the recorded position.
  box->transform().SetLocalPosition({5.0f, 0.0f, 0.0f});  // the pop moved it
  StepSeconds(0.6);
  EXPECT_FALSE(box->activeSelf());
  EXPECT_FLOAT_EQ(box->transform().localPosition().x, 2.0f) << "back where it stood";
}

}  // namespace
