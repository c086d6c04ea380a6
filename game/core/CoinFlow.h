#pragma once
// Where coins come from and what they are spent on, as the parts of the game that
// pay or are paid tell it (EventManager::CoinsEarnedFrom and CoinsSpentOn).

#include <cstdint>

namespace game {

enum class CoinSource : int32_t {
  Cup,       // a cup of juice handed to a customer
  Tip,       // a tip pile picked up
  Selling,   // a fruit thrown into the sell box
  Investor,  // an investor's offer taken
  Chest,     // a flower patch's chest
};

enum class CoinSink : int32_t {
  LemonadeTank,
  StrawberryTank,
  OrangeTank,
  Seats,  // a customer slot
  Workers,
  Speed,
  Stack,
  Furniture,
  Zone,  // a payment towards a zone of the island
};

}  // namespace game
