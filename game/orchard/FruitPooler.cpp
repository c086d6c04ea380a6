/*
 * Makes all copies of each fruit kind in Awake and reuses them for every crop. Each kind has a
 * queue that lists its copies whether in play or not, and an inactive object is a free one, so
 * deactivating a fruit is all it takes to give it back. SpawnFruitOntoTree draws from the queue
 * through GetPoolObject, clears what the last use left behind and starts the growth.
 */
#include "game/orchard/FruitPooler.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/orchard/Fruit.h"
#include "game/orchard/FruitDrops.h"

namespace game {

namespace {
constexpr float kGrowOvershoot = 1.1f;
constexpr float kSettleSeconds = 0.3f;

// Fallen, collectible and not picked up: a fruit that nobody holds.
bool IsLyingOnTheGround(const engine::SceneObject* object) {
  const Fruit* fruit = object->GetComponent<Fruit>();
  return fruit && fruit->isCollectible && !fruit->isCollected;
}
}  // namespace

void FruitPooler::Awake() {
  engine::World& w = world();
  // Both tables get an entry for empty templates too, so that an index is the same kind in each of
  // them.
  _pooledObjectsQueuesList.assign(fruitsList.size(), {});
  _templateScales.assign(fruitsList.size(), 1.0f);
  for (size_t k = 0; k < fruitsList.size(); ++k) {
    if (!fruitsList[k]) {
      w.log().LogWarning(sceneObject().name + ": fruitsList[" + std::to_string(k) +
                         "] is empty; that kind has no fruit");
      continue;
    }
    for (int32_t i = 0; i < poolSize; ++i) {
      engine::SceneObject& copy =
          w.Instantiate(*fruitsList[k], kParkingPosition, engine::Quaternion::identity(), &transform());
      // Read from the first copy before any crop shrinks it to zero. Only x is kept, so a template
      // is taken to be scaled evenly.
      if (i == 0) _templateScales[k] = copy.transform().localScale().x;
      copy.SetActive(false);
      _pooledObjectsQueuesList[k].push_back(&copy);
    }
  }
}

// Replaces whatever startScales held before. SpawnFruitOntoTree reads this table, so the
// templates' own sizes apply from here on.
void FruitPooler::Start() { startScales = _templateScales; }

size_t FruitPooler::queueLength(int32_t fruitNumber) const {
  if (fruitNumber < 0 || static_cast<size_t>(fruitNumber) >= _pooledObjectsQueuesList.size()) return 0;
  return _pooledObjectsQueuesList[static_cast<size_t>(fruitNumber)].size();
}

engine::SceneObject* FruitPooler::GetPoolObject(int32_t fruitNumber) {
  if (fruitNumber < 0 || static_cast<size_t>(fruitNumber) >= _pooledObjectsQueuesList.size()) {
    world().log().LogWarning(sceneObject().name + ": no fruit kind " + std::to_string(fruitNumber));
    return nullptr;
  }
  // A fruit in play stays where it is: on a tree, carried, in a basket or in the
  // air. Only with none free does a crop take the fruit that has lain collectible
  // on the ground longest.
  auto& queue = _pooledObjectsQueuesList[static_cast<size_t>(fruitNumber)];
  auto next = std::find_if(queue.begin(), queue.end(), [](const engine::SceneObject* o) { return !o->activeSelf(); });
  if (next == queue.end()) next = std::find_if(queue.begin(), queue.end(), IsLyingOnTheGround);
  if (next == queue.end()) return nullptr;
  engine::SceneObject* object = *next;
  // Moving the object to the back keeps the queue in order of last use. With A on a tree, B free
  // and C carried, B is handed out and the order becomes A, C, B.
  queue.erase(next);
  object->SetActive(true);
  queue.push_back(object);
  return object;
}

void FruitPooler::SpawnFruitOntoTree(const std::vector<engine::Vector3>& lemonPositions, engine::Transform* parent,
                                     std::vector<FruitDrops*>& fruitList, int32_t fruitNumber, float cooldown) {
  const float scale = fruitNumber >= 0 && static_cast<size_t>(fruitNumber) < startScales.size()
                          ? startScales[static_cast<size_t>(fruitNumber)]
                          : 1.0f;
  for (const engine::Vector3& position : lemonPositions) {
    engine::SceneObject* object = GetPoolObject(fruitNumber);
    // With no copy to spare this place stays bare and the next is tried, so fruitList can gain
    // fewer entries than there are positions.
    if (!object) continue;
    if (Fruit* fruit = object->GetComponent<Fruit>()) {
      // The copy may have been lying on the ground, still marked collectible, and must not be
      // picked off the tree.
      fruit->isCollected = false;
      fruit->isCollectible = false;
      fruit->ResetFallSpeed();
    }
    engine::Transform& t = object->transform();
    t.SetParent(nullptr);
    t.SetParent(parent);
    t.SetLocalPosition(position);
    if (auto* body = object->GetComponent<engine::Rigidbody>()) {
      // Kinematic keeps the fruit hanging. The constraints are lifted because a carried fruit was
      // frozen, and it could not fall later.
      body->isKinematic = true;
      body->constraints = engine::RigidbodyConstraints::None;
    }
    object->SetActive(true);
    t.SetLocalScale(engine::Vector3::zero());
    engine::Transform* grown = &t;
    // For a scale of 1 the fruit reaches 1.1 after cooldown seconds and is back at 1 after another
    // 0.3. The callback runs after this loop has moved on, so it holds copies.
    engine::Tweens::Scale(t, scale * kGrowOvershoot, cooldown).OnComplete([grown, scale] {
      engine::Tweens::Scale(*grown, scale, kSettleSeconds);
    });
    if (FruitDrops* drops = object->GetComponent<FruitDrops>()) {
      fruitList.push_back(drops);
      drops->StartGrowing();
    }
  }
}

}  // namespace game
