#pragma once
// One customer's order: the beverage, how many cups and how many have come. An order
// of n cups stands n times in the order book's queue, as the same shared record.
#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "game/core/AvailableBeverages.h"

namespace game {

// The icon shown over a customer for a beverage: a named picture and its colour.
struct OrderSprite {
  std::string name;
  engine::Color color = engine::Color::white();
};

struct Order {
  AvailableBeverages beverage = AvailableBeverages::Lemonade;
  int32_t count = 1;
  int32_t preparedCount = 0;
  OrderSprite sprite;
};

}  // namespace game
