/*
 * Builds the serving side of the store: floor and counter, the order manager, the customer slots,
 * the customer pool with its waypoints, and the worker manager with its rest places. Each slot is
 * a small tree of objects placed relative to its seat, and the three z constants for seat, counter
 * and serving line tie those trees to the counter. Templates and tanks come from the caller, and
 * the managers are returned as pointers so that other builders can be linked to them.
 */
#include "content/store/StoreCounter.h"

#include <iterator>
#include <string>

#include "content/parts/BeverageLook.h"
#include "content/parts/ParticleBursts.h"
#include "content/parts/ShapeParts.h"
#include "content/parts/WorldTimerBar.h"
#include "engine/core/World.h"
#include "engine/view/ParticleEffect.h"
#include "engine/view/Shape.h"
#include "game/store/CoinCollection.h"
#include "game/store/CustomerManager.h"
#include "game/store/CustomerPooler.h"
#include "game/store/CustomerSlot.h"
#include "game/store/NextCustomer.h"
#include "game/store/OrderManager.h"
#include "game/store/WorkerManager.h"

namespace content {

namespace {

using engine::Color;
using engine::ShapeKind;
using engine::Vector3;

// The counter runs across the store; customers sit on its door side, workers serve
// from the tank side.
constexpr float kSeatZ = -12.6f;
constexpr float kCounterZ = -13.5f;
constexpr float kServeZ = -14.5f;
constexpr float kSlotX[] = {-5.0f, -2.5f, 0.0f, 2.5f, 5.0f};
constexpr int32_t kCustomersPerLook = 8;
constexpr int32_t kCoinsPerPile = 6;
constexpr int32_t kMostCupsPerOrder = 3;

const Color kCounterTop = Color::FromBytes(236, 226, 204);
const Color kFloor = Color::FromBytes(214, 180, 132);

// The label starts inactive and without text; whoever receives it has to fill it in and switch it
// on.
engine::Shape& AddFloatingLabel(engine::World& world, engine::Transform& parent, Vector3 at, Color color) {
  engine::SceneObject& o = world.CreateObject("Amount", &parent);
  o.transform().SetLocalPosition(at);
  auto& label = o.AddComponent<engine::Shape>();
  label.kind = ShapeKind::Label;
  label.color = color;
  label.fontSize = 0.6f;
  o.SetActive(false);
  return label;
}

// The index is used unchecked, so it must lie within kSlotX; names count from 1, so index 0 makes
// CustomerSlot1. The slot object stands at the seat and its children use local offsets: the
// serving point lands at -14.5 - (-12.6) = -1.9, on the far side of the counter.
game::CustomerSlot& BuildSlot(engine::World& world, const StoreTemplates& templates, int index) {
  engine::SceneObject& slotObject = world.CreateObject("CustomerSlot" + std::to_string(index + 1));
  slotObject.transform().SetPosition({kSlotX[index], 0.0f, kSeatZ});
  auto& slot = slotObject.AddComponent<game::CustomerSlot>();
  // The serving point must stay the first child.
  world.CreateObject("ServingPoint", &slotObject.transform())
      .transform()
      .SetLocalPosition({0.0f, 0.0f, kServeZ - kSeatZ});
  AddPart(world, "Stool", ShapeKind::Cylinder, {0.0f, 0.3f, 0.3f}, {0.9f, 0.6f, 0.9f}, Color::FromBytes(120, 90, 160),
          &slotObject.transform());

  engine::SceneObject& pile = world.CreateObject("TipPile", &slotObject.transform());
  // The local z of -13.5 - (-12.6) = -0.9 is the counter's middle line, and the height of 1.2 just
  // clears the counter top, whose upper face is at 1.13 + 0.04 = 1.17.
  pile.transform().SetLocalPosition({0.9f, 1.2f, kCounterZ - kSeatZ});
  auto& coins = pile.AddComponent<game::CoinCollection>();
  // A pointer is stored, so the coin template must outlive the slots that use it.
  coins.coinToDrop = &templates.coin;
  coins.amountToPool = kCoinsPerPile;
  coins.tipPercentage = 0.2f;
  coins.tipParticle = &AddBurst(world, pile.transform(), Vector3::zero(), Color::FromBytes(250, 210, 60));
  coins.tipPoppersPrice =
      &AddFloatingLabel(world, pile.transform(), {0.0f, 0.8f, 0.0f}, Color::FromBytes(250, 210, 60));
  coins.tipParticleDuration = 0.9f;
  slot.coinCollectionTransform = &pile;

  slot.customerPoppersParticle =
      &AddBurst(world, slotObject.transform(), {0.0f, 2.2f, 0.0f}, Color::FromBytes(110, 190, 90));
  slot.customerPoppersPrice =
      &AddFloatingLabel(world, slotObject.transform(), {0.0f, 4.4f, 0.0f}, Color::FromBytes(120, 230, 100));
  slot.particleDuration = 0.8f;
  engine::SceneObject& poof = world.CreateObject("UnlockPoof", &slotObject.transform());
  slot.poofParticle = &AddBurst(world, poof.transform(), {0.0f, 1.0f, 0.0f}, Color::white());
  // This call also adds the TimerBar component to the slot object itself; only the bar it drives
  // is a child, 3.9 above the floor.
  slot.timerBar = &AddWorldTimerBar(world, slotObject.transform(), {0.0f, 3.9f, 0.0f});
  return slot;
}

}  // namespace

StoreCounter BuildStoreCounter(engine::World& world, const StoreTemplates& templates, const StoreTanks& tanks) {
  StoreCounter built;
  // Thin enough to be drawn as ground, under the tanks and people that stand on it.
  AddPart(world, "StoreFloor", ShapeKind::Box, {0.0f, 0.024f, -15.0f}, {13.6f, 0.048f, 7.6f}, kFloor);
  AddPart(world, "Counter", ShapeKind::Box, {0.0f, 0.55f, kCounterZ}, {12.0f, 1.1f, 0.9f},
          Color::FromBytes(176, 92, 70));
  AddPart(world, "CounterTop", ShapeKind::Box, {0.0f, 1.13f, kCounterZ}, {12.2f, 0.08f, 1.0f}, kCounterTop);

  engine::SceneObject& ordersObject = world.CreateObject("OrderManager");
  auto& orders = ordersObject.AddComponent<game::OrderManager>();
  // Entries are pushed in the order of the enum's values, so a beverage's number is also its
  // position in _sprites. The names array is read with the same number and must keep that order.
  for (int32_t kind = 0; kind < 3; ++kind) {
    const auto beverage = static_cast<game::AvailableBeverages>(kind);
    const char* names[] = {"Lemonade", "Strawberry", "OrangeJuice"};
    orders._sprites.push_back({names[kind], BeverageColor(beverage)});
  }
  orders.tankManagers = tanks.tanks;
  orders._activeBeverageCount = 1;
  orders._activeMaxBeverageAmount = kMostCupsPerOrder;
  built.orderManager = &orders;

  engine::SceneObject& customersObject = world.CreateObject("CustomerManager");
  auto& manager = customersObject.AddComponent<game::CustomerManager>();
  auto& next = customersObject.AddComponent<game::NextCustomer>();
  for (int i = 0; i < static_cast<int>(std::size(kSlotX)); ++i)
    manager.customerSlots.push_back(&BuildSlot(world, templates, i).sceneObject());
  // Called after the loop so that the slot list is already full when it runs.
  manager.RefreshSlots();  // one slot until the upgrades say otherwise
  built.customerManager = &manager;
  built.nextCustomer = &next;

  // Customers come from the path in front of the store, in through the door, and out again.
  auto point = [&world](const char* name, Vector3 at) -> engine::Transform& {
    engine::SceneObject& o = world.CreateObject(name);
    o.transform().SetPosition(at);
    return o.transform();
  };
  engine::SceneObject& poolObject = world.CreateObject("CustomerPool");
  auto& pool = poolObject.AddComponent<game::CustomerPooler>();
  // The pool keeps addresses, not copies, so the customer templates must stay alive as long as it
  // does.
  for (const engine::Template& look : templates.customers) pool.objectsToPool.push_back(&look);
  pool.amountToPool = kCustomersPerLook;
  pool.parent = &poolObject.transform();
  // Going in, z falls from -6.5 on the path to -11.6, which is 1.0 short of the seats at -12.6.
  // The way out has its own point at -9.8, between those two.
  pool.fromWhere = &point("CustomerSpawn", {0.0f, 0.0f, -6.5f});
  pool.firstWayPoint = &point("CustomerWaypoint", {0.0f, 0.0f, -11.6f});
  pool.outWayPoint = &point("CustomerExit", {0.0f, 0.0f, -9.8f});
  next.customerPooler = &pool;

  engine::SceneObject& workersObject = world.CreateObject("WorkerManager");
  auto& workers = workersObject.AddComponent<game::WorkerManager>();
  // Along the left wall behind the counter, the last one on the right.
  const Vector3 restPlaces[] = {
      {-6.0f, 0.0f, -18.0f}, {-6.0f, 0.0f, -16.9f}, {-6.0f, 0.0f, -15.8f}, {-6.0f, 0.0f, -14.7f}, {6.0f, 0.0f, -14.7f}};
  // Spawnpoints keep the order of restPlaces: the first four run from the back towards the counter
  // in steps of 1.1, from -18.0 to -14.7.
  for (int i = 0; i < static_cast<int>(std::size(restPlaces)); ++i) {
    const std::string name = "RestPlace" + std::to_string(i + 1);
    workers.spawnpoints.push_back(&point(name.c_str(), restPlaces[i]));
  }
  workers.worker = &templates.worker;
  workers.crate = &templates.workerCrate;
  built.workerManager = &workers;
  return built;
}

}  // namespace content
