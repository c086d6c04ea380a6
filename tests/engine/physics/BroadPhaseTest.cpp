// The broad phase against brute force: the sweep and the wall index must find every
// pair a loop over all boxes finds, whatever the boxes (huge, inside out, at
// infinity, NaN), and the physics step built on them must send trigger events and
// push bodies out of walls exactly as the all-pairs loops they replace: same events
// in the same order, same floats, while colliders come, go, move and resize.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/ShapeQueries.h"
#include "engine/physics/SweepAndPrune.h"
#include "engine/physics/StaticBoxIndex.h"
#include "PhysicsScene.h"

namespace {

using engine::Bounds;
using engine::Vector3;
using physics_test::PhysicsTest;

// A spread of numbers the same on every machine.
class Dice {
 public:
  explicit Dice(uint64_t seed) : _state(seed * 2654435761u + 1) {}
  // A linear congruential step that relies on unsigned 64-bit wraparound. The top 24 bits are kept
  // and divided by 2^24; a float holds 24 bits exactly, so the result is in [0, 1) and never
  // reaches 1.
  float Unit() {
    _state = _state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<float>(_state >> 40) / static_cast<float>(1ull << 24);
  }
  // Equal bounds give back that bound, which is how a scene with side 0 stacks its boxes at x = z
  // = 0.
  float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
  bool Chance(float p) { return Unit() < p; }
  // Gives 0 to n - 1: a Unit of 0.8 with n = 4 is 3.2, cut to 3. It needs n of at least 1, because
  // n = 0 would give -1.
  int Below(int n) { return std::min(n - 1, static_cast<int>(Unit() * static_cast<float>(n))); }

 private:
  uint64_t _state;
};

struct SceneKind {
  const char* name;
  int boxes;
  float side;     // ground size
  float size;     // largest box
  float oddOnes;  // share of boxes that are huge, inside out, infinite or NaN
};

// The scenes with no box and with one box check that nothing is found or read where there can be
// no pair. A share of 0 in the last column means never, since Chance(0) is always false.
const SceneKind kScenes[] = {
    {"empty", 0, 10.0f, 1.0f, 0.0f},
    {"one", 1, 10.0f, 1.0f, 0.0f},
    {"sparse", 60, 100.0f, 2.0f, 0.0f},
    {"crowded", 120, 10.0f, 3.0f, 0.0f},
    {"stacked on one spot", 40, 0.0f, 1.0f, 0.0f},
    {"long strips", 80, 50.0f, 40.0f, 0.0f},
    {"odd boxes", 150, 30.0f, 2.0f, 0.25f},
};

Bounds RandomBox(Dice& dice, const SceneKind& kind) {
  // Elements of a braced list are evaluated left to right, so the draws come in a fixed order and
  // a seed names the same box everywhere.
  Bounds b{{dice.Range(0, kind.side), dice.Range(0, 2), dice.Range(0, kind.side)},
           {dice.Range(0, kind.size), dice.Range(0, 1), dice.Range(0, kind.size)}};
  // Spoils a single axis of either the centre or the extents and leaves the others ordinary, so a
  // box can be infinite in x and still normal in y and z. An extent of -1 turns the box inside
  // out; 0 makes it flat.
  if (dice.Chance(kind.oddOnes)) {
    const float odd[] = {NAN, INFINITY, -INFINITY, 1e30f, -1.0f, 0.0f};
    const int axis = dice.Below(3);
    if (dice.Chance(0.5f))
      b.center[axis] = odd[dice.Below(6)];
    else
      b.extents[axis] = odd[dice.Below(6)];
  }
  return b;
}

TEST(SweepAndPrune, FindsEveryIntersectingPairOnceInLoopOrderAndOnlyKindsThatMeet) {
  engine::SweepAndPrune::Meets meets{};
  // Kinds 0 and 1 form one group, 2 and 3 another, and the groups never meet. Within a group the
  // even kind does not meet itself: 0-1 and 1-1 count, 0-0 does not. The table has to be
  // symmetric, as a pair is looked up by box number and not by kind.
  meets[0][1] = meets[1][0] = meets[1][1] = meets[2][3] = meets[3][2] = meets[3][3] = true;
  engine::SweepAndPrune sweep(meets);
  for (const SceneKind& kind : kScenes) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(std::string(kind.name) + ", seed " + std::to_string(seed));
      Dice dice(seed);
      std::vector<Bounds> boxes;
      std::vector<int> kinds;
      // One sweep object serves all the scenes, so anything Clear left behind would show up as a
      // pair from an earlier scene.
      sweep.Clear();
      for (int i = 0; i < kind.boxes; ++i) {
        boxes.push_back(RandomBox(dice, kind));
        kinds.push_back(dice.Below(4));
      }
      // Added in shuffled order: the pairs come out sorted whatever the order.
      std::vector<uint32_t> order(boxes.size());
      for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
      // Fisher-Yates shuffle: from the back, each slot swaps with a random slot at or before it.
      for (size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[static_cast<size_t>(dice.Below(static_cast<int>(i)))]);
      for (uint32_t i : order) sweep.Add(boxes[i], i, kinds[i]);
      const std::vector<uint64_t> found = sweep.FindPairs();

      // A pair holds the lower number in its upper 32 bits and the higher number in the lower 32,
      // so sorting the integers gives nested-loop order: 2-7 comes before 3-4.
      EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
      EXPECT_EQ(std::adjacent_find(found.begin(), found.end()), found.end()) << "a pair came out twice";
      const std::set<uint64_t> got(found.begin(), found.end());
      for (uint64_t pair : found) {
        const uint32_t low = engine::SweepAndPrune::Low(pair), high = engine::SweepAndPrune::High(pair);
        ASSERT_LT(low, high);
        // Kinds that do not meet must never come out. A pair of meeting kinds whose boxes do not
        // intersect is not rejected here, as callers test the shapes themselves.
        EXPECT_TRUE(meets[static_cast<size_t>(kinds[low])][static_cast<size_t>(kinds[high])]);
      }
      // The other direction, by brute force: each intersecting pair of meeting kinds must be in
      // the result, odd boxes included, with Intersects as the judge of what a NaN or infinite box
      // touches.
      for (uint32_t i = 0; i < boxes.size(); ++i)
        for (uint32_t j = i + 1; j < boxes.size(); ++j)
          if (meets[static_cast<size_t>(kinds[i])][static_cast<size_t>(kinds[j])] && boxes[i].Intersects(boxes[j]))
            EXPECT_TRUE(got.count(static_cast<uint64_t>(i) << 32 | j)) << "missed " << i << "-" << j;
    }
  }
}

TEST(StaticBoxIndex, ListsEveryBoxAQueryIntersectsFromAPlaceOnRising) {
  // Used as Clear, then Add for each wall, then Build, then any number of queries. A wall's place
  // is its position in the order of adding, which is why the loop below can compare places with
  // indices into `walls`.
  engine::StaticBoxIndex index;
  for (const SceneKind& kind : kScenes) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(std::string(kind.name) + ", seed " + std::to_string(seed));
      Dice dice(seed + 100);
      std::vector<Bounds> walls;
      index.Clear();
      for (int i = 0; i < kind.boxes; ++i) {
        walls.push_back(RandomBox(dice, kind));
        index.Add(walls.back());
      }
      index.Build();
      // Reused by all 30 queries: if Query appended instead of replacing, the sorted and
      // no-duplicates checks would catch the leftovers.
      std::vector<uint32_t> places;
      for (int q = 0; q < 30; ++q) {
        const Bounds box = RandomBox(dice, kind);
        // In the empty scene, Below(0) would be -1, which as a uint32_t is 4294967295; max(1, ...)
        // makes the start 0 instead.
        const auto from = static_cast<uint32_t>(dice.Below(std::max(1, kind.boxes)));
        index.Query(box, from, places);
        EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));
        EXPECT_EQ(std::adjacent_find(places.begin(), places.end()), places.end());
        // `from` is a hard lower limit, even for walls that the box does touch.
        for (uint32_t p : places) EXPECT_GE(p, from);
        for (uint32_t w = from; w < walls.size(); ++w)
          if (box.Intersects(walls[w]))
            EXPECT_TRUE(std::binary_search(places.begin(), places.end(), w)) << "missed wall " << w;
      }
    }
  }
}

// Every trigger callback of the scene, in the order they came: "Enter c3 c7" is c3
// told that c7 entered.
struct EventLog : engine::Component {
  // Not owned, and Add uses it without a null check, so it must be set before the first physics
  // step. All logs of a scene share one vector; that is what records the order between objects.
  std::vector<std::string>* lines = nullptr;
  void OnTriggerEnter(engine::Collider& other) override { Add("Enter", other); }
  void OnTriggerStay(engine::Collider& other) override { Add("Stay", other); }
  void OnTriggerExit(engine::Collider& other) override { Add("Exit", other); }
  void Add(const char* kind, engine::Collider& other) {
    lines->push_back(std::string(kind) + " " + sceneObject().name + " " + other.sceneObject().name);
  }
};

class BroadPhaseStepTest : public PhysicsTest {
 protected:
  // The reference loops know nothing of a ground plane, so a ground that lifted bodies would make
  // the two sides differ.
  BroadPhaseStepTest() { physics().groundEnabled = false; }

  // Picks a box, sphere or capsule at random. Shapes use different numbers of draws (three sizes
  // for a box, one radius or direction for the others), so changing one of them changes everything
  // later in the same seed.
  engine::Collider& AddShape(engine::SceneObject& o, Dice& dice, bool trigger) {
    engine::Collider* c = nullptr;
    switch (dice.Below(3)) {
      case 0: {
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.size = {dice.Range(0.2f, 3), dice.Range(0.2f, 2), dice.Range(0.2f, 3)};
        c = &box;
        break;
      }
      case 1:
        c = &o.AddComponent<engine::SphereCollider>();
        static_cast<engine::SphereCollider*>(c)->radius = dice.Range(0.2f, 1.5f);
        break;
      default:
        c = &o.AddComponent<engine::CapsuleCollider>();
        static_cast<engine::CapsuleCollider*>(c)->direction = static_cast<engine::CapsuleDirection>(dice.Below(3));
        break;
    }
    c->isTrigger = trigger;
    return *c;
  }
  // Heights stay within one unit while x and z spread over the side, so it is mostly the ground
  // distance that decides whether shapes meet.
  Vector3 Spot(Dice& dice, float side) { return {dice.Range(0, side), dice.Range(0, 1), dice.Range(0, side)}; }
};

// The events the all-pairs loop makes: contacts of colliders in registration order
// (i < j), exits of the last step's contacts first, then every contact of this one.
class BruteForceTriggers {
 public:
  std::vector<std::string> Step(const std::vector<engine::Collider*>& registered) {
    std::vector<std::pair<engine::Collider*, engine::Collider*>> current;
    for (size_t i = 0; i < registered.size(); ++i) {
      for (size_t j = i + 1; j < registered.size(); ++j) {
        engine::Collider& a = *registered[i];
        engine::Collider& b = *registered[j];
        engine::Rigidbody* ab = a.attachedRigidbody();
        engine::Rigidbody* bb = b.attachedRigidbody();
        // A pair counts when at least one side is a trigger and at least one side has a rigidbody,
        // and never between colliders of one object or one body. The null check on `ab` matters:
        // two static colliders both have a null body and are not parts of the same one.
        if (!a.isTrigger && !b.isTrigger) continue;
        if (!ab && !bb) continue;
        if (&a.sceneObject() == &b.sceneObject() || (ab && ab == bb)) continue;
        const auto sa = a.worldShape(), sb = b.worldShape();
        if (!sa.bounds().Intersects(sb.bounds()) || !engine::ShapeQueries::Overlaps(sa, sb)) continue;
        current.push_back({&a, &b});
      }
    }
    std::vector<std::string> lines;
    // Two lines per contact, the trigger told first. With c3 solid and c7 a trigger it is "Enter
    // c7 c3", then "Enter c3 c7". If both are triggers, the one registered first leads.
    auto both = [&](const char* kind, engine::Collider* low, engine::Collider* high) {
      engine::Collider* t = low->isTrigger ? low : high;
      engine::Collider* o = t == low ? high : low;
      lines.push_back(std::string(kind) + " " + t->sceneObject().name + " " + o->sceneObject().name);
      lines.push_back(std::string(kind) + " " + o->sceneObject().name + " " + t->sceneObject().name);
    };
    // Exits follow the order of last step's contacts, not of this step's, and come before any
    // Enter or Stay.
    for (const auto& [low, high] : _contacts)
      if (std::find(current.begin(), current.end(), std::pair(low, high)) == current.end()) both("Exit", low, high);
    for (const auto& [low, high] : current)
      both(std::find(_contacts.begin(), _contacts.end(), std::pair(low, high)) == _contacts.end() ? "Enter" : "Stay",
           low, high);
    // Which side is the trigger is read at the step; keep what the step recorded.
    _contacts = current;
    return lines;
  }
  // A collider that leaves ends its contacts without an exit.
  void Drop(engine::Collider* c) {
    // Has to be called before the collider is switched off; otherwise the next Step would see the
    // contact missing and report an Exit that the engine does not send.
    std::erase_if(_contacts, [c](const auto& p) { return p.first == c || p.second == c; });
  }

 private:
  std::vector<std::pair<engine::Collider*, engine::Collider*>> _contacts;
};

TEST_F(BroadPhaseStepTest, TriggerEventsComeAsTheAllPairsLoopSendsThemWhileCollidersComeGoMoveAndResize) {
  // Each seed adds its scene to the last ones', so the scenes grow and meet.
  BruteForceTriggers reference;
  // Both the log and the reference live outside the seed loop: colliders of earlier seeds stay in
  // the world, and their contacts carry on into the next scene.
  std::vector<std::string> log;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Dice dice(seed);
    // Seeds 3, 6, 9 and 12 pack their objects into a 4 by 4 area, the others spread them over 16
    // by 16.
    const float side = seed % 3 == 0 ? 4.0f : 16.0f;  // some scenes crowded
    std::vector<engine::Collider*> all;
    std::vector<engine::Rigidbody*> movers;
    for (int i = 0; i < 40; ++i) {
      auto& o = Make("s" + std::to_string(seed) + "c" + std::to_string(i));
      o.transform().SetPosition(Spot(dice, side));
      o.transform().SetRotation(engine::Quaternion::Euler({0, dice.Range(0, 90), 0}));
      // Role 3 gets no body either, so about half of the objects are static.
      const int role = dice.Below(4);  // 0 static, 1 kinematic, 2 dynamic (trigger only, no wall pushes it)
      if (role == 1 || role == 2) {
        auto& body = o.AddComponent<engine::Rigidbody>();
        body.useGravity = false;
        body.isKinematic = role == 1;
        if (role == 2) body.velocity = {dice.Range(-3, 3), 0, dice.Range(-3, 3)};
        movers.push_back(&body);
      }
      // A dynamic body's collider is made a trigger, so wall pushes never move it and this test is
      // about events alone.
      all.push_back(&AddShape(o, dice, role == 2 || dice.Chance(0.5f)));
      o.AddComponent<EventLog>().lines = &log;
    }
    // A few that no box meets: NaN and infinite positions.
    for (float bad : {NAN, INFINITY}) {
      // The names end in odd1 for NaN and odd0 for infinity. Both go into `all`, so a later change
      // may move one to an ordinary spot, where it starts to take part.
      auto& o = Make("s" + std::to_string(seed) + "odd" + std::to_string(std::isnan(bad)));
      o.transform().SetPosition({bad, 0, 1});
      o.AddComponent<engine::Rigidbody>().useGravity = false;
      all.push_back(&AddShape(o, dice, true));
      o.AddComponent<EventLog>().lines = &log;
    }
    world.FlushPending();
    for (int step = 0; step < 20; ++step) {
      SCOPED_TRACE("step " + std::to_string(step));
      // Between steps: kinematic bodies moved, colliders turned off and on, moved,
      // resized, made triggers or solid.
      for (engine::Rigidbody* body : movers)
        if (body->isKinematic) body->MovePosition(body->position() + Vector3(dice.Range(-1, 1), 0, dice.Range(-1, 1)));
      for (int change = 0; change < 4; ++change) {
        engine::Collider* c = all[static_cast<size_t>(dice.Below(static_cast<int>(all.size())))];
        switch (dice.Below(4)) {
          case 0:
            // Only a collider being switched off has contacts to forget; one being switched on
            // starts with none and is reported with Enter.
            if (c->enabled()) reference.Drop(c);
            c->SetEnabled(!c->enabled());
            break;
          case 1:
            c->transform().SetPosition(Spot(dice, side));
            break;
          case 2:
            // At most one of the three casts succeeds, and so only that line draws from the dice.
            // A box scales its current size, so repeated changes add up; sphere and capsule get a
            // fresh value.
            if (auto* box = dynamic_cast<engine::BoxCollider*>(c)) box->size = box->size * dice.Range(0.5f, 2.0f);
            if (auto* ball = dynamic_cast<engine::SphereCollider*>(c)) ball->radius = dice.Range(0.2f, 2.0f);
            if (auto* pill = dynamic_cast<engine::CapsuleCollider*>(c)) pill->height = dice.Range(0.5f, 4.0f);
            break;
          default:
            c->center = {dice.Range(-1, 1), 0, dice.Range(-1, 1)};
            break;
        }
      }
      // Applies the changes just made before the step, so engine and reference work with the same
      // set of colliders.
      world.FlushPending();
      log.clear();
      physics().Step(testing_support::kFrame);
      // The reference runs after the engine's step and so reads the shapes where that step left
      // them, in the engine's own registration order. The whole sequence must match; ASSERT stops
      // at the first difference, since both sides remember contacts and later steps would only
      // repeat the error.
      ASSERT_EQ(log, reference.Step(physics().colliders()));
    }
  }
}

// The walls pass of the all-pairs step: each dynamic body, its solid colliders in
// registration order, against every wall in registration order, four passes at most.
struct BruteForceBody {
  // Used only to tell which colliders belong to the body. The loop writes its results to
  // `position` and `velocity` below and leaves the real body alone.
  engine::Rigidbody* body;
  Vector3 position;
  Vector3 velocity;
};

// Takes a snapshot of all shapes once, from the current transforms, so the caller must first put
// the bodies where the step's move would take them. Bodies do not affect each other here: walls
// are solid colliders that are static or kinematic, and none of them moves.
void BruteForceWalls(std::vector<BruteForceBody>& bodies, const std::vector<engine::Collider*>& registered) {
  std::vector<engine::ColliderShape> shapes;
  for (engine::Collider* c : registered) shapes.push_back(c->worldShape());
  auto isWall = [&](size_t i) {
    engine::Rigidbody* b = registered[i]->attachedRigidbody();
    return !registered[i]->isTrigger && (!b || b->isKinematic);
  };
  for (BruteForceBody& body : bodies) {
    for (int pass = 0; pass < 4; ++pass) {
      bool moved = false;
      for (size_t bi = 0; bi < registered.size(); ++bi) {
        if (registered[bi]->attachedRigidbody() != body.body || registered[bi]->isTrigger) continue;
        for (size_t wi = 0; wi < registered.size(); ++wi) {
          if (!isWall(wi) || !shapes[bi].bounds().Intersects(shapes[wi].bounds())) continue;
          const auto pen = engine::ShapeQueries::Penetration(shapes[bi], shapes[wi]);
          // Compares squared lengths: overlaps shorter than 1e-6 are ignored, so a body merely
          // touching a wall does not keep the passes going.
          if (!pen || pen->sqrMagnitude() < 1e-6f * 1e-6f) continue;
          const Vector3 push = *pen;
          body.position = body.position + push;
          // The push takes effect at once for all of the body's colliders, triggers included, so
          // the next wall is tested from the new place. That makes the order of walls part of the
          // result.
          for (size_t k = 0; k < registered.size(); ++k)
            if (registered[k]->attachedRigidbody() == body.body) {
              shapes[k].center += push;
              shapes[k].a += push;
              shapes[k].b += push;
            }
          const Vector3 n = push.normalized();
          const float into = Vector3::Dot(body.velocity, n);
          // Removes only the part heading into the wall. Velocity (3, 0, 1) against a push along
          // (-1, 0, 0) has into = -3 and becomes (0, 0, 1); a body already moving away keeps its
          // speed.
          if (into < 0.0f) body.velocity -= n * into;
          moved = true;
        }
      }
      // A pass without a push means later ones would find nothing either, because nothing has
      // moved since.
      if (!moved) break;
    }
  }
}

// Stricter than ==: it tells 0 from -0, and it accepts a NaN whose bits are equal.
bool SameBits(Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(BroadPhaseStepTest, BodiesArePushedOutOfWallsAsTheAllPairsLoopPushesThemToTheLastBit) {
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Dice dice(seed + 50);
    const float side = 6.0f;
    std::vector<BruteForceBody> bodies;
    for (int i = 0; i < 30; ++i) {
      auto& o = Make("wall");
      o.transform().SetPosition(Spot(dice, side));
      o.transform().SetRotation(engine::Quaternion::Euler({0, dice.Range(0, 90), 0}));
      // About one wall in five is kinematic, which must push exactly as a static one does.
      if (dice.Chance(0.2f)) o.AddComponent<engine::Rigidbody>().isKinematic = true;
      AddShape(o, dice, false);
    }
    for (int i = 0; i < 8; ++i) {
      auto& o = Make("body");
      o.transform().SetPosition(Spot(dice, side));
      auto& body = o.AddComponent<engine::Rigidbody>();
      body.useGravity = false;
      AddShape(o, dice, false);
      // Some carry a second collider on a child, and a trigger that walls ignore.
      if (dice.Chance(0.5f)) {
        auto& child = Make("part", &o.transform());
        child.transform().SetLocalPosition({dice.Range(-1, 1), 0, dice.Range(-1, 1)});
        AddShape(child, dice, dice.Chance(0.3f));
      }
      // Position and velocity are placeholders, filled at the start of each step below.
      bodies.push_back({&body, {}, {}});
    }
    world.FlushPending();
    for (int step = 0; step < 10; ++step) {
      SCOPED_TRACE("step " + std::to_string(step));
      for (BruteForceBody& b : bodies) {
        b.body->velocity = {dice.Range(-20, 20), 0, dice.Range(-20, 20)};
        // This has to be the same float arithmetic as the engine's own move, or the last bits
        // would differ before any wall is touched. At speed 20 a step covers 20 / 64 = 0.3125 per
        // axis.
        b.position = b.body->position() + b.body->velocity * testing_support::kFrame;
        b.velocity = b.body->velocity;
      }
      // The reference starts where the step's own move leaves each body.
      std::vector<Vector3> before;
      for (BruteForceBody& b : bodies) before.push_back(b.body->position());
      // The reference reads shapes from the transforms, so the bodies are moved to their target
      // for it and put back before the engine's step; left there, they would be moved twice.
      for (BruteForceBody& b : bodies) b.body->transform().SetPosition(b.position);
      BruteForceWalls(bodies, physics().colliders());
      for (size_t i = 0; i < bodies.size(); ++i) bodies[i].body->transform().SetPosition(before[i]);

      physics().Step(testing_support::kFrame);
      for (const BruteForceBody& b : bodies) {
        // Each step starts from the place the engine reached, so the ten steps also cover bodies
        // already resting against walls.
        EXPECT_TRUE(SameBits(b.body->position(), b.position));
        EXPECT_TRUE(SameBits(b.body->velocity, b.velocity));
      }
    }
  }
}

}  // namespace
