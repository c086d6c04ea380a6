#pragma once
// Things that happen in play which other parts of the game (the tutorial first of
// all) follow, told through EventManager::FactHappened at the moment they happen.

#include <cstdint>

namespace game {

enum class GameFact : int32_t {
  FirstBridgeOpened,      // the zones asked for the first bridge are open
  SecondBridgeOpened,
  DockOpened,
  TreeShakingStarted,     // the player stands under a tree and it starts to shake
  TreeShakenEmpty,        // every fruit of the tree is down
  StackEmptiedIntoBaskets,  // the last carried fruit went into a basket
  TankRanDry,             // a tank's juice fell below what a cup needs
  TankCrateOpened,        // a tank came out of its crate
  OrderTaken,             // the player took a customer's order
  CupDelivered,           // the player handed a customer a cup
  PlayerWentInside,       // the player entered the store
  PlayerWentOutside,      // the player left the store
  PlayerLeftTheDoorway,   // the player walked off the entrance
};

}  // namespace game
