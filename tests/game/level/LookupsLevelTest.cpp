// Lookups by type and by name in the real level, against what a plain walk over
// every object finds: the world remembers how each component type casts to the types
// asked for, and keeps objects by name, so these must agree whatever is asked twice.

#include <algorithm>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/view/Shape.h"
#include "game/economy/IInstoreUpgradable.h"
#include "game/orchard/Fruit.h"
#include "game/orchard/Zone.h"
#include "support/GameFixture.h"

using namespace engine;
using testing_support::GameFixture;

namespace {

class LookupsLevelTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    LaunchOutsidePastTheTutorial();
  }
  // Lists each object once by comparing only with the last one added, which relies on the world
  // returning an object's components side by side. An object with no component would not be
  // listed.
  std::vector<SceneObject*> EveryObject() const {
    std::vector<SceneObject*> out;
    for (Component* c : world->FindObjectsOfType<Component>(true))
      if (out.empty() || out.back() != &c->sceneObject()) out.push_back(&c->sceneObject());
    return out;
  }
  // The reference answer: the first match in component order, worked out afresh on each call with
  // nothing remembered.
  template <class T>
  static T* FirstByDynamicCast(const SceneObject& o) {
    for (const auto& c : o.components())
      if (T* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // A failed ASSERT here returns from this helper only, so the caller still goes on to the next
  // type.
  template <class T>
  void ExpectEveryObjectAgrees(const std::vector<SceneObject*>& objects, const char* type) {
    size_t found = 0;
    for (SceneObject* o : objects) {
      T* expected = FirstByDynamicCast<T>(*o);
      ASSERT_EQ(o->GetComponent<T>(), expected) << type << " on " << o->name;
      // The second call may be answered from what the first one left remembered, and must give the
      // same pointer, null included.
      ASSERT_EQ(o->GetComponent<T>(), expected) << type << " on " << o->name << ", asked again";
      std::vector<T*> all;
      for (const auto& c : o->components())
        if (T* t = dynamic_cast<T*>(c.get())) all.push_back(t);
      ASSERT_EQ(o->GetComponents<T>(), all) << type << " on " << o->name;
      found += all.size();
    }
    // Without this, a type that no object carries would pass by comparing null with null and empty
    // with empty.
    EXPECT_GT(found, 0u) << "the level holds some " << type;
  }
};

TEST_F(LookupsLevelTest, EveryLookupByTypeFindsWhatADynamicCastFinds) {
  const std::vector<SceneObject*> objects = EveryObject();
  ASSERT_GT(objects.size(), 100u);
  // Abstract bases, concrete types and a second base (an interface beside Component).
  ExpectEveryObjectAgrees<Collider>(objects, "Collider");
  ExpectEveryObjectAgrees<Rigidbody>(objects, "Rigidbody");
  ExpectEveryObjectAgrees<Button>(objects, "Button");
  ExpectEveryObjectAgrees<game::Zone>(objects, "Zone");
  ExpectEveryObjectAgrees<game::Fruit>(objects, "Fruit");
  ExpectEveryObjectAgrees<game::IInstoreUpgradable>(objects, "IInstoreUpgradable");

  // Vector equality also compares order, so the world-wide search must go object by object, and by
  // component order within each.
  std::vector<game::IInstoreUpgradable*> points;
  for (SceneObject* o : objects)
    for (const auto& c : o->components())
      if (auto* p = dynamic_cast<game::IInstoreUpgradable*>(c.get())) points.push_back(p);
  EXPECT_EQ(world->FindObjectsOfType<game::IInstoreUpgradable>(true), points);
}

TEST_F(LookupsLevelTest, FindAllGivesEveryActiveObjectOfTheNameInCreationOrder) {
  std::vector<SceneObject*> islands;
  for (SceneObject* o : EveryObject())
    if (o->name == "Island" && o->activeInHierarchy()) islands.push_back(o);
  // Two are needed because one is switched off and another destroyed below; with exactly two, the
  // expected list shrinks to one and then to none.
  ASSERT_GT(islands.size(), 1u);
  EXPECT_EQ(world->FindAll("Island"), islands);

  islands.front()->SetActive(false);
  islands.erase(islands.begin());
  EXPECT_EQ(world->FindAll("Island"), islands) << "an inactive one is left out";
  // No frame is stepped before the next lookup, so the destroyed island must drop out of it at
  // once, not at the end of the frame.
  world->Destroy(*islands.back());
  islands.pop_back();
  EXPECT_EQ(world->FindAll("Island"), islands) << "so is one asked to go";
  EXPECT_TRUE(world->FindAll("No such name").empty());
}

TEST_F(LookupsLevelTest, TheCountOfFreedComponentsMovesOnlyWhenOneIsFreed) {
  Step(3);
  // The counter is compared with this reading rather than with zero, since launching the level may
  // already have freed components.
  const uint64_t before = world->componentsFreed();
  Step(3);
  ASSERT_EQ(world->componentsFreed(), before) << "a quiet level frees nothing";
  Component* fruit = world->FindObjectOfType<game::Fruit>(true);
  ASSERT_NE(fruit, nullptr);
  // The id is read while the fruit is alive; after the step below the pointer must not be
  // followed, and only the id can still be asked about.
  const uint64_t id = fruit->instanceId();
  world->Destroy(*fruit);
  EXPECT_EQ(world->componentsFreed(), before) << "not before the end of the frame";
  Step();
  // Only growth is required, not a rise of exactly one.
  EXPECT_GT(world->componentsFreed(), before);
  EXPECT_EQ(world->FindComponentById(id), nullptr);
}

}  // namespace
