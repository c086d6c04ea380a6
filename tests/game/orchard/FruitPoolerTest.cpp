/*
 * Tests a fixed-size pool of fruit with one queue per kind, first through single handouts and then
 * through whole crops hung on a plant. A fruit stays in its queue while it is in use, so its own
 * state (inactive, collectible or collected) decides whether it may be handed out again. The
 * fixture fills in the pool's fields before the first Step, after which the copies exist.
 */
#include "engine/core/World.h"
#include "game/orchard/FruitPooler.h"
#include "support/OrchardScene.h"

using namespace engine;
using testing_support::OrchardScene;

namespace {

class FruitPoolerTest : public OrchardScene {
 protected:
  Template big =
      Template::Make<game::Fruit, game::FruitDrops>("Big", [](SceneObject& root, game::Fruit&, game::FruitDrops&) {
        root.transform().SetLocalScale(Vector3::one() * 2.0f);
      });
  game::FruitPooler* pool = nullptr;

  void SetUp() override {
    OrchardScene::SetUp();
    SceneObject& o = Make("FruitPooler");
    pool = &o.AddComponent<game::FruitPooler>();
    // The position in this list is the kind number that the pool's methods take: 0 for the lemon,
    // 1 for the big fruit. The differing scales, 1 and 2, show that each kind's own scale is read.
    pool->fruitsList = {&lemon, &big};
    pool->poolSize = 3;
    Step();
  }
};

TEST_F(FruitPoolerTest, CopiesWaitInactiveAtTheParkingSpotAndTheScalesAreRead) {
  EXPECT_EQ(pool->queueLength(0), 3u);
  EXPECT_EQ(pool->queueLength(1), 3u);
  EXPECT_EQ(pool->transform().childCount(), 6);
  for (Transform* child : pool->transform().children()) {
    EXPECT_FALSE(child->sceneObject().activeSelf());
    EXPECT_EQ(child->position(), (Vector3{100.0f, 100.0f, 100.0f}));
  }
  ASSERT_EQ(pool->startScales.size(), 2u);
  EXPECT_FLOAT_EQ(pool->startScales[0], 1.0f);
  EXPECT_FLOAT_EQ(pool->startScales[1], 2.0f);
}

// A fruit can be handed out if it is inactive or lies collectible on the ground; one that hangs on
// a tree or is collected is passed over. With three fruits in use the result is null and the queue
// still holds 3, since nothing is created to meet the demand. Kind numbers outside the list, 7 and
// -1 here, also give null.
TEST_F(FruitPoolerTest, HandsOutFreeFruitInTurnThenWhatLiesLongestOnTheGroundAndNeverGrows) {
  SceneObject* first = pool->GetPoolObject(0);
  SceneObject* second = pool->GetPoolObject(0);
  SceneObject* third = pool->GetPoolObject(0);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_NE(first, second);
  EXPECT_NE(second, third);
  EXPECT_EQ(pool->GetPoolObject(0), nullptr) << "all three hang on trees";
  second->SetActive(false);  // turned into juice
  EXPECT_EQ(pool->GetPoolObject(0), second);

  const auto fruit = [](SceneObject* o) { return o->GetComponent<game::Fruit>(); };
  fruit(first)->isCollectible = true;   // fallen and left lying
  fruit(second)->isCollectible = true;  // fallen later
  fruit(third)->isCollected = true;     // carried, or in a basket
  EXPECT_EQ(pool->GetPoolObject(0), first) << "the one lying longest";
  fruit(first)->isCollectible = false;  // on a tree again
  EXPECT_EQ(pool->GetPoolObject(0), second);
  fruit(second)->isCollectible = false;
  EXPECT_EQ(pool->GetPoolObject(0), nullptr) << "nothing free or lying";
  EXPECT_EQ(pool->queueLength(0), 3u);
  EXPECT_EQ(pool->GetPoolObject(7), nullptr);
  EXPECT_EQ(pool->GetPoolObject(-1), nullptr);
}

TEST_F(FruitPoolerTest, ACropGrowsPastItsSizeOverTheCooldownThenSettles) {
  SceneObject& plant = Make("Plant");
  // The plant stands away from the origin so that local and world positions differ: spots[1] is
  // {1, 3, 0} under the plant but {6, 3, 0} in the world, and the fruit has to report the former.
  plant.transform().SetPosition({5.0f, 0.0f, 0.0f});
  std::vector<game::FruitDrops*> crop;
  const std::vector<Vector3> spots = {{0.0f, 2.0f, 0.0f}, {1.0f, 3.0f, 0.0f}};
  pool->SpawnFruitOntoTree(spots, &plant.transform(), crop, 1, 1.0f);
  ASSERT_EQ(crop.size(), 2u);
  EXPECT_EQ(crop[1]->transform().parent(), &plant.transform());
  EXPECT_EQ(crop[1]->GetFruitPosition(), spots[1]);
  EXPECT_EQ(crop[0]->transform().localScale(), Vector3::zero());
  StepSeconds(1.0);
  // At the end of the one-second cooldown the fruit stands a tenth above its size, 2.0 * 1.1 =
  // 2.2, before it shrinks back to 2.0.
  EXPECT_NEAR(crop[0]->transform().localScale().x, 2.2f, 1e-4f);
  StepSeconds(0.3);
  EXPECT_NEAR(crop[0]->transform().localScale().x, 2.0f, 1e-4f);
  EXPECT_FALSE(crop[0]->GetComponent<game::Fruit>()->isCollectible);
}

TEST_F(FruitPoolerTest, ARegrownFruitFallsIntoItsBasketAtFullSpeedAgain) {
  SceneObject& plant = Make("Plant");
  std::vector<game::FruitDrops*> crop;
  pool->SpawnFruitOntoTree({{0.0f, 2.0f, 0.0f}}, &plant.transform(), crop, 0, 0.1f);
  auto* fruit = crop[0]->GetComponent<game::Fruit>();
  for (int throws = 0; throws < 80; ++throws) fruit->FallSpeed();
  ASSERT_LT(fruit->fallSpeedTime(), 0.0f) << "eighty throws in one life use the factor up";
  fruit->sceneObject().SetActive(false);  // turned into juice
  crop.clear();
  // Three turns are needed because the used fruit went to the back of its queue: the other two
  // come out first and the third turn returns it. Hanging it again has to restore the factor to 1,
  // or it would keep the negative value from its earlier life.
  for (int turn = 0; turn < 3; ++turn) pool->SpawnFruitOntoTree({{0.0f, 2.0f, 0.0f}}, &plant.transform(), crop, 0, 0.1f);
  ASSERT_EQ(crop.back()->GetComponent<game::Fruit>(), fruit) << "the pool hands the same fruit out again";
  EXPECT_FLOAT_EQ(fruit->fallSpeedTime(), 1.0f);
}

}  // namespace
