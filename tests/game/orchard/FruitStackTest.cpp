/*
 * Tests the column of fruit the player carries, from pick-up through following to removal and
 * dropping. Each fruit follows a target, the stack base for the lowest and the fruit beneath for
 * the others, so taking one out means linking its neighbours again. The stack's list is separate
 * from the flags on the fruit: dropped fruit stays listed until it is made collectible again. Each
 * test places fruit within the player's reach and steps the world so that it is picked up.
 */
#include "engine/core/World.h"
#include "support/OrchardScene.h"

using namespace engine;
using testing_support::OrchardScene;

namespace {

class FruitStackTest : public OrchardScene {
 protected:
  void SetUp() override {
    OrchardScene::SetUp();
    MakePlayer();
    Step();
  }
  // One step follows each fruit, so they join the column singly and the returned order is the
  // order from the bottom up.
  std::vector<game::Fruit*> Pick(int count) {
    std::vector<game::Fruit*> picked;
    for (int i = 0; i < count; ++i) {
      picked.push_back(&FruitAt({0.3f, 0.3f, 0.0f}));
      Step();
    }
    return picked;
  }
};

TEST_F(FruitStackTest, TheTenthFruitShowsTheFullSignAndTheEleventhIsLeft) {
  const std::vector<game::Fruit*> fruit = Pick(9);
  EXPECT_EQ(stack->GetCollectedFruitsAmount(), 9);
  EXPECT_FALSE(sign->activeSelf());
  Pick(1);
  EXPECT_TRUE(sign->activeSelf());
  const Vector3 at = sign->transform().localPosition();
  // The sign sits half a unit above ten fruits spaced 0.6 apart, at 0.6 * 10 + 0.5 = 6.5.
  EXPECT_FLOAT_EQ(at.y, 0.6f * 10 + 0.5f);
  EXPECT_FLOAT_EQ(at.x, 0.0f);

  game::Fruit& eleventh = *Pick(1).front();
  EXPECT_EQ(stack->GetCollectedFruitsAmount(), 10);
  EXPECT_FALSE(eleventh.isCollected);
  EXPECT_TRUE(eleventh.isCollectible) << "a full column leaves the fruit for later";

  const game::Fruit& carried = *fruit.front();
  EXPECT_TRUE(carried.isCollected);
  EXPECT_FALSE(carried.isCollectible);
}

TEST_F(FruitStackTest, AFruitThatIsNotCollectibleYetIsNotPickedUp) {
  game::Fruit& falling = FruitAt({0.3f, 0.3f, 0.0f}, false);
  Step(5);
  EXPECT_EQ(stack->GetCollectedFruitsAmount(), 0);
  EXPECT_FALSE(falling.isCollected);
}

TEST_F(FruitStackTest, TheColumnSettlesOnTheStackBaseOneFruitAboveTheOther) {
  Pick(3);
  StepSeconds(15.0);  // the created-with follow rates are slow
  for (int i = 0; i < 3; ++i) {
    // The lowest fruit rests on the base itself and each further one 0.6 higher, so the third
    // settles 1.2 above it.
    const Vector3 expected = stackBase->transform().position() + Vector3{0.0f, 0.6f, 0.0f} * static_cast<float>(i);
    EXPECT_NEAR(Vector3::Distance(stack->GetFruit(i)->transform().position(), expected), 0.0f, 0.05f) << i;
  }
  // A carried fruit is out of the physics: kinematic and fully frozen.
  const auto* body = stack->GetFruit(0)->body();
  EXPECT_TRUE(body->isKinematic);
  EXPECT_EQ(body->constraints, RigidbodyConstraints::FreezeAll);
}

TEST_F(FruitStackTest, RemovingAFruitMakesTheOneAboveFollowTheOneBelow) {
  const std::vector<game::Fruit*> fruit = Pick(4);
  // With the third of four gone, the fourth takes the second as its target and keeps the 0.6 gap.
  // When the lowest goes as well, the second follows the base with no offset, or the column would
  // hover one fruit too high.
  stack->RemoveFruitFromList(fruit[2]);
  EXPECT_EQ(fruit[3]->target(), &fruit[1]->transform());
  EXPECT_EQ(fruit[3]->targetOffset().y, 0.6f);
  stack->RemoveFruitFromList(fruit[0]);
  EXPECT_EQ(fruit[1]->target(), &stackBase->transform());
  EXPECT_EQ(fruit[1]->targetOffset(), Vector3::zero());
  EXPECT_EQ(stack->GetCollectedFruitsAmount(), 2);
  EXPECT_EQ(stack->GetLastFruit(), fruit[3]);
}

TEST_F(FruitStackTest, DroppingAtTheDoorKeepsTheCountUntilTheFruitIsMadeCollectibleAgain) {
  const std::vector<game::Fruit*> fruit = Pick(10);
  ASSERT_TRUE(sign->activeSelf());
  stack->DropFruits(true);
  EXPECT_EQ(stack->GetCollectedFruitsAmount(), 10);
  EXPECT_FALSE(sign->activeSelf());
  Step(3);
  for (game::Fruit* f : fruit) {
    EXPECT_FALSE(f->isCollected);
    EXPECT_FALSE(f->body()->isKinematic) << "dropped fruit falls";
  }
  // The fruit falls where the player stands; were it not still listed, the stack could take it
  // straight back.
  EXPECT_EQ(stack->GetCollectedFruitsAmount(), 10) << "listed fruit is not picked up again";

  stack->MakeFruitsCollectibleAgain();
  EXPECT_EQ(stack->GetCollectedFruitsAmount(), 0);
  for (game::Fruit* f : fruit) EXPECT_TRUE(f->isCollectible);
}

TEST_F(FruitStackTest, RaisingTheLimitHidesTheSignAndLoweringItKeepsTheFruit) {
  Pick(10);
  ASSERT_TRUE(sign->activeSelf());
  stack->SetStackLimit(14);
  EXPECT_FALSE(sign->activeSelf());
  // The new limit of 4 is below the ten carried. A limit only governs further pick-ups, so the
  // count may exceed it.
  stack->SetStackLimit(4);
  EXPECT_EQ(stack->GetCollectedFruitsAmount(), 10);
  EXPECT_EQ(stack->maxCollectableFruits, 4);
}

}  // namespace
