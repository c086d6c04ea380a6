/*
 * Checks the order in which a world calls component hooks and the moment at which activation,
 * enabling, destruction and instantiation take effect. Test components write their hooks into a
 * journal shared by pointer, and Take returns it and empties it, so a comparison covers just what
 * happened since the last Take. Some hooks run inside the call that changes the state, such as
 * SetActive or Instantiate, while others wait for a Step; whether a test steps before comparing is
 * therefore part of what it checks. Later tests change components in the middle of a phase to pin
 * down the iteration order.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Records each hook it receives into a shared journal as "name:Hook".
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>* journal, std::string label) : _journal(journal), _label(std::move(label)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { _journal->push_back(_label + ":" + hook); }
  std::vector<std::string>* _journal;
  std::string _label;
};

class LifecycleTest : public TestWorld {
 protected:
  std::vector<std::string> journal;
  std::vector<std::string> Take() {
    auto out = journal;
    journal.clear();
    return out;
  }
};

using Lines = std::vector<std::string>;

TEST_F(LifecycleTest, FirstFrameRunsAwakeEnableStartThenTheUpdatePhasesInOrder) {
  world.time().SetFixedDeltaTime(dt);  // one fixed step per frame
  Make("a").AddComponent<Recorder>(&journal, "a");
  Step();
  EXPECT_EQ(Take(), (Lines{"a:Awake", "a:OnEnable", "a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
  Step();
  EXPECT_EQ(Take(), (Lines{"a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesItsChildrenAndReactivationEnablesWithoutASecondAwake) {
  SceneObject& parent = Make("parent");
  SceneObject& child = Make("child", &parent.transform());
  child.AddComponent<Recorder>(&journal, "child");
  Step();
  Take();

  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  // The object's own flag is untouched by the parent; activeInHierarchy also takes the ancestors
  // into account.
  EXPECT_TRUE(child.activeSelf());
  // No Step has run since SetActive, so OnDisable must have been called from within it.
  EXPECT_EQ(Take(), (Lines{"child:OnDisable"}));
  Step();
  EXPECT_TRUE(Take().empty()) << "an inactive object gets no updates";

  parent.SetActive(true);
  EXPECT_EQ(Take(), (Lines{"child:OnEnable"}));
}

TEST_F(LifecycleTest, AwakeWaitsUntilTheObjectIsFirstActive) {
  SceneObject& parent = Make("parent");
  parent.SetActive(false);
  SceneObject& child = Make("child", &parent.transform());
  child.AddComponent<Recorder>(&journal, "child");
  // Several frames pass without a hook, which shows that Awake depends on the first activation and
  // not on the object's age.
  Step(3);
  EXPECT_TRUE(Take().empty());
  parent.SetActive(true);
  // Awake and OnEnable run inside SetActive, but Start is left to the next frame.
  EXPECT_EQ(Take(), (Lines{"child:Awake", "child:OnEnable"}));
  Step();
  EXPECT_EQ(Take().front(), "child:Start");
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotStartedUntilEnabled) {
  auto& r = Make("a").AddComponent<Recorder>(&journal, "a");
  // Awake is still pending at this point, so disabling now means that OnEnable does not run at all
  // and no OnDisable has to balance it.
  r.SetEnabled(false);
  Step();
  EXPECT_EQ(Take(), (Lines{"a:Awake"}));
  r.SetEnabled(true);
  EXPECT_EQ(Take(), (Lines{"a:OnEnable"}));
  Step();
  EXPECT_EQ(Take()[0], "a:Start");
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndTakesChildren) {
  class Destroyer : public Component {
   public:
    void Update() override { world().Destroy(sceneObject()); }
  };
  SceneObject& parent = Make("parent");
  parent.AddComponent<Destroyer>();
  parent.AddComponent<Recorder>(&journal, "parent");
  Make("child", &parent.transform()).AddComponent<Recorder>(&journal, "child");
  // The id is read before the Step because the child is destroyed during it, and a reference to it
  // could not be used afterwards.
  const uint64_t childId = parent.transform().GetChild(0).sceneObject().instanceId();
  Step();
  const Lines lines = Take();
  // The parent still runs its own Update and LateUpdate in the frame it asked to go.
  const Lines tail(lines.end() - 4, lines.end());
  // The child goes with its parent without being asked. Both OnDisable hooks come before either
  // OnDestroy, with the parent first in each pair.
  EXPECT_EQ(tail, (Lines{"parent:OnDisable", "child:OnDisable", "parent:OnDestroy", "child:OnDestroy"}));
  // LateUpdate follows the Update that asked for destruction, so an object finishes its frame. A
  // single component passed to Destroy is skipped at once instead, as the test that destroys c
  // shows.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "parent:LateUpdate"), lines.end());
  EXPECT_EQ(world.FindObjectById(childId), nullptr);
  EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(LifecycleTest, InstantiateRunsAwakeBeforeReturningAndPlacesTheRootInWorldSpace) {
  Transform& parent = Make("parent").transform();
  parent.SetPosition({10, 0, 0});
  // The builder runs before any hook of the new object, so what it adds and sets is in place when
  // Awake runs.
  const Template t("Thing", [this](SceneObject& root) {
    root.AddComponent<Recorder>(&journal, "thing");
    journal.push_back("built");
  });
  SceneObject& thing = world.Instantiate(t, {1, 2, 3}, Quaternion::identity(), &parent);
  EXPECT_EQ(Take(), (Lines{"built", "thing:Awake", "thing:OnEnable"}));
  EXPECT_EQ(thing.transform().position(), Vector3(1, 2, 3));
  // The position passed to Instantiate is in world space, so under a parent at x = 10 the local x
  // is 1 - 10 = -9.
  EXPECT_EQ(thing.transform().localPosition(), Vector3(-9, 2, 3));
  EXPECT_EQ(thing.name, "Thing");
}

TEST_F(LifecycleTest, TemplateKnowsItsRootComponentsWithoutBuilding) {
  class Marker : public Component {};
  int built = 0;
  // The component type is given to Make itself, so RootCarries can answer without running the
  // builder; built stays 0 until Instantiate.
  const auto t = Template::Make<Marker>("M", [&built](SceneObject&, Marker&) { ++built; });
  EXPECT_TRUE(t.RootCarries<Marker>());
  EXPECT_FALSE(t.RootCarries<Recorder>());
  EXPECT_EQ(built, 0);
  SceneObject& o = world.Instantiate(t);
  EXPECT_EQ(built, 1);
  EXPECT_NE(o.GetComponent<Marker>(), nullptr);
}

}  // namespace

namespace {

class AppEvents : public Component {
 public:
  std::vector<std::string> heard;
  void OnApplicationFocus(bool f) override { heard.push_back(f ? "focus" : "blur"); }
  void OnApplicationPause(bool p) override { heard.push_back(p ? "pause" : "resume"); }
  void OnApplicationQuit() override { heard.push_back("quit"); }
};

TEST_F(LifecycleTest, ApplicationEventsReachEveryActiveEnabledComponentStartedOrNot) {
  auto& started = Make("started").AddComponent<AppEvents>();
  Step();
  auto& fresh = Make("fresh").AddComponent<AppEvents>();
  world.FlushPending();  // awake and enabled, Start still to come
  auto& disabled = Make("disabled").AddComponent<AppEvents>();
  disabled.SetEnabled(false);
  SceneObject& hidden = Make("hidden");
  auto& inactive = hidden.AddComponent<AppEvents>();
  // Flushing before hiding gets this component awake and enabled first, so it is left out for
  // being inactive and not for having never woken.
  world.FlushPending();
  hidden.SetActive(false);
  world.SendApplicationFocus(false);
  world.SendApplicationPause(true);
  world.SendApplicationQuit();
  const std::vector<std::string> all{"blur", "pause", "quit"};
  EXPECT_EQ(started.heard, all);
  EXPECT_EQ(fresh.heard, all) << "a component that has not started yet must still save on quit";
  EXPECT_TRUE(disabled.heard.empty());
  EXPECT_TRUE(inactive.heard.empty());
}

}  // namespace

namespace {

// Updates note themselves; one may act on the others in the middle of the phase.
class Actor : public Component {
 public:
  Actor(std::vector<std::string>* journal, std::string label) : _journal(journal), _label(std::move(label)) {}
  std::function<void()> onUpdate;
  void Start() override { _journal->push_back(_label + ":Start"); }
  void Update() override {
    _journal->push_back(_label + ":Update");
    // Takes the action out before calling it, so it runs in one Update only and the member is
    // already free to be set again during the call.
    if (onUpdate) std::exchange(onUpdate, nullptr)();
  }

 private:
  std::vector<std::string>* _journal;
  std::string _label;
};

class Idle : public Component {};

TEST_F(LifecycleTest, UpdatesRunInCreationOrderAndChangesDuringThePhaseTakeEffectAsTheyHappen) {
  SceneObject& first = Make("first");
  // Gives the oldest object a component without hooks, so that a later addition to it can show
  // that order follows the object and not the time of adding.
  first.AddComponent<Idle>();
  auto& a = Make("a").AddComponent<Actor>(&journal, "a");
  auto& b = Make("b").AddComponent<Actor>(&journal, "b");
  auto& c = Make("c").AddComponent<Actor>(&journal, "c");
  Step();
  Take();
  // Added later to the first object: it still runs first, from its first frame on.
  first.AddComponent<Actor>(&journal, "late on first");
  Step();
  EXPECT_EQ(Take(), (Lines{"late on first:Start", "late on first:Update", "a:Update", "b:Update", "c:Update"}));

  // During a's Update: b is disabled, c destroyed, and a new component is added to a's object.
  a.onUpdate = [&] {
    b.SetEnabled(false);
    world.Destroy(c);
    a.sceneObject().AddComponent<Actor>(&journal, "added");
  };
  Step();
  // The component added during the phase is absent as well: it has not started, so its first
  // Update comes in the next frame.
  EXPECT_EQ(Take(), (Lines{"late on first:Update", "a:Update"})) << "disabled and destroyed ones are skipped at once";
  b.SetEnabled(true);
  Step();
  // "added" updates right after a because it sits on a's object, ahead of b. Enabling b again
  // brings its Update back without a second Start.
  EXPECT_EQ(Take(), (Lines{"added:Start", "late on first:Update", "a:Update", "added:Update", "b:Update"}));
}

TEST_F(LifecycleTest, AComponentEnabledByAStartStartsThisFrameOnlyIfItComesLaterInCreationOrder) {
  struct Enabler : Component {
    std::vector<Component*> targets;
    void Start() override {
      for (Component* t : targets) t->SetEnabled(true);
    }
  };
  Make("a").AddComponent<Actor>(&journal, "a");
  auto& earlier = Make("earlier").AddComponent<Actor>(&journal, "earlier");
  earlier.SetEnabled(false);
  Step();
  Take();
  auto& enabler = Make("enabler").AddComponent<Enabler>();
  auto& later = Make("later").AddComponent<Actor>(&journal, "later");
  later.SetEnabled(false);
  // The enabler's object was created between these two, so one target lies behind the Start pass
  // and the other still ahead of it.
  enabler.targets = {&earlier, &later};
  Step();
  // The pass goes forward once: later is reached after being enabled and starts now, while earlier
  // has been passed and gets neither Start nor Update until the next frame.
  EXPECT_EQ(Take(), (Lines{"later:Start", "a:Update", "later:Update"}));
  Step();
  EXPECT_EQ(Take(), (Lines{"earlier:Start", "a:Update", "earlier:Update", "later:Update"}));
}

}  // namespace
