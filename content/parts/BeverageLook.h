#pragma once
// The colour of each beverage and its fruit, shared by the tanks, cups and baskets.

#include "engine/core/Color.h"
#include "game/core/AvailableBeverages.h"

namespace content {

inline engine::Color BeverageColor(game::AvailableBeverages beverage) {
  switch (beverage) {
    case game::AvailableBeverages::Strawberry:
      return engine::Color::FromBytes(228, 58, 84);
    case game::AvailableBeverages::OrangeJuice:
      return engine::Color::FromBytes(255, 150, 40);
    case game::AvailableBeverages::Lemonade:
      break;
  }
  return engine::Color::FromBytes(250, 222, 60);
}

}  // namespace content
