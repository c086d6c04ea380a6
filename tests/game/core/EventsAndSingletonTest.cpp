/*
 * Checks what happens when subscribers change during a raise, and how a singleton is made, kept
 * and replaced. A raise works on the list it started with, so changes made inside a handler count
 * from the next raise. Instance finds or creates the one component, which outlives scene loads,
 * while a second copy removes itself.
 */
#include <string>
#include <vector>

#include "game/core/EventManager.h"
#include "game/core/Singleton.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

class EventsTest : public TestWorld {};

TEST_F(EventsTest, ARaiseCallsEverySubscriberItBeganWithAndNoLaterOne) {
  auto& events = world.system<game::EventManager>();
  std::vector<std::string> calls;
  // Declared before the first handler so that it can be captured by reference; it gets its value
  // below, before the first raise.
  game::EventSubscription second;
  events.CoinCollected.Subscribe([&](int32_t a) {
    calls.push_back("first " + std::to_string(a));
    events.CoinCollected.Unsubscribe(second);
    // Each raise adds one more of these. The second raise therefore calls just the one added by
    // the first.
    events.CoinCollected.Subscribe([&](int32_t) { calls.push_back("late"); });
  });
  second = events.CoinCollected.Subscribe([&](int32_t) { calls.push_back("second"); });
  events.OnCoinCollected(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 5", "second"})) << "removed during the raise, still called once";
  calls.clear();
  events.OnCoinCollected(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "late"})) << "removed for the next raise; added ones hear it";
  events.OnNextClicked();  // no subscriber: nothing happens
  EXPECT_EQ(calls.size(), 2u);
}

class Unique : public game::Singleton<Unique> {
 public:
  // Instance gives the object it creates this name.
  static constexpr const char* kTypeName = "Unique";
  int woke = 0;
  void SingletonAwake() override { ++woke; }
};

TEST_F(EventsTest, SingletonIsMadeOnDemandSurvivesLoadsAndALaterCopyDestroysItself) {
  world.scenes().SetBuildList({{"a", [](World&) {}}, {"b", [](World& w) { w.CreateObject("copy").AddComponent<Unique>(); }}});
  world.scenes().LoadSceneAsync(0);
  Step();
  Unique& first = game::Singleton<Unique>::Instance(world);
  EXPECT_EQ(first.sceneObject().name, "Unique");
  EXPECT_EQ(first.woke, 1);
  EXPECT_EQ(&game::Singleton<Unique>::Instance(world), &first);

  world.scenes().LoadSceneAsync(1);
  Step(2);
  const auto all = world.FindObjectsOfType<Unique>();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0], &first);
  EXPECT_EQ(world.Find("copy"), nullptr);
}

// Only the component is destroyed, so its object stays behind; the new instance must get an object
// of its own and wake once.
TEST_F(EventsTest, ASingletonWhoseComponentAloneIsDestroyedIsMadeAgain) {
  Unique& first = game::Singleton<Unique>::Instance(world);
  SceneObject& holder = first.sceneObject();
  world.Destroy(first);
  Step();
  Unique& second = game::Singleton<Unique>::Instance(world);
  EXPECT_EQ(second.woke, 1);
  EXPECT_NE(&second.sceneObject(), &holder);
}

}  // namespace
