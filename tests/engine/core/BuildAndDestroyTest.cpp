/*
 * Checks component hooks and object lifetime when a change comes at an awkward time. One test
 * toggles a surviving component from inside scene builds, the other moves a child out of a parent
 * already marked for destruction. Scene loads and destruction are requested first and take effect
 * in the next Step(), so the order of calls around each step matters.
 */
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

class Counter : public Component {
 public:
  int enables = 0, disables = 0, updates = 0;
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
  void Update() override { ++updates; }
};

class BuildAndDestroyTest : public TestWorld {};

TEST_F(BuildAndDestroyTest, ASurvivorToggledDuringASceneBuildGetsItsHooks) {
  SceneObject& keeper = Make("keeper");
  Counter& c = keeper.AddComponent<Counter>();
  world.DontDestroyOnLoad(keeper);
  Step();
  ASSERT_EQ(c.enables, 1);
  world.scenes().SetBuildList({{"off", [&c](World&) { c.SetEnabled(false); }}, {"on", [&c](World&) { c.SetEnabled(true); }}});
  world.scenes().LoadSceneAsync(0);
  Step();
  EXPECT_EQ(c.disables, 1);
  world.scenes().LoadSceneAsync(1);
  Step();
  EXPECT_EQ(c.enables, 2);
}

TEST_F(BuildAndDestroyTest, AChildTakenOutOfATreeBeingDestroyedStays) {
  SceneObject& tree = Make("tree");
  SceneObject& fruit = Make("fruit", &tree.transform());
  Counter& c = fruit.AddComponent<Counter>();
  Step();
  world.Destroy(tree);
  EXPECT_TRUE(fruit.isDestroying()) << "it goes with its parent unless moved out";
  EXPECT_EQ(world.Find("fruit"), nullptr);
  // This has to come before the next step, which carries out the destruction and would take the
  // fruit along.
  fruit.transform().SetParent(nullptr);
  EXPECT_FALSE(fruit.isDestroying());
  Step();
  ASSERT_EQ(world.Find("fruit"), &fruit);
  EXPECT_EQ(world.Find("tree"), nullptr);
  const int updates = c.updates;
  Step();
  EXPECT_GT(c.updates, updates);
  world.Destroy(fruit);
  Step();
  EXPECT_EQ(world.objectCount(), 0u);
}

}  // namespace
