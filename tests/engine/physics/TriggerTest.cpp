#include "PhysicsScene.h"

using namespace engine;
using physics_test::PhysicsTest;
using physics_test::TriggerRecorder;
using Events = std::vector<std::string>;

namespace {

class TriggerTest : public PhysicsTest {
 protected:
  // A 2 x 2 x 2 trigger zone centred at x = 0, and a player walking through it along X.
  SceneObject* zone = nullptr;
  TriggerRecorder* zoneLog = nullptr;
  Rigidbody* player = nullptr;
  TriggerRecorder* playerLog = nullptr;

  void SetUp() override {
    zone = &StaticBox("zone", {0, 1, 0}, {2, 2, 2}, /*trigger=*/true);
    zoneLog = &zone->AddComponent<TriggerRecorder>();
    player = &Walker("player", {-3, 0, 0});
    playerLog = &player->sceneObject().AddComponent<TriggerRecorder>();
    world.FlushPending();
  }
  void PlaceAt(float x) { player->SetPosition({x, 1, 0}); }
};

TEST_F(TriggerTest, ABodyWalkingThroughAZoneEntersStaysAndExits) {
  player->velocity = {4, 0, 0};  // from x = -3, touches the zone at x = -1.5 and leaves after 1.5
  StepSeconds(0.25);
  EXPECT_TRUE(zoneLog->events.empty());
  StepSeconds(1.0);
  ASSERT_FALSE(zoneLog->events.empty());
  EXPECT_EQ(zoneLog->events.front(), "Enter player");
  EXPECT_EQ(zoneLog->otherTags.front(), "Player");
  StepSeconds(1.0);

  // Enter once, stay on every later step of the overlap, exit once; the body hears the same.
  const Events& e = zoneLog->events;
  EXPECT_EQ(zoneLog->Count("Enter player"), 1);
  EXPECT_EQ(zoneLog->Count("Exit player"), 1);
  EXPECT_EQ(e.back(), "Exit player");
  const int stays = zoneLog->Count("Stay player");
  EXPECT_EQ(stays + 2, static_cast<int>(e.size()));
  EXPECT_NEAR(stays, 3.0 / 4.0 * 64.0, 2.0);  // 3 units of overlap at 4 units a second
  EXPECT_EQ(playerLog->Count("Enter zone"), 1);
  EXPECT_EQ(playerLog->Count("Stay zone"), stays);
  EXPECT_EQ(playerLog->Count("Exit zone"), 1);
}

TEST_F(TriggerTest, CallbacksComeInThePhysicsStepAfterTheBodyMoves) {
  PlaceAt(-1.6f);
  player->velocity = {6.4f, 0, 0};  // 0.1 a step: inside after the first step
  world.FlushPending();
  Step();
  EXPECT_EQ(zoneLog->events, Events{"Enter player"});
  Step();
  EXPECT_EQ(zoneLog->events.back(), "Stay player");
}

TEST_F(TriggerTest, DisablingAColliderEndsTheContactWithoutExitAndReEnablingEntersAgain) {
  PlaceAt(0);
  Step(3);
  ASSERT_EQ(zoneLog->Count("Enter player"), 1);

  Collider* body = player->GetComponent<Collider>();
  body->SetEnabled(false);
  Step(3);
  EXPECT_EQ(zoneLog->Count("Exit player"), 0);
  EXPECT_EQ(playerLog->Count("Exit zone"), 0);
  EXPECT_EQ(physics().contactCount(), 0u);

  body->SetEnabled(true);
  Step();
  EXPECT_EQ(zoneLog->Count("Enter player"), 2);
  EXPECT_EQ(zoneLog->events.back(), "Enter player");
}

TEST_F(TriggerTest, DeactivatingEitherObjectEndsTheContactWithoutExit) {
  for (SceneObject* o : {zone, &player->sceneObject()}) {
    PlaceAt(0);
    Step(2);
    const int enters = zoneLog->Count("Enter player");
    o->SetActive(false);
    Step(2);
    o->SetActive(true);
    Step();
    EXPECT_EQ(zoneLog->Count("Exit player"), 0) << o->name;
    EXPECT_EQ(zoneLog->Count("Enter player"), enters + 1) << o->name;
  }
}

TEST_F(TriggerTest, DisabledComponentsHearNothingButTheirSiblingsDo) {
  auto& quiet = zone->AddComponent<TriggerRecorder>();
  world.FlushPending();
  quiet.SetEnabled(false);
  PlaceAt(0);
  Step(2);
  EXPECT_TRUE(quiet.events.empty());
  EXPECT_EQ(zoneLog->events, (Events{"Enter player", "Stay player"}));
}

TEST_F(TriggerTest, ACallbackThatDestroysTheOtherObjectIsSafeAndSendsNoExit) {
  zoneLog->onEvent = [&](const std::string& kind, Collider& other) {
    if (kind == "Enter") world.Destroy(other.sceneObject());
  };
  PlaceAt(0);
  world.FrameUpdate(dt);  // the player is still there until the frame ends
  EXPECT_EQ(zoneLog->events, Events{"Enter player"});
  EXPECT_TRUE(playerLog->events.empty());  // its object is already on its way out
  world.FrameEnd();
  Step(3);
  EXPECT_EQ(zoneLog->events, Events{"Enter player"});
  EXPECT_EQ(world.Find("player"), nullptr);
  EXPECT_EQ(physics().contactCount(), 0u);
}

TEST_F(TriggerTest, DestroyingAnObjectInsideAZoneSendsNoExit) {
  PlaceAt(0);
  Step(2);
  world.Destroy(player->sceneObject());
  Step(3);
  EXPECT_EQ(zoneLog->events, (Events{"Enter player", "Stay player"}));
  EXPECT_EQ(physics().contactCount(), 0u);
  EXPECT_EQ(physics().colliders().size(), 1u);
}

TEST_F(TriggerTest, ACallbackThatDestroysItsOwnObjectOrDeactivatesTheOtherIsSafe) {
  // Two players in the zone; the zone destroys itself on its first enter, while a second
  // zone deactivates whoever enters it.
  auto& second = Walker("second", {0, 0, 0.5f});
  auto& secondLog = second.sceneObject().AddComponent<TriggerRecorder>();
  auto& gate = StaticBox("gate", {0, 1, 0}, {2, 2, 2}, /*trigger=*/true);
  auto& gateLog = gate.AddComponent<TriggerRecorder>();
  world.FlushPending();
  zoneLog->onEvent = [&](const std::string&, Collider&) { world.Destroy(*zone); };
  gateLog.onEvent = [](const std::string&, Collider& other) { other.sceneObject().SetActive(false); };
  PlaceAt(0);
  world.FrameUpdate(dt);
  EXPECT_EQ(zoneLog->events.size(), 1u);
  world.FrameEnd();

  EXPECT_FALSE(player->sceneObject().activeSelf());
  EXPECT_FALSE(second.sceneObject().activeSelf());
  EXPECT_EQ(gateLog.events, (Events{"Enter player", "Enter second"}));
  // The zone went before it could tell the second player; the gate's enter came after
  // the gate had switched that player off.
  EXPECT_TRUE(secondLog.events.empty());
  Step(3);
  EXPECT_EQ(world.Find("zone"), nullptr);
  EXPECT_EQ(physics().contactCount(), 0u);
  EXPECT_EQ(gateLog.Count("Exit player") + gateLog.Count("Exit second"), 0);
}

TEST_F(TriggerTest, CallbacksFollowRegistrationOrderWithExitsFirst) {
  auto& next = StaticBox("next", {2, 1, 0}, {2, 2, 2}, /*trigger=*/true);
  next.AddComponent<TriggerRecorder>();
  StaticBox("watcher", {1.2f, 1, 0}, {0.2f, 2, 2}, /*trigger=*/true);
  world.FlushPending();
  PlaceAt(-0.6f);  // inside "zone" and touching nothing else
  Step();
  playerLog->events.clear();

  PlaceAt(1.6f);  // out of "zone", into "next" and "watcher"
  Step();
  EXPECT_EQ(playerLog->events, (Events{"Exit zone", "Enter next", "Enter watcher"}));
}

TEST_F(TriggerTest, CollidersMeetOnlyWhenOneOfThemHasABody) {
  StaticBox("rock", {0, 1, 0}, Vector3::one());
  auto& other = StaticBox("otherZone", {0.5f, 1, 0}, Vector3::one(), /*trigger=*/true);
  auto& otherLog = other.AddComponent<TriggerRecorder>();
  auto& cart = StaticBox("cart", {0.5f, 1, 0}, Vector3::one());
  world.FlushPending();
  Step();
  EXPECT_TRUE(zoneLog->events.empty()) << "static scenery in a static zone is no visitor";
  EXPECT_TRUE(otherLog.events.empty());
  cart.AddComponent<Rigidbody>().isKinematic = true;  // a kinematic body counts
  world.FlushPending();
  Step();
  EXPECT_EQ(zoneLog->events, Events{"Enter cart"});
  EXPECT_EQ(otherLog.events, Events{"Enter cart"});
}

TEST_F(TriggerTest, AColliderOnAChildOfABodyReportsToTheBodyObjectToo) {
  auto& cart = Make("cart");
  cart.transform().SetPosition({10, 0, 10});
  auto& cartBody = cart.AddComponent<Rigidbody>();
  cartBody.useGravity = false;
  auto& cartLog = cart.AddComponent<TriggerRecorder>();
  auto& basket = Make("basket", &cart.transform());
  basket.transform().SetLocalPosition({0, 1, 0});
  Box(basket, Vector3::one());
  auto& basketLog = basket.AddComponent<TriggerRecorder>();
  world.FlushPending();

  cartBody.SetPosition({0, 0, 0});
  Step();
  EXPECT_EQ(basketLog.events, Events{"Enter zone"});
  EXPECT_EQ(cartLog.events, Events{"Enter zone"});
  EXPECT_EQ(zoneLog->events.back(), "Enter basket");
}

TEST_F(TriggerTest, AColliderFollowsTheBodyItIsMovedUnderAndLeavesTheOneItIsTakenFrom) {
  auto& cart = Make("cart");
  cart.transform().SetPosition({10, 0, 10});
  cart.AddComponent<Rigidbody>().useGravity = false;
  auto& cartLog = cart.AddComponent<TriggerRecorder>();
  auto& basket = StaticBox("basket", {0, 1, 0}, Vector3::one());  // inside the zone, no body yet
  world.FlushPending();
  Step();
  EXPECT_TRUE(zoneLog->events.empty());
  basket.transform().SetParent(&cart.transform());  // keeps its place in the zone
  Step();
  EXPECT_EQ(zoneLog->events, Events{"Enter basket"}) << "the step sees the new body at once";
  EXPECT_EQ(cartLog.events, Events{"Enter zone"});
  basket.transform().SetParent(nullptr);
  Step();
  EXPECT_EQ(zoneLog->events.back(), "Exit basket") << "without a body it no longer meets the zone";
}

}  // namespace
