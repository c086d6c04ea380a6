/*
 * Checks two small behaviours in bare test worlds: a panel that closes on a tap outside it, and a
 * pool of bills thrown from the player to a target. The panel tests send pointer input at fixed
 * screen points, while the pool tests call the pooler and step through the flight. A bill cycles
 * from parked under the spawn point, to flying without a parent, to parked again, and can be
 * thrown again only after that.
 */
#include "engine/tween/Tweens.h"
#include "engine/view/Shape.h"
#include "game/economy/CloseTab.h"
#include "game/store/MoneyPooler.h"
#include "support/UiFixture.h"

using namespace engine;

namespace {

class CloseTabTest : public testing_support::UiWorld {
 protected:
  SceneObject* panel = nullptr;
  game::CloseTab* tab = nullptr;

  void SetUp() override {
    Canvas& canvas = MakeCanvas("Canvas");
    // With offsets and sizes of 50 and 200, then 50 and 100, the panel spans 50 to 250 and the
    // button 100 to 200 on both axes. So 150 hits the button and 350 misses both.
    panel = &MakeElement("Panel", canvas.transform(), 50, 50, 200, 200);
    MakeImage("BuyButton", panel->transform(), 50, 50, 100, 100);
    tab = &panel->AddComponent<game::CloseTab>();
    Step();
  }
};

TEST_F(CloseTabTest, ATapOutsideClosesButATapOnTheButtonsOrADragDoesNot) {
  EXPECT_TRUE(tab->isOpen);
  Tap({150, 150});  // on the buy button, a direct child of the panel
  EXPECT_TRUE(panel->activeSelf());

  Press({350, 350});
  // The pointer moves by 30 and 50, about 58 in all, which makes the gesture a drag although
  // neither end touches the panel.
  Release({380, 300});  // a drag that starts and ends outside
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(tab->isOpen);

  Tap({350, 350});
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(tab->isOpen);

  panel->SetActive(true);
  Step();
  EXPECT_TRUE(tab->isOpen) << "opening the panel again arms it";
}

class MoneyPoolerTest : public testing_support::TestWorld {
 protected:
  Template bill = Template::Make<Shape>("Bill", [](SceneObject&, Shape&) {});
  // Members are built in declaration order, so the player must come before the spawn point that is
  // parented to it.
  SceneObject& player = Make("Player");
  SceneObject& spawn = Make("MoneySpawn", &player.transform());
  SceneObject& target = Make("Target");
  game::MoneyPooler& pooler = Make("MoneyPooler").AddComponent<game::MoneyPooler>();

  void SetUp() override {
    spawn.transform().SetLocalPosition({0, 2, 0});
    target.transform().SetPosition({4, 0, 6});
    pooler.objectToPool = &bill;
    pooler.amountToPool = 2;
    pooler.playerMoneySpawn = &spawn.transform();
    pooler.duration = 0.5f;
    pooler.firstScale = 1.0f;
    pooler.finalScale = 0.25f;
    Step();
  }
};

TEST_F(MoneyPoolerTest, ABillLandsAboveTheTargetAndIsParkedAtThePlayerAfterTheThrow) {
  ASSERT_EQ(pooler.pooledObjects().size(), 2u);
  SceneObject* thrown = pooler.pooledObjects()[0];
  pooler.SpawnMoney(target.transform());
  EXPECT_TRUE(thrown->activeSelf());
  EXPECT_EQ(thrown->transform().parent(), nullptr) << "it flies free of the player";
  // One frame short of the 0.5 duration, so the single Step below must be the one that ends the
  // flight.
  StepSeconds(0.5 - dt);
  EXPECT_TRUE(thrown->activeSelf());
  Step();
  EXPECT_FALSE(thrown->activeSelf());
  EXPECT_EQ(thrown->transform().parent(), &spawn.transform());
  EXPECT_NEAR(Vector3::Distance(thrown->transform().position(), spawn.transform().position()), 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(thrown->transform().localScale().x, 1.0f);
}

TEST_F(MoneyPoolerTest, TheThrowEndsOneUnitAboveTheTargetAtTheFinalScale) {
  SceneObject* thrown = pooler.pooledObjects()[0];
  pooler.SpawnMoney(target.transform());
  Vector3 lastSeen;
  float lastScale = 0.0f;
  // The state is sampled before each step and the loop ends once the bill is parked; otherwise the
  // samples would show the spawn point and the restored scale of 1 instead of the end of the
  // flight.
  for (int i = 0; i < 32 && thrown->activeSelf(); ++i) {
    lastSeen = thrown->transform().position();
    lastScale = thrown->transform().localScale().x;
    Step();
  }
  EXPECT_NEAR(Vector3::Distance(lastSeen, {4, 1, 6}), 0.0f, 0.3f) << "the frame before it is parked";
  EXPECT_NEAR(lastScale, 0.25f, 0.05f);
}

TEST_F(MoneyPoolerTest, WithEveryBillInTheAirTheThrowIsSkipped) {
  pooler.SpawnMoney(target.transform());
  pooler.SpawnMoney(target.transform());
  // The pool holds two bills and does not grow, so with both in flight there is none to hand out.
  EXPECT_EQ(pooler.GetObject(), nullptr);
  pooler.SpawnMoney(target.transform());  // nothing to throw, nothing breaks
  StepSeconds(0.5);
  EXPECT_NE(pooler.GetObject(), nullptr);
}

}  // namespace
