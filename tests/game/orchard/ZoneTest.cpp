/*
 * Checks when a trigger zone fires for a player resting inside it. CountingZone counts the trigger
 * and exit callbacks, the fixture places the zone away from the player, and the tests then move
 * the player or press a finger and read the counters and the armed flag.
 */
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/orchard/Zone.h"
#include "support/OrchardScene.h"
#include "support/PointerDriver.h"

using namespace engine;
using testing_support::OrchardScene;
using testing_support::PointerDriver;

namespace {

class CountingZone : public game::Zone {
 public:
  int triggered = 0;
  int exits = 0;
  void OnZoneTriggered(engine::Collider*) override { ++triggered; }
  void OnZoneExit(engine::Collider*) override { ++exits; }
};

class ZoneTest : public OrchardScene {
 protected:
  CountingZone* zone = nullptr;
  PointerDriver finger{world};

  void SetUp() override {
    OrchardScene::SetUp();
    SceneObject& o = Make("Zone");
    o.transform().SetPosition({0.0f, 0.0f, 10.0f});
    auto& box = o.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {4.0f, 2.0f, 4.0f};
    zone = &o.AddComponent<CountingZone>();
    // The box is 4 deep around z = 10, so it spans 8 to 12 and the player at 0 starts outside.
    MakePlayer({0.0f, 0.0f, 0.0f}, 0.3f);
    Step();
  }
  void PlaceAt(float z) {
    playerBody->SetPosition({0.0f, 0.0f, z});
    Step(2);  // the overlap begins, then lasts
  }
};

TEST_F(ZoneTest, FiresOncePerRestAndTouchingReArmsIt) {
  finger.Press({50.0f, 50.0f});  // walking in with the finger down
  PlaceAt(10.0f);
  Step(3);
  EXPECT_EQ(zone->triggered, 0);
  finger.Release();
  Step(5);
  EXPECT_EQ(zone->triggered, 1) << "once per rest, not every step";
  finger.Press({50.0f, 50.0f});
  // The press alone runs the exit and arms the zone again: the player has not moved, so the
  // release can fire it a second time.
  EXPECT_EQ(zone->exits, 1);
  EXPECT_TRUE(zone->isArmed());
  finger.Release();
  EXPECT_EQ(zone->triggered, 2);
}

TEST_F(ZoneTest, LeavingRunsTheExitButDoesNotReArm) {
  PlaceAt(10.0f);
  ASSERT_EQ(zone->triggered, 1);
  PlaceAt(0.0f);
  EXPECT_GE(zone->exits, 1);
  EXPECT_FALSE(zone->isArmed());
  PlaceAt(10.0f);
  EXPECT_EQ(zone->triggered, 1) << "walking back in at rest needs a touch first";
}

TEST_F(ZoneTest, OnlyThePlayerCounts) {
  FruitAt({0.5f, 0.3f, 10.0f});
  Step(3);
  EXPECT_EQ(zone->triggered, 0);
}

}  // namespace
