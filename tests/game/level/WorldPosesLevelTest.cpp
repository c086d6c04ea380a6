// World poses in the real level: each transform keeps its world pose until it or one
// up its chain changes, so what it gives must be, bit for bit, what the plain
// formulas give from the whole chain, whatever moved, turned, scaled or changed parent.

#include <functional>
#include <vector>

#include "engine/core/World.h"
#include "support/GameFixture.h"

using namespace engine;
using testing_support::GameFixture;

namespace {

Vector3 PlainPosition(const Transform& t);
// Normalises at each level of the chain and not once at the end. The results are compared exactly,
// so even a different order of rounding could fail the test.
Quaternion PlainRotation(const Transform& t) {
  return t.parent() ? (PlainRotation(*t.parent()) * t.localRotation()).normalized() : t.localRotation();
}
// Multiplies the scales axis by axis up the chain and leaves rotations out, which is what
// lossyScale is held to.
Vector3 PlainScale(const Transform& t) {
  return t.parent() ? Vector3::Scale(PlainScale(*t.parent()), t.localScale()) : t.localScale();
}
// The parent's scale applies first, then its rotation, then its position. With an unturned parent
// at x = 1 and scale 2, a local x of 3 gives 1 + 2 * 3 = 7.
Vector3 PlainPosition(const Transform& t) {
  if (!t.parent()) return t.localPosition();
  const Transform& p = *t.parent();
  return PlainPosition(p) + PlainRotation(p) * Vector3::Scale(PlainScale(p), t.localPosition());
}

class WorldPosesLevelTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    LaunchOutsidePastTheTutorial();
  }
  // Drops a transform only when it repeats the one just added, so components of one object that
  // follow each other give one entry. A repeat further on would just be checked again.
  std::vector<Transform*> EveryTransform() const {
    std::vector<Transform*> out;
    for (Component* c : world->FindObjectsOfType<Component>(true))
      if (out.empty() || out.back() != &c->transform()) out.push_back(&c->transform());
    return out;
  }
  // The deepest transform of the level, and its chain.
  Transform* Deepest() const {
    Transform* deepest = nullptr;
    // Starting below zero lets a transform without a parent, at depth 0, be taken too. Among
    // equally deep ones the first found stays.
    int most = -1;
    for (Transform* t : EveryTransform()) {
      int depth = 0;
      for (const Transform* u = t; u->parent(); u = u->parent()) ++depth;
      if (depth > most) {
        most = depth;
        deepest = t;
      }
    }
    return deepest;
  }
  // A failed ASSERT leaves only this helper, at the first transform that differs; the calling test
  // goes on to its next change.
  void ExpectEveryPoseIsPlain(const char* when) {
    size_t children = 0;
    for (Transform* t : EveryTransform()) {
      const Vector3 p = PlainPosition(*t);
      const Quaternion r = PlainRotation(*t);
      const Vector3 s = PlainScale(*t);
      ASSERT_TRUE(t->position().x == p.x && t->position().y == p.y && t->position().z == p.z)
          << when << ": position of " << t->sceneObject().name;
      const Quaternion q = t->rotation();
      ASSERT_TRUE(q.x == r.x && q.y == r.y && q.z == r.z && q.w == r.w) << when << ": rotation of " << t->sceneObject().name;
      const Vector3 l = t->lossyScale();
      ASSERT_TRUE(l.x == s.x && l.y == s.y && l.z == s.z) << when << ": scale of " << t->sceneObject().name;
      // Three different values, one of them negative, so that mixed-up axes or a lost sign would
      // show in the result.
      const Vector3 point{0.5f, -1.25f, 2.0f};
      const Vector3 far = PlainPosition(*t) + PlainRotation(*t) * Vector3::Scale(PlainScale(*t), point);
      const Vector3 got = t->TransformPoint(point);
      ASSERT_TRUE(got.x == far.x && got.y == far.y && got.z == far.z) << when << ": a point of " << t->sceneObject().name;
      children += t->parent() ? 1 : 0;
    }
    // Without a parent the world pose is just the local one, so a level with few children would
    // pass while proving little.
    EXPECT_GT(children, 100u);
  }
};

TEST_F(WorldPosesLevelTest, EveryWorldPoseIsWhatThePlainFormulasGiveWhateverChangesUpTheChain) {
  // Besides checking the start, this reads every world pose once, so the changes below meet poses
  // that are already kept and must be worked out anew.
  ExpectEveryPoseIsPlain("at the start");
  Transform* leaf = Deepest();
  ASSERT_NE(leaf, nullptr);
  ASSERT_NE(leaf->parent(), nullptr);
  ASSERT_NE(leaf->parent()->parent(), nullptr) << "a chain of at least three";
  const Vector3 before = leaf->position();
  leaf->root().SetLocalPosition(leaf->root().localPosition() + Vector3{1.5f, 0.0f, -2.0f});
  EXPECT_NE(leaf->position().x, before.x) << "the top of the chain moved";
  ExpectEveryPoseIsPlain("the top of a chain moved");
  // From here on the leaf itself is never set directly; its pose has to follow from calls on the
  // transforms above it.
  leaf->parent()->SetLocalRotation(Quaternion::Euler(10.0f, 35.0f, -5.0f));
  ExpectEveryPoseIsPlain("one in the middle turned");
  leaf->parent()->parent()->SetLocalScale({1.5f, 0.5f, 2.0f});
  ExpectEveryPoseIsPlain("one in the middle scaled");
  Transform& other = EveryTransform().front()->root();
  leaf->parent()->SetParent(&other, false);
  ExpectEveryPoseIsPlain("part of the chain moved under another");
  // The leaf's parent is now the top, so the leaf's chain is down to two and the former ancestors
  // must no longer count.
  leaf->parent()->SetParent(nullptr);
  ExpectEveryPoseIsPlain("part of the chain taken to the top");
  Step(64);
  ExpectEveryPoseIsPlain("a second of play on");
}

}  // namespace
