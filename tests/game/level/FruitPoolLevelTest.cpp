#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "game/core/GameSettings.h"
#include "game/orchard/DropZone.h"
#include "game/orchard/Fruit.h"
#include "game/orchard/FruitCollectionController.h"
#include "game/orchard/FruitDrops.h"
#include "game/orchard/FruitPooler.h"
#include "game/orchard/FruitStorage.h"
#include "game/orchard/SellZone.h"
#include "game/orchard/TreeZone.h"
#include "game/entrance/PlayerMovementCoordinator.h"
#include "game/store/TankManagement.h"
#include "support/GameFixture.h"
#include "support/PointerDriver.h"

using namespace engine;
using testing_support::GameFixture;
using testing_support::PointerDriver;

namespace {

constexpr int32_t kLemon = 0;

// The first level with its lemon zones open (six lemon trees), the biggest stack and
// basket, and a lemonade tank that is full, so thrown lemons wait in the basket. The
// player shakes the lemon trees, carries, drops and sells as a player does, and every
// frame each of the pool's lemons is checked to be in one place only.
class FruitPoolLevelTest : public GameFixture {
 protected:
  game::FruitPooler* pool = nullptr;
  game::FruitCollectionController* stack = nullptr;
  game::FruitStorage* basket = nullptr;
  std::vector<game::TreeZone*> trees;
  std::vector<SceneObject*> pooled;  // the pool's lemons
  std::set<SceneObject*> loose;      // pooled lemons in play but in no list, in the last frame
  int32_t mostInPlay = 0;
  int64_t takenFromTheGround = 0;
  std::unique_ptr<PointerDriver> finger;
  int64_t faults = 0;
  std::string firstFault;

  void SetUp() override {
    GameFixture::SetUp();
    game::SaveData save;
    save.tutorialStage = game::kTutorialStageOfANewLevel;
    for (size_t zone : {0u, 1u, 3u, 4u}) save.zonesOpened[zone] = true;  // the lemon trees
    save.stackLimitLevel = 5;
    save.lemonadeLevel = 4;
    WriteSave(save);
    Launch();
    Step(4);
    pool = world->FindObjectOfType<game::FruitPooler>();
    ASSERT_NE(pool, nullptr);
    for (Transform* child : pool->transform().children())
      if (child->sceneObject().GetComponent<game::Fruit>()->targetBeverage == game::AvailableBeverages::Lemonade)
        pooled.push_back(&child->sceneObject());
    ASSERT_EQ(static_cast<int32_t>(pooled.size()), pool->poolSize);
    for (game::TreeZone* tree : world->FindObjectsOfType<game::TreeZone>())
      if (tree->fruitNumber == kLemon) trees.push_back(tree);
    ASSERT_EQ(trees.size(), 6u);
    world->FindObjectOfType<game::PlayerMovementCoordinator>()->GetOutside();
    StepSeconds(1.0);
    stack = world->FindObjectOfType<game::FruitCollectionController>();
    basket = world->FindObjectOfType<game::DropZone>()->baskets[kLemon];
    ASSERT_EQ(stack->maxCollectableFruits, 40);
    ASSERT_EQ(basket->maxFruit, 13);
    for (game::TankManagement* tank : world->FindObjectsOfType<game::TankManagement>())
      if (tank->tankType == game::AvailableBeverages::Lemonade) {
        tank->readyToMakeJuice = tank->maxJuice;
        tank->effectiveReadyToMakeJuice = static_cast<int32_t>(tank->maxJuice);
      }
    finger = std::make_unique<PointerDriver>(*world, dt);
  }

  // One frame, then where every pooled lemon is: in at most one of a basket, the
  // stack and a tree's crop, and active while it is; taken from the ground for a
  // crop only when no lemon was free.
  void Frame() {
    world->Frame(dt);
    Check();
  }
  void Check() {
    std::multiset<const SceneObject*> placed;
    for (const game::FruitStorage* b : world->FindObjectsOfType<game::FruitStorage>())
      for (const Transform* t : b->fruitAmountInBasket) placed.insert(&t->sceneObject());
    for (const game::Fruit* f : stack->collectedFruits()) placed.insert(&f->sceneObject());
    std::set<const SceneObject*> onTrees;
    for (const game::TreeZone* tree : trees)
      for (const game::FruitDrops* d : tree->fruitDropsList) onTrees.insert(&d->sceneObject());
    std::set<SceneObject*> nowLoose;
    int32_t inPlay = 0;
    std::vector<const SceneObject*> fromTheGround;
    for (SceneObject* o : pooled) {
      const size_t places = placed.count(o) + onTrees.count(o);
      if (places > 1) Fault(*o, "in two places");
      if (places > 0 && !o->activeSelf()) Fault(*o, "listed but back in the pool");
      if (loose.count(o) && onTrees.count(o)) fromTheGround.push_back(o);
      if (places == 0 && o->activeSelf()) nowLoose.insert(o);
      if (o->activeSelf()) ++inPlay;
    }
    takenFromTheGround += static_cast<int64_t>(fromTheGround.size());
    if (!fromTheGround.empty() && inPlay < pool->poolSize) Fault(*fromTheGround.front(), "taken from the ground");
    mostInPlay = std::max(mostInPlay, inPlay);
    loose = std::move(nowLoose);
  }
  void Fault(const SceneObject& lemon, const char* what) {
    if (faults++ == 0)
      firstFault = "lemon " + std::to_string(lemon.instanceId()) + " " + what + " in frame " +
                   std::to_string(world->time().frameCount());
  }
  void Frames(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / dt); ++i) Frame();
  }
  void StandAt(Vector3 at) {
    Rigidbody* body = stack->GetComponent<Rigidbody>();
    body->SetPosition({at.x, body->position().y, at.z});
    for (int i = 0; i < 3; ++i) Frame();
  }
  // Rests in front of the trunk and swipes until the crop is down.
  void Shake(game::TreeZone& tree) {
    StandAt(tree.transform().position() + Vector3{0.0f, 0.0f, 1.7f});
    ASSERT_TRUE(tree.isShaking());
    finger->Press({540.0f, 900.0f});
    Check();
    for (int i = 0; i < 600 && tree.isShaking(); ++i) {
      finger->DragTo(finger->position() + Vector2{i % 2 == 0 ? 40.0f : -40.0f, 0.0f});
      Check();
    }
    finger->Release();
    Frames(0.2);  // the crop is picked up where there is room
  }
  void ShakeEveryTree() {
    for (game::TreeZone* tree : trees) {
      for (int i = 0; i < 30 * 64 && !tree->isRipe(); ++i) Frame();
      Shake(*tree);
    }
  }
  // Rests in the sell zone until the stack is down to `keep`.
  void SellDownTo(int32_t keep) {
    StandAt(world->FindObjectOfType<game::SellZone>()->transform().position());
    for (int i = 0; i < 60 * 64 && stack->GetCollectedFruitsAmount() > keep; ++i) Frame();
    StandAt({0.0f, 0.0f, 0.0f});
    Frames(0.5);  // the last sold lemons land
  }
  void FillTheBasket() {
    StandAt(world->FindObjectOfType<game::DropZone>()->transform().position());
    for (int i = 0; i < 20 * 64 && basket->HasStorage(); ++i) Frame();
    StandAt({0.0f, 0.0f, 0.0f});
  }
  bool EveryCropFull() const {
    return std::all_of(trees.begin(), trees.end(),
                       [](const game::TreeZone* t) { return t->fruitDropsList.size() == 5; });
  }
};

TEST_F(FruitPoolLevelTest, CropAfterCropTakesNoLemonThatIsCarriedOrWaitsInTheBasket) {
  ShakeEveryTree();  // the trees' own first crops come down; the pool grows the next
  SellDownTo(0);
  ShakeEveryTree();
  FillTheBasket();
  const std::vector<Transform*> waiting = basket->fruitAmountInBasket;
  ASSERT_EQ(waiting.size(), 13u);
  SellDownTo(0);
  // Far more crops than the pool holds lemons, many left lying where they rolled.
  for (int round = 0; round < 5; ++round) {
    ShakeEveryTree();
    EXPECT_TRUE(EveryCropFull()) << "round " << round;
    SellDownTo(0);
  }
  ShakeEveryTree();
  ShakeEveryTree();  // a full stack picks nothing more up
  ASSERT_EQ(stack->GetCollectedFruitsAmount(), 40);
  const std::vector<game::Fruit*> carried = stack->collectedFruits();
  ShakeEveryTree();
  EXPECT_TRUE(EveryCropFull());

  EXPECT_EQ(stack->collectedFruits(), carried);
  EXPECT_EQ(basket->fruitAmountInBasket, waiting);
  EXPECT_EQ(mostInPlay, pool->poolSize) << "the level has been at its fullest";
  EXPECT_GT(takenFromTheGround, 0) << "lemons left lying made the later crops";
  EXPECT_EQ(faults, 0) << "the first: " << firstFault;
}

// Every level's pool, built with its whole island open, holds what can be held at once
// (a crop on every tree of the kind with most trees, the biggest stack and the biggest
// basket) and a fallen crop under every one of those trees.
class FruitPoolSizeTest : public GameFixture {};

TEST_F(FruitPoolSizeTest, EachLevelsPoolCoversItsFullestOrchard) {
  const game::GameSettings& settings = content->assets().settings;
  int32_t stack = 0, basket = 0;
  for (const auto& row : settings.stackUpgrade) stack = std::max(stack, row.stackLimit);
  for (const auto* table : {&settings.lemonadeLevels, &settings.strawberryLevelTable, &settings.orangeJuiceLevels})
    for (const auto& row : *table) basket = std::max(basket, row.storageSize);
  for (int32_t level = 1; level <= 3; ++level) {
    world.reset();
    game::SaveData save;
    save.levelNumber = level;
    save.tutorialStage = game::kTutorialStageOfANewLevel;
    save.zonesOpened.fill(true);
    WriteSave(save);
    Launch();
    Step(4);
    ASSERT_EQ(world->scenes().activeSceneName(), "Level" + std::to_string(level));
    int32_t onTrees[3] = {0, 0, 0};
    for (const game::TreeZone* tree : world->FindObjectsOfType<game::TreeZone>())
      onTrees[tree->fruitNumber] += static_cast<int32_t>(tree->fruitPositions.size());
    const int32_t most = *std::max_element(std::begin(onTrees), std::end(onTrees));
    EXPECT_GE(world->FindObjectOfType<game::FruitPooler>()->poolSize, most + stack + basket + most)
        << "level " << level;
  }
}

}  // namespace
