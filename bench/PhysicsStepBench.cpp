// One physics step of a scene shaped like a busy level (zone triggers, walls, bodies
// with solid colliders walking about, kinematic bodies carrying triggers), at the size
// of a late first level (140 colliders, 85 bodies) and at four times that over four
// times the ground. Each is held to a floor written here: the same shapes moved the
// same way, their bounds found again, paired by a plain sort-and-sweep along x and
// put through the same exact tests (trigger overlaps, wall penetrations), with none
// of the step's bookkeeping: no bodies, no constraints, no events.
// A third row compares the two sizes with each other: a step may grow no faster
// than n log n.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "SideBySide.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeQueries.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kZones = 16;
constexpr int kWalls = 39;
constexpr int kWalkers = 60;  // dynamic bodies with a solid sphere
constexpr int kCarriers = 25;  // kinematic bodies with a trigger capsule
constexpr float kSide = 40.0f;  // the ground of the smaller scene, in metres a side

// A fixed spread of numbers in [0, 1), the same every run.
class Spread {
 public:
  float Next() {
    _state = _state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<float>(_state >> 40) / static_cast<float>(1ull << 24);
  }

 private:
  uint64_t _state = 12345;
};

struct Mover {
  Vector3 home;
  float radius;
  float phase;
};

// Where a mover is after `step` steps: circling its home.
Vector3 Around(const Mover& m, int64_t step) {
  const float a = m.phase + static_cast<float>(step) * kDt;
  return m.home + Vector3(std::cos(a), 0.0f, std::sin(a)) * m.radius;
}
Vector3 Heading(const Mover& m, int64_t step) {
  const float a = m.phase + static_cast<float>(step) * kDt;
  return Vector3(-std::sin(a), 0.0f, std::cos(a)) * m.radius;
}

// The scene as plain boxes: what both sides are built from.
struct Layout {
  std::vector<Bounds> zones, walls;
  std::vector<Mover> walkers, carriers;

  explicit Layout(int scale) {
    Spread r;
    const float side = kSide * std::sqrt(static_cast<float>(scale));
    auto at = [&](float y) { return Vector3(r.Next() * side, y, r.Next() * side); };
    for (int i = 0; i < kZones * scale; ++i) zones.push_back({at(0.5f), {2.0f, 0.5f, 2.0f}});
    for (int i = 0; i < kWalls * scale; ++i) {
      const bool alongX = r.Next() < 0.5f;
      const float length = 1.0f + r.Next() * 5.0f;
      walls.push_back({at(1.0f), alongX ? Vector3(length, 1.0f, 0.25f) : Vector3(0.25f, 1.0f, length)});
    }
    for (int i = 0; i < kWalkers * scale; ++i) walkers.push_back({at(0.5f), 1.0f + r.Next() * 3.0f, r.Next() * 6.28f});
    for (int i = 0; i < kCarriers * scale; ++i) carriers.push_back({at(1.0f), 1.0f + r.Next() * 3.0f, r.Next() * 6.28f});
  }
};

class PhysicsScene {
 public:
  explicit PhysicsScene(int scale) : _layout(scale), _world(1) {
    PhysicsWorld& physics = _world.system<PhysicsWorld>();
    physics.groundHeight = 0.0f;
    _world.time().SetFixedDeltaTime(kDt);
    auto box = [&](const Bounds& b, bool trigger) {
      SceneObject& o = _world.CreateObject("box");
      o.transform().SetPosition(b.center);
      auto& c = o.AddComponent<BoxCollider>();
      c.size = b.size();
      c.isTrigger = trigger;
    };
    for (const Bounds& b : _layout.zones) box(b, true);
    for (const Bounds& b : _layout.walls) box(b, false);
    for (const Mover& m : _layout.walkers) {
      SceneObject& o = _world.CreateObject("walker");
      o.transform().SetPosition(Around(m, 0));
      auto& body = o.AddComponent<Rigidbody>();
      body.useGravity = false;
      body.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
      o.AddComponent<SphereCollider>().radius = 0.4f;
      _walkers.push_back(&body);
    }
    for (const Mover& m : _layout.carriers) {
      SceneObject& o = _world.CreateObject("carrier");
      o.transform().SetPosition(Around(m, 0));
      auto& body = o.AddComponent<Rigidbody>();
      body.isKinematic = true;
      auto& c = o.AddComponent<CapsuleCollider>();
      c.isTrigger = true;
      c.radius = 0.5f;
      _carriers.push_back(&body);
    }
    _world.FlushPending();
  }

  void Step() {
    ++_step;
    for (size_t i = 0; i < _walkers.size(); ++i) _walkers[i]->velocity = Heading(_layout.walkers[i], _step);
    for (size_t i = 0; i < _carriers.size(); ++i) _carriers[i]->MovePosition(Around(_layout.carriers[i], _step));
    _world.system<PhysicsWorld>().Step(kDt);
  }

 private:
  Layout _layout;
  World _world;
  std::vector<Rigidbody*> _walkers;
  std::vector<Rigidbody*> _carriers;
  int64_t _step = 0;
};

// The floor: the same shapes, the movers' found again each step, paired by a
// sort-and-sweep along x and tested exactly, as little as that job can take.
class SweepReference {
 public:
  explicit SweepReference(int scale) : _layout(scale) {
    for (const Bounds& b : _layout.zones) _items.push_back({Shape(b), {}, true, false});
    for (const Bounds& b : _layout.walls) _items.push_back({Shape(b), {}, false, false});
    _firstMover = _items.size();
    for (size_t i = 0; i < _layout.walkers.size(); ++i) _items.push_back({{}, {}, false, true});
    for (size_t i = 0; i < _layout.carriers.size(); ++i) _items.push_back({{}, {}, true, true});
    for (Item& item : _items) item.bounds = item.shape.bounds();
  }

  int64_t Step() {
    ++_step;
    size_t k = _firstMover;
    for (const Mover& m : _layout.walkers) {
      const Vector3 c = Around(m, _step);
      _items[k++].shape = ColliderShape::Round(c, c, 0.4f);
    }
    for (const Mover& m : _layout.carriers) {
      const Vector3 c = Around(m, _step);
      _items[k++].shape = ColliderShape::Round(c - Vector3(0.0f, 0.5f, 0.0f), c + Vector3(0.0f, 0.5f, 0.0f), 0.5f);
    }
    for (size_t i = _firstMover; i < _items.size(); ++i) _items[i].bounds = _items[i].shape.bounds();
    _order.clear();
    for (uint32_t i = 0; i < _items.size(); ++i)
      _order.push_back({_items[i].bounds.min().x, _items[i].bounds.max().x, i});
    std::sort(_order.begin(), _order.end(), [](const Span& a, const Span& b) { return a.lo < b.lo; });
    int64_t found = 0;
    for (size_t i = 0; i < _order.size(); ++i) {
      const Item& a = _items[_order[i].index];
      for (size_t j = i + 1; j < _order.size() && _order[j].lo <= _order[i].hi; ++j) {
        const Item& b = _items[_order[j].index];
        if (!(a.body || b.body) || !a.bounds.Intersects(b.bounds)) continue;
        if (a.trigger || b.trigger)
          found += ShapeQueries::Overlaps(a.shape, b.shape) ? 1 : 0;
        else if (a.body != b.body)  // a walker against a wall
          found += ShapeQueries::Penetration(a.shape, b.shape) ? 1 : 0;
      }
    }
    return found;
  }

 private:
  struct Item {
    ColliderShape shape;
    Bounds bounds;
    bool trigger;
    bool body;
  };
  struct Span {
    float lo, hi;
    uint32_t index;
  };
  static ColliderShape Shape(const Bounds& b) { return ColliderShape::Box(b.center, Quaternion::identity(), b.extents); }

  Layout _layout;
  std::vector<Item> _items;
  std::vector<Span> _order;
  size_t _firstMover = 0;
  int64_t _step = 0;
};

template <int Scale>
void BM_PhysicsStep(benchmark::State& state) {
  PhysicsScene scene(Scale);
  for (int i = 0; i < 60; ++i) scene.Step();  // settled, its storage grown
  for (auto _ : state) scene.Step();
}

template <int Scale>
void BM_SweepReference(benchmark::State& state) {
  SweepReference reference(Scale);
  int64_t pairs = 0;
  for (auto _ : state) pairs += reference.Step();
  benchmark::DoNotOptimize(pairs);
}

}  // namespace

int main(int argc, char** argv) {
  bench::AddPair("physics step, 140 colliders", BM_PhysicsStep<1>, BM_SweepReference<1>, {.maxRatio = 2.0});
  bench::AddPair("physics step, 560 colliders", BM_PhysicsStep<4>, BM_SweepReference<4>, {.maxRatio = 2.0});
  // n log n from 140 to 560 colliders: 4 * log(560) / log(140).
  bench::AddPair("physics step, 560 against 140", BM_PhysicsStep<4>, BM_PhysicsStep<1>,
                 {.maxRatio = 4.0 * std::log(560.0) / std::log(140.0)});
  return bench::SideBySideMain(argc, argv);
}
