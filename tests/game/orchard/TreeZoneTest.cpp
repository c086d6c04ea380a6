/*
 * Tests a tree whose fruit is shaken loose by swiping while the player rests in its zone, and
 * which then regrows from a pool. The zone samples the swipe at intervals and counts those that
 * are long enough; enough of them drop one fruit, and the last fruit makes the whole crop
 * collectible and starts the regrowth. Meanwhile the zone's trigger is off and a bar fills. The
 * fixture builds tree, first crop, pool and bar before the zone component, then lets the player
 * come to rest so that each test starts with shaking under way.
 */
#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/core/GameSettings.h"
#include "game/orchard/FruitPooler.h"
#include "game/orchard/TreeZone.h"
#include "game/player/SwerveInputManager.h"
#include "game/widgets/TimerBar.h"
#include "support/OrchardScene.h"
#include "support/PointerDriver.h"

using namespace engine;
using testing_support::OrchardScene;
using testing_support::PointerDriver;

namespace {

class TreeZoneTest : public OrchardScene {
 protected:
  game::GameSettings settings;
  game::TreeZone* zone = nullptr;
  SceneObject* treeModel = nullptr;
  SceneObject* plant = nullptr;
  SceneObject* barRoot = nullptr;
  Image* fill = nullptr;
  BoxCollider* zoneTrigger = nullptr;
  std::vector<game::Fruit*> firstCrop;
  PointerDriver finger{world};
  const std::vector<Vector3> spots{{-0.8f, 3.0f, 0.0f}, {0.0f, 3.6f, 0.0f}, {0.8f, 3.0f, 0.0f}};

  void SetUp() override {
    OrchardScene::SetUp();
    settings.neededSwerveDistance = 15.0f;
    settings.neededSwerveCount = 3;
    Make("Swerve").AddComponent<game::SwerveInputManager>();
    auto& pool = Make("Pool").AddComponent<game::FruitPooler>();
    pool.fruitsList = {&lemon};
    pool.poolSize = 3;

    SceneObject& o = Make("Tree");
    zoneTrigger = &o.AddComponent<BoxCollider>();
    zoneTrigger->isTrigger = true;
    zoneTrigger->size = {4.0f, 2.0f, 4.0f};
    treeModel = &Make("Model", &o.transform());
    // The model is turned by 20 degrees so that its rest pose is not the identity; a shake that
    // ended at zero rotation instead of the recorded pose would then show.
    treeModel->transform().SetLocalEulerAngles({0.0f, 20.0f, 0.0f});
    plant = &Make("Plant", &treeModel->transform());
    for (const Vector3& spot : spots) {
      // The first crop is made directly and not taken from the pool, which lets a later test tell
      // regrown fruit from the original.
      SceneObject& f = world.Instantiate(lemon, &plant->transform());
      f.transform().SetLocalPosition(spot);
      f.GetComponent<game::FruitDrops>()->StartGrowing();
      firstCrop.push_back(f.GetComponent<game::Fruit>());
    }
    SceneObject& bar = Make("TimerBar", &o.transform());
    barRoot = &Make("Bar", &bar.transform());
    fill = &barRoot->AddComponent<Image>();
    barRoot->SetActive(false);
    auto& timer = bar.AddComponent<game::TimerBar>();
    timer.bar = barRoot;
    timer.fill = fill;

    zone = &o.AddComponent<game::TreeZone>();
    // One sample every four frames and three counted samples per fruit make twelve frames between
    // drops, the gap a test below measures.
    zone->timeToDropFruit = 4 * dt;
    zone->cooldown = 1.0f;
    zone->timerBar = &timer;
    zone->plantTransform = &plant->transform();
    zone->_gameSettings = &settings;
    zone->tree = treeModel;
    MakePlayer({0.0f, 0.0f, 0.0f}, 0.3f);
    Step(2);  // the player comes to rest in the zone
    ASSERT_TRUE(zone->isShaking());
  }

  // Holds the finger down, moving it `pixels` each frame, back and forth.
  void Swipe(int frames, float pixels) {
    if (!finger.isDown()) finger.Press({300.0f, 300.0f});
    for (int i = 0; i < frames; ++i) {
      // The direction flips with the frame number, so each frame moves the finger by the full
      // distance while it stays close to its starting point however long the swipe lasts.
      const float dx = (world.time().frameCount() % 2 == 0) ? pixels : -pixels;
      finger.DragTo(finger.position() + Vector2{dx, 0.0f});
    }
  }
  bool AnyCollectible() const {
    return std::any_of(firstCrop.begin(), firstCrop.end(), [](const game::Fruit* f) { return f->isCollectible; });
  }
};

TEST_F(TreeZoneTest, ASwipeOfExactlyTheNeededDistanceDoesNotCount) {
  const Quaternion pose = treeModel->transform().localRotation();
  // The distance has to exceed 15, not just reach it. Sixty-four frames hold sixteen samples, well
  // over the nine that would drop all three fruits if 15 counted.
  Swipe(64, 15.0f);
  EXPECT_EQ(zone->fruitCounter, 0);
  EXPECT_EQ(treeModel->transform().localRotation(), pose) << "no shake";
}

TEST_F(TreeZoneTest, EveryThirdSwipeDropsAFruitAndTheCropIsCollectibleAllAtOnceAtTheEnd) {
  const Vector3 position = treeModel->transform().localPosition();
  const Quaternion pose = treeModel->transform().localRotation();
  const float restZ = treeModel->transform().localEulerAngles().z;
  std::vector<int> dropFrames;
  float lowest = 0.0f, highest = 0.0f;
  finger.Press({300.0f, 300.0f});
  // Three fruits take about 36 frames, so the limit of 80 only ends the loop when the crop never
  // becomes collectible.
  for (int frame = 0; frame < 80 && !AnyCollectible(); ++frame) {
    const int before = zone->fruitCounter;
    Swipe(1, 16.0f);
    if (zone->fruitCounter != before) dropFrames.push_back(frame);
    float z = treeModel->transform().localEulerAngles().z - restZ;
    // Euler angles come back between 0 and 360, so a swing to -5 reads as 355; taking off 360
    // restores the sign that the lowest value needs.
    if (z > 180.0f) z -= 360.0f;
    lowest = std::min(lowest, z);
    highest = std::max(highest, z);
    if (zone->fruitCounter < 3) EXPECT_FALSE(AnyCollectible()) << "nothing is collectible before the last falls";
  }
  ASSERT_EQ(dropFrames.size(), 3u);
  EXPECT_EQ(dropFrames[1] - dropFrames[0], 12) << "three samples of four frames per fruit";
  EXPECT_EQ(dropFrames[2] - dropFrames[1], 12);
  for (const game::Fruit* f : firstCrop) EXPECT_TRUE(f->isCollectible) << "all in the same frame";
  EXPECT_NEAR(highest, 5.0f, 0.05f);  // frames sample the swing near its peak
  EXPECT_NEAR(lowest, -5.0f, 0.05f) << "the shake alternates";
  finger.Release();
  // The last shake may still be swinging when the finger lifts, so the pose is compared only after
  // it has had time to end.
  StepSeconds(0.25);
  EXPECT_EQ(treeModel->transform().localRotation(), pose) << "back exactly to the recorded pose";
  EXPECT_EQ(treeModel->transform().localPosition(), position);
  EXPECT_FALSE(zone->isShaking());
}

TEST_F(TreeZoneTest, TheTreeRegrowsFromThePoolUnderAFillingBarWithItsZoneOff) {
  while (!AnyCollectible()) Swipe(1, 20.0f);
  ASSERT_TRUE(zone->isRegrowing());
  EXPECT_TRUE(barRoot->activeSelf());
  // With its trigger off, the zone cannot be entered during regrowth, and the press and release
  // below must not start the shaking again.
  EXPECT_FALSE(zoneTrigger->enabled());
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
  ASSERT_EQ(zone->fruitDropsList.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    game::FruitDrops* grown = zone->fruitDropsList[i];
    EXPECT_EQ(grown->transform().parent(), &plant->transform());
    // The spots of the first crop are used again in the same order, so the tree looks as it did
    // before it was shaken.
    EXPECT_EQ(grown->GetFruitPosition(), spots[i]);
    EXPECT_EQ(std::find(firstCrop.begin(), firstCrop.end(), grown->GetComponent<game::Fruit>()), firstCrop.end())
        << "later crops come from the pool";
  }
  finger.Release();
  finger.Press({300.0f, 300.0f});
  finger.Release();
  EXPECT_FALSE(zone->isShaking()) << "a regrowing tree's zone is off";
  float lastFill = 0.0f;
  while (zone->isRegrowing()) {
    // The value is read before each step, so it holds the fill of the last frame still regrowing
    // and does not depend on what happens to the bar once regrowth ends.
    lastFill = fill->fillAmount();
    Step();
  }
  EXPECT_FLOAT_EQ(lastFill, 1.0f);
  EXPECT_FALSE(barRoot->activeSelf());
  EXPECT_TRUE(zoneTrigger->enabled());
  // The player has stood in the zone all along; pressing and releasing makes them come to rest
  // anew, which starts the shaking now that the trigger is on again.
  finger.Press({300.0f, 300.0f});
  finger.Release();
  Step();
  EXPECT_TRUE(zone->isShaking()) << "ripe again";
}

}  // namespace
