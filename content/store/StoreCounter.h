#pragma once
// The front of the store: the counter with its customer slots (serving points, tip
// piles, stools), the order book, the customer pool with its waypoints through the
// door, and the worker manager with the rest places along the side wall.
#include "content/store/StoreTanks.h"
#include "content/store/StoreTemplates.h"

namespace engine {
class World;
}

namespace game {
class CustomerManager;
class NextCustomer;
class OrderManager;
class WorkerManager;
}  // namespace game

namespace content {

struct StoreCounter {
  game::OrderManager* orderManager = nullptr;
  game::CustomerManager* customerManager = nullptr;
  game::NextCustomer* nextCustomer = nullptr;
  game::WorkerManager* workerManager = nullptr;
};

StoreCounter BuildStoreCounter(engine::World& world, const StoreTemplates& templates, const StoreTanks& tanks);

}  // namespace content
