/*
 * Checks how a world is searched for components and how scene loads replace its contents. The
 * search tests build small hierarchies with Make, change activity, parenting or lifetime, and
 * compare the int values of the Markers found. The scene tests hand the world a build list of
 * names and builder functions, ask for a load by index and then step frames, since the switch
 * happens during a Step and not in the request. Objects passed to DontDestroyOnLoad stay across
 * the switch, and completion callbacks depend on an owner component that must still exist.
 */
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

class Marker : public Component {
 public:
  explicit Marker(int v = 0) : value(v) {}
  int value;
};
// The fixed 99 shows in the results that a search for Marker also returns components of derived
// types.
class Derived : public Marker {
 public:
  Derived() : Marker(99) {}
};

class FindTest : public TestWorld {};

TEST_F(FindTest, FindByTypeSkipsInactiveObjectsAndKeepsCreationOrder) {
  Make("one").AddComponent<Marker>(1);
  SceneObject& hidden = Make("two");
  hidden.AddComponent<Marker>(2);
  hidden.SetActive(false);
  Make("three").AddComponent<Derived>();
  SceneObject& parent = Make("parent");
  Make("child", &parent.transform()).AddComponent<Marker>(4);
  // The child's own flag stays on, but an inactive parent hides it, so value 4 must be missing
  // from the default search.
  parent.SetActive(false);

  std::vector<int> values;
  for (Marker* m : world.FindObjectsOfType<Marker>()) values.push_back(m->value);
  EXPECT_EQ(values, (std::vector<int>{1, 99}));
  EXPECT_EQ(world.FindObjectOfType<Marker>()->value, 1);
  // Passing true includes inactive objects, which brings back the values 2 and 4 beside 1 and 99.
  EXPECT_EQ(world.FindObjectsOfType<Marker>(true).size(), 4u);
  EXPECT_EQ(world.FindObjectOfType<Derived>()->value, 99);
}

// Searches repeat every frame, so what they find is remembered: it must follow every
// object and component that comes, goes, hides or is asked to go.
class Other {
 public:
  virtual ~Other() = default;
  int tag = 0;
};
// Other is the second base, so the search has to yield a properly converted pointer; treating the
// Marker address as an Other would point at the wrong part of the object.
class Both : public Marker, public Other {};

TEST_F(FindTest, RepeatedSearchesFollowWhatComesAndGoes) {
  // Searches afresh on each call, so a remembered result that missed a change would show up as
  // stale values.
  const auto values = [&] {
    std::vector<int> v;
    for (Marker* m : world.FindObjectsOfType<Marker>()) v.push_back(m->value);
    return v;
  };
  SceneObject& a = Make("a");
  a.AddComponent<Marker>(1);
  EXPECT_EQ(values(), (std::vector<int>{1}));
  SceneObject& b = Make("b");
  Marker& two = b.AddComponent<Marker>(2);
  EXPECT_EQ(values(), (std::vector<int>{1, 2})) << "a new object is found at once";
  a.AddComponent<Marker>(3);
  // Marker 3 was added after Marker 2 but sits on the older object a, so it comes first.
  EXPECT_EQ(values(), (std::vector<int>{1, 3, 2})) << "in creation order of the objects";
  b.SetActive(false);
  EXPECT_EQ(values(), (std::vector<int>{1, 3}));
  b.SetActive(true);
  world.Destroy(two);
  EXPECT_EQ(values(), (std::vector<int>{1, 3})) << "a component asked to go is no longer found";
  world.Destroy(a);
  EXPECT_EQ(values(), (std::vector<int>{})) << "nor an object asked to go";
  // Lets the requested destruction really happen; the result must stay empty once the objects are
  // gone, too.
  Step();
  EXPECT_EQ(values(), (std::vector<int>{}));
  Both& both = Make("c").AddComponent<Both>();
  both.value = 5;
  EXPECT_EQ(world.FindObjectOfType<Marker>(), static_cast<Marker*>(&both));
  EXPECT_EQ(world.FindObjectOfType<Other>(), static_cast<Other*>(&both)) << "found through its second base";
}

TEST_F(FindTest, ChildrenLookupsFollowHierarchyOrder) {
  SceneObject& root = Make("root");
  SceneObject& a = Make("a", &root.transform());
  SceneObject& b = Make("b", &root.transform());
  b.AddComponent<Marker>(2);
  a.AddComponent<Marker>(1);
  Make("a1", &a.transform()).AddComponent<Marker>(3);
  // Moves b in front of a. The walk then gives b (2), a (1) and a's child (3), where creation
  // order would have given 1, 2, 3.
  b.transform().SetSiblingIndex(0);
  std::vector<int> values;
  for (Marker* m : root.GetComponentsInChildren<Marker>()) values.push_back(m->value);
  EXPECT_EQ(values, (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(root.transform().Find("a/a1"), &a.transform().GetChild(0));
  a.SetActive(false);
  // Hiding a also hides a1 below it, which leaves b's Marker alone.
  EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 1u);
  EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 3u);
}

TEST_F(FindTest, SetParentKeepsWorldPoseUnlessAskedNot) {
  Transform& p = Make("p").transform();
  p.SetPosition({5, 0, 0});
  p.SetRotation(Quaternion::Euler(0, 90, 0));
  p.SetLocalScale({2, 2, 2});
  Transform& c = Make("c").transform();
  c.SetPosition({5, 0, 4});
  // By default the world pose is kept and the local pose is recomputed: the offset (0, 0, 4)
  // turned back by 90 degrees is (-4, 0, 0), and halved for the parent's scale it is (-2, 0, 0).
  c.SetParent(&p);
  const Vector3 w = c.position();
  EXPECT_NEAR(w.x, 5, 1e-5);
  EXPECT_NEAR(w.z, 4, 1e-5);
  EXPECT_NEAR(c.localPosition().x, -2, 1e-5);  // 4 units along +z is -x in the turned, doubled parent
  // With false the local pose is kept instead, so without a parent the local x of -2 becomes the
  // world x.
  c.SetParent(nullptr, false);
  EXPECT_NEAR(c.position().x, -2, 1e-5);
}

TEST_F(FindTest, DeactivatedParentingFollowsTheNewParent) {
  SceneObject& off = Make("off");
  off.SetActive(false);
  SceneObject& c = Make("c");
  c.transform().SetParent(&off.transform());
  // Checked without a Step: reparenting changes the effective activity at once.
  EXPECT_FALSE(c.activeInHierarchy());
  c.transform().SetParent(nullptr);
  EXPECT_TRUE(c.activeInHierarchy());
}

class ScenesTest : public TestWorld {};

TEST_F(ScenesTest, LoadReplacesTheSceneKeepsSurvivorsAndReportsProgress) {
  int builtB = 0;
  world.scenes().SetBuildList({
      {"A", [](World& w) { w.CreateObject("fromA").AddComponent<Marker>(1); }},
      {"B", [&builtB](World& w) {
         ++builtB;
         w.CreateObject("fromB").AddComponent<Marker>(2);
       }},
  });
  world.scenes().LoadSceneAsync(0);
  Step();
  EXPECT_EQ(world.scenes().activeSceneName(), "A");
  SceneObject& keeper = Make("keeper");
  Marker& keeperMarker = keeper.AddComponent<Marker>(7);
  world.DontDestroyOnLoad(keeper);
  // Not marked itself; it has to survive the load through its parent.
  Make("child", &keeper.transform());

  // Spreads the load over three frames. After the first the old scene is still in place, and after
  // two more the new one has replaced it.
  world.scenes().SetLoadFrames(3);
  auto load = world.scenes().LoadSceneAsync(1);
  bool completed = false;
  load->OnCompleted(keeperMarker, [&] { completed = true; });
  Step();
  EXPECT_FALSE(load->isDone());
  EXPECT_GT(load->progress(), 0.0f);
  EXPECT_NE(world.Find("fromA"), nullptr);
  Step(2);
  EXPECT_TRUE(load->isDone());
  EXPECT_TRUE(completed);
  EXPECT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(builtB, 1);
  EXPECT_EQ(world.Find("fromA"), nullptr);
  EXPECT_NE(world.Find("fromB"), nullptr);
  EXPECT_NE(world.Find("keeper"), nullptr);
  EXPECT_NE(world.Find("child"), nullptr);
  EXPECT_EQ(world.scenes().activeSceneIndex(), 1);
  // The build list has two entries, so index 5 is out of range and yields null instead of a load
  // handle.
  EXPECT_EQ(world.scenes().LoadSceneAsync(5), nullptr);
}

}  // namespace

namespace {

// A scene component that asks for the next scene and notes when it is done.
class SceneSwitcher : public Component {
 public:
  bool* done = nullptr;
  int value = 0;
  void Switch(int32_t index) {
    // The lambda holds a bare this, so the component is also passed as the owner, which ties the
    // callback to its lifetime. The index must be in the build list, because an index outside it
    // yields a null handle.
    world().scenes().LoadSceneAsync(index)->OnCompleted(*this, [this] {
      value = 1;  // touches the component: must not run once it is gone
      *done = true;
    });
  }
};

TEST_F(ScenesTest, ACompletionCallbackIsSkippedWhenItsOwnerWentWithTheOldScene) {
  world.scenes().SetBuildList({{"A", [](World& w) { w.CreateObject("switcher").AddComponent<SceneSwitcher>(); }},
                               {"B", [](World& w) { w.CreateObject("fromB"); }}});
  world.scenes().LoadSceneAsync(0);
  Step();
  bool sceneOwnerCalled = false;
  bool survivorCalled = false;
  // Looked up before the keeper gets its own SceneSwitcher, so the one found is certain to be
  // scene A's.
  SceneSwitcher* inScene = world.FindObjectOfType<SceneSwitcher>();
  ASSERT_NE(inScene, nullptr);
  inScene->done = &sceneOwnerCalled;
  SceneObject& keeper = Make("keeper");
  world.DontDestroyOnLoad(keeper);
  auto& survivor = keeper.AddComponent<SceneSwitcher>();
  survivor.done = &survivorCalled;
  inScene->Switch(1);
  // A second request for the same scene, this time with a callback owned by a component that
  // survives the switch.
  auto load = world.scenes().LoadSceneAsync(1);
  load->OnCompleted(survivor, [&] { survivorCalled = true; });
  Step(2);
  ASSERT_NE(world.Find("fromB"), nullptr);
  EXPECT_FALSE(sceneOwnerCalled) << "the owner was destroyed with scene A";
  EXPECT_TRUE(survivorCalled);
}

TEST_F(ScenesTest, ALoadBuildsTheSceneItWasAskedForEvenIfTheBuildListChanges) {
  world.scenes().SetBuildList({{"A", [](World& w) { w.CreateObject("fromA"); }},
                               {"B", [](World& w) { w.CreateObject("fromB"); }}});
  auto load = world.scenes().LoadSceneAsync(1);
  // The new list has no index 1 any more, so the pending load must rely on the builder and name
  // chosen when it was requested.
  world.scenes().SetBuildList({{"C", [](World& w) { w.CreateObject("fromC"); }}});
  Step();
  EXPECT_TRUE(load->isDone());
  EXPECT_NE(world.Find("fromB"), nullptr);
  EXPECT_EQ(world.scenes().activeSceneName(), "B");
}

TEST_F(ScenesTest, AnObjectWhoseSceneWasNeverSetDoesNotSurviveLoads) {
  // Constructed directly instead of through the world, so no scene is assigned to it here; that
  // state must not be mistaken for being kept across loads.
  SceneObject loose(world, "loose", 999999);
  EXPECT_FALSE(world.SurvivesLoads(loose));
  SceneObject& kept = Make("kept");
  world.DontDestroyOnLoad(kept);
  EXPECT_TRUE(world.SurvivesLoads(kept));
  EXPECT_FALSE(world.SurvivesLoads(Make("plain")));
}

}  // namespace
