#pragma once
// The objects the store makes at run time: customers of three looks, tip coins,
// workers, the crate a bought worker comes in, and the money bill.
#include <array>

#include "engine/core/Template.h"

namespace game {
struct GameSettings;
}

namespace content {

struct StoreTemplates {
  std::array<engine::Template, 3> customers;
  engine::Template coin;
  engine::Template worker;
  engine::Template workerCrate;
  engine::Template bill;
};

// settings: read by the workers (the time to take an order); it must outlive the templates' use.
StoreTemplates MakeStoreTemplates(const game::GameSettings& settings);

}  // namespace content
