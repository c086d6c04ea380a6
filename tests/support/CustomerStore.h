/*
 * Builds a working customer store in a given world from code alone, for tests that need customers
 * to queue, sit and tip without the real level. The constructor makes the templates and route
 * points, then the manager and slots, then the pool, and only then activates the unlocked slots.
 * Tests step the world themselves and look at the outcome through the public pointers and the two
 * query methods at the end.
 */
#pragma once
// A small store for tests: slots along x at z = 0 with their serving points and tip
// piles, a pool of customers that walk at 4 units per second from a spawn point at
// z = -8 through a waypoint at z = -4, and an exit at x = 8.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/view/Animator.h"
#include "engine/view/ParticleEffect.h"
#include "engine/view/Shape.h"
#include "game/store/Coin.h"
#include "game/store/CoinCollection.h"
#include "game/store/CustomerManager.h"
#include "game/store/CustomerMovement.h"
#include "game/store/CustomerPooler.h"
#include "game/store/CustomerSlot.h"
#include "game/store/NextCustomer.h"
#include "game/widgets/TimerBar.h"

namespace testing_support {

// The pool and the tip piles hold the addresses of the two templates, and the customer builder
// captures this object. Keep the store where it was constructed for as long as the world may make
// customers or coins from it.
struct CustomerStore {
  static constexpr float kSpeed = 4.0f;

  engine::World& world;
  engine::Template customer;
  engine::Template coin;
  std::vector<game::CustomerSlot*> slots;
  game::CustomerManager* manager = nullptr;
  game::NextCustomer* next = nullptr;
  game::CustomerPooler* pooler = nullptr;
  engine::Transform* spawn = nullptr;
  engine::Transform* waypoint = nullptr;
  engine::Transform* exit = nullptr;
  // Copied into a customer when its builder runs, so a later change does not reach customers
  // already built.
  int32_t tipChance = 100;

  // slotCount slot objects of which the first `unlocked` are active; poolSize customers.
  CustomerStore(engine::World& w, int slotCount, int unlocked, int poolSize = 6) : world(w) {
    // The builder reads tipChance through the captured object and gives each customer its own
    // indicator, parented to that customer so that it moves along.
    customer = engine::Template::Make<game::CustomerMovement, engine::Animator>(
        "Customer", [this](engine::SceneObject& root, game::CustomerMovement& movement, engine::Animator& animator) {
          movement.speed = kSpeed;
          movement.percentageOfGivingTips = tipChance;
          movement.animators = {&animator};
          animator.SetBool("isWalking", true);
          engine::SceneObject& indicator = root.world().CreateObject("OrderIndicator", &root.transform());
          indicator.AddComponent<engine::Shape>();
          movement.orderIndicator = &indicator;
        });
    coin = engine::Template::Make<game::Coin, engine::BoxCollider>(
        "Coin", [](engine::SceneObject&, game::Coin&, engine::BoxCollider&) {});
    spawn = &Point("Spawn", {0, 0, -8});
    waypoint = &Point("Waypoint", {0, 0, -4});
    exit = &Point("Exit", {8, 0, -4});

    auto& managerObject = world.CreateObject("CustomerManager");
    manager = &managerObject.AddComponent<game::CustomerManager>();
    next = &managerObject.AddComponent<game::NextCustomer>();
    for (int i = 0; i < slotCount; ++i) {
      auto& slotObject = world.CreateObject("Slot" + std::to_string(i + 1));
      // Slots stand two units apart from x = -4: the first at -4, the third at 0, the fifth at 4.
      slotObject.transform().SetPosition({-4.0f + 2.0f * static_cast<float>(i), 0, 0});
      auto& slot = slotObject.AddComponent<game::CustomerSlot>();
      // One unit beyond the slot in z, on the side away from the spawn point. The position is
      // local, so it follows the slot.
      world.CreateObject("ServingPoint", &slotObject.transform()).transform().SetLocalPosition({0, 0, 1});
      auto& pile = world.CreateObject("Tips", &slotObject.transform());
      pile.transform().SetLocalPosition({0.8f, 0, 0});
      auto& collection = pile.AddComponent<game::CoinCollection>();
      collection.coinToDrop = &coin;
      collection.amountToPool = 4;
      collection.tipPercentage = 0.1f;
      slot.coinCollectionTransform = &pile;
      auto& tipLabel = world.CreateObject("TipPrice", &pile.transform());
      collection.tipPoppersPrice = &tipLabel.AddComponent<engine::Shape>();
      // Hidden only after its shape has been handed to the pile, which shows it through that
      // pointer.
      tipLabel.SetActive(false);
      auto& poof = world.CreateObject("Poof", &slotObject.transform());
      slot.poofParticle = &poof.AddComponent<engine::ParticleEffect>();
      auto& price = world.CreateObject("Price", &slotObject.transform());
      slot.customerPoppersPrice = &price.AddComponent<engine::Shape>();
      price.SetActive(false);
      auto& timer = slotObject.AddComponent<game::TimerBar>();
      // The bar has to exist before the fill, which is parented to it, and Hide comes once both
      // are set.
      timer.bar = &world.CreateObject("OrderBar", &slotObject.transform());
      timer.fill = &world.CreateObject("Fill", &timer.bar->transform()).AddComponent<engine::Image>();
      timer.Hide();
      slot.timerBar = &timer;
      // Both lists grow together, so an index means the same slot here and in the manager.
      slots.push_back(&slot);
      manager->customerSlots.push_back(&slotObject);
    }
    auto& poolObject = world.CreateObject("CustomerPool");
    pooler = &poolObject.AddComponent<game::CustomerPooler>();
    // The pooler gets its template, size and route before the world is flushed below, so its setup
    // finds them filled in.
    pooler->objectsToPool = {&customer};
    pooler->amountToPool = poolSize;
    pooler->parent = &poolObject.transform();
    pooler->fromWhere = spawn;
    pooler->firstWayPoint = waypoint;
    pooler->outWayPoint = exit;
    next->customerPooler = pooler;
    // The count must be set before RefreshSlots, and the slot list must be complete by then. With
    // five slots and a count of 2, Slot1 and Slot2 are active and the others are not.
    manager->currentSlotCount = unlocked;
    manager->RefreshSlots();
    world.FlushPending();
  }

  engine::Transform& Point(const std::string& name, engine::Vector3 at) {
    auto& o = world.CreateObject(name);
    o.transform().SetPosition(at);
    return o.transform();
  }

  // Builds a fresh list on each call, in pool order, so it is a snapshot that does not follow
  // customers who come or go in later frames.
  std::vector<game::CustomerMovement*> ActiveCustomers() const {
    std::vector<game::CustomerMovement*> out;
    for (game::CustomerMovement* c : pooler->pooled())
      if (c->sceneObject().activeSelf()) out.push_back(c);
    return out;
  }
  // The index starts at 0 while object names start at 1, so SeatedAt(0) asks Slot1. It must be
  // below the slot count, as the access is not range checked.
  game::CustomerMovement* SeatedAt(int slotIndex) const {
    return slots[static_cast<size_t>(slotIndex)]->GetCurrentCustomer();
  }
};

}  // namespace testing_support
