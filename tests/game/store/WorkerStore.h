/*
 * A fixture that builds a small running store: one open tank, an order book, a worker manager and
 * a row of customer slots. SetUp wires these pieces by pointer into fixture members, so the
 * settings and the two templates have to live as long as the objects that use them. Tests then
 * call SeatCustomers to fill the slots and Hire to bring in workers, and let StepUntil advance the
 * world until the state they look for appears.
 */
#pragma once
// The small store of CustomerStore with a lemonade tank behind the counter, the order
// book, and a worker manager with three rest places. Workers walk at 8 units a second
// and take an order in 1 s; a cup takes 1 s to fill and costs 5.
#include <memory>

#include "engine/view/Animator.h"
#include "engine/view/ParticleEffect.h"
#include "game/core/GameSettings.h"
#include "game/store/BoxTrigger.h"
#include "game/store/IndoorPlayerMovementController.h"
#include "game/store/OrderManager.h"
#include "game/store/WorkerManager.h"
#include "support/CustomerStore.h"
#include "support/TankFixture.h"

namespace testing_support {

class WorkerStore : public TankFixture {
 protected:
  std::unique_ptr<CustomerStore> store;
  game::GameSettings settings;
  game::OrderManager* orders = nullptr;
  game::WorkerManager* workers = nullptr;
  engine::Template worker;
  engine::Template crateTemplate;
  // SetUp reads this once, for both counts it gives CustomerStore, so another value has to be set
  // before SetUp runs.
  int slotCount = 1;

  void SetUp() override {
    TankFixture::SetUp();
    settings.orderTakeTime = 1.0f;
    tankObject.transform().SetPosition({0, 0, 4});
    // The float and the whole-number amount are set together so that both start at 10 cups; tests
    // count cups on the second.
    tank.readyToMakeJuice = 10.0f;
    tank.effectiveReadyToMakeJuice = 10;

    auto& ordersObject = Make("OrderManager");
    orders = &ordersObject.AddComponent<game::OrderManager>();
    orders->tankManagers = {&tank, nullptr, nullptr};
    orders->_activeBeverageCount = 1;
    orders->_activeMaxBeverageAmount = 1;
    orders->SetBeverageTime(game::AvailableBeverages::Lemonade, 1.0f);
    orders->SetBeveragePrice(0, 5);

    // The lambda runs per worker made, so each gets its own idle effect and hands as children,
    // while all share the fixture's settings.
    worker = engine::Template::Make<game::IndoorPlayerMovementController, engine::Animator>(
        "Worker", [this](engine::SceneObject& root, game::IndoorPlayerMovementController& c, engine::Animator& a) {
          c.gameSettings = &settings;
          c.speed = 8.0f;
          c.animators = {&a};
          auto& idle = root.world().CreateObject("Idle", &root.transform());
          c.idleParticle = &idle.AddComponent<engine::ParticleEffect>();
          c.workerCarryLocation = &root.world().CreateObject("Hands", &root.transform()).transform();
        });
    crateTemplate = engine::Template::Make<game::BoxTrigger, engine::BoxCollider>(
        "WorkerCrate",
        [](engine::SceneObject&, game::BoxTrigger& box, engine::BoxCollider&) { box.poofDuration = 0.5f; });
    auto& workersObject = Make("WorkerManager");
    for (int i = 0; i < 3; ++i) {
      auto& spot = Make("Rest" + std::to_string(i), nullptr);
      // The rest places stand in a row at x = 6, 7 and 8, in the order in which workers are given
      // them.
      spot.transform().SetPosition({6.0f + 1.0f * static_cast<float>(i), 0, 2});
      restPoints.push_back(&spot.transform());
    }
    workers = &workersObject.AddComponent<game::WorkerManager>();
    workers->spawnpoints = restPoints;
    workers->worker = &worker;
    workers->crate = &crateTemplate;
    store = std::make_unique<CustomerStore>(world, slotCount, slotCount);
    Step();
  }

  std::vector<engine::Transform*> restPoints;

  // Returns the first worker found after one step, so the worker may already have made its first
  // decision.
  game::IndoorPlayerMovementController& Hire(int count) {
    workers->workerCount = count;
    workers->SpawnWorkers();
    Step();
    return *Workers().front();
  }
  std::vector<game::IndoorPlayerMovementController*> Workers() const {
    return world.FindObjectsOfType<game::IndoorPlayerMovementController>();
  }
  // Tests the condition before each step and gives up quietly after the time limit, so callers
  // assert the state they waited for.
  void StepUntil(const std::function<bool()>& done, double seconds = 20.0) {
    for (int i = 0; i < static_cast<int>(seconds / dt) && !done(); ++i) Step();
  }
  void SeatCustomers() {
    store->next->InitilizeCustomerSlots();
    StepUntil([this] {
      for (auto* s : store->slots)
        if (!s->GetCurrentCustomer()) return false;
      return true;
    });
  }
};

}  // namespace testing_support
