/*
 * Builds the three fixed island layouts and hands out one of them by level number. Each builder
 * fills a fresh IslandLayout with the land, crossings, colours, open trees and lockable zones, all
 * in the same ground coordinates, so the numbers must agree: a deck's ends have to lie on the
 * edges of the land it joins. The layouts are made once, on the first lookup, and shared read-only
 * from then on. The tree count works on any layout, not only on these three.
 */
#include "content/island/IslandLayout.h"

#include <algorithm>

namespace content {

namespace {

using engine::Color;
using engine::Vector3;
using game::AvailableBeverages;

// GroundRect takes minX, maxX, minZ, maxZ in that order, not corner by corner. This one is 22 wide
// and 52 deep, and the builders put it first in their land list.
constexpr GroundRect kStoreIsland{-11.0f, 11.0f, -26.0f, 26.0f};

LockedZoneSpot Tree(float x, float z, AvailableBeverages fruit) { return {{x, 0.0f, z}, ZoneKind::Tree, fruit}; }
// A flower patch grows no fruit; Lemonade only fills the field. Code that reads the fruit of a
// zone must check its kind first.
LockedZoneSpot Patch(float x, float z) { return {{x, 0.0f, z}, ZoneKind::Flowers, AvailableBeverages::Lemonade}; }

constexpr AvailableBeverages kLemon = AvailableBeverages::Lemonade;
constexpr AvailableBeverages kStrawberry = AvailableBeverages::Strawberry;
constexpr AvailableBeverages kOrange = AvailableBeverages::OrangeJuice;

// Level 1: one island after the other to the north, the dock beyond the last.
IslandLayout NorthChain() {
  IslandLayout l;
  l.land = {kStoreIsland, {-11.0f, 11.0f, 34.0f, 56.0f}, {-11.0f, 11.0f, 64.0f, 86.0f}};
  // Both decks run north from the store side, 8 deep and 3.6 wide, and fill the gaps exactly: 26
  // to 34 between the first two islands, 56 to 64 between the next two.
  l.bridges = {Crossing{{-1.8f, 1.8f, 26.0f, 34.0f}, true}, Crossing{{-1.8f, 1.8f, 56.0f, 64.0f}, true}};
  l.dock = {{-2.5f, 2.5f, 86.0f, 96.0f}, true};
  l.sand = Color(0.95f, 0.86f, 0.6f);
  l.grass = Color::FromBytes(150, 196, 98);
  l.startTrees = {{-5.5f, 0.0f, 4.0f}, {5.5f, 0.0f, 4.0f}};
  // Zones are grouped by landmass in the order of l.land: here six on the store's island, then
  // five on each of the others. The list order is also the saved order, so moving an entry would
  // change which zone a saved one refers to.
  l.zones = {Tree(-5.5f, 12.0f, kLemon),       Tree(5.5f, 12.0f, kLemon),       Patch(-8.6f, 8.0f),
             Tree(-5.5f, 20.0f, kLemon),       Tree(5.5f, 20.0f, kLemon),       Patch(8.6f, 8.0f),
             Tree(-5.5f, 38.0f, kStrawberry),  Tree(5.5f, 38.0f, kStrawberry),  Tree(-5.5f, 46.0f, kStrawberry),
             Tree(5.5f, 46.0f, kStrawberry),   Patch(-8.0f, 52.5f),             Tree(-5.5f, 68.0f, kOrange),
             Tree(5.5f, 68.0f, kOrange),       Tree(-5.5f, 76.0f, kOrange),     Tree(5.5f, 76.0f, kOrange),
             Patch(8.0f, 82.5f)};
  l.neededTreeZoneForBridge = {6, 12};
  return l;
}

// Level 2: strawberries on an island to the west, oranges to the east, the dock north.
IslandLayout WestAndEast() {
  IslandLayout l;
  l.land = {kStoreIsland, {-45.0f, -21.0f, -6.0f, 18.0f}, {21.0f, 45.0f, 4.0f, 28.0f}};
  // The west bridge is reached from the store's shore at x = -11, which is the deck's maxX, so it
  // starts at its high end. The east one starts at x = 11, its minX.
  l.bridges = {Crossing{{-21.0f, -11.0f, 4.0f, 7.6f}, false}, Crossing{{11.0f, 21.0f, 14.0f, 17.6f}, true}};
  l.dock = {{-2.5f, 2.5f, 26.0f, 36.0f}, true};
  l.sand = Color(0.97f, 0.82f, 0.64f);
  l.grass = Color::FromBytes(132, 190, 110);
  l.startTrees = {{-6.5f, 0.0f, 2.5f}, {6.5f, 0.0f, 2.5f}};
  l.zones = {Tree(-7.5f, 11.0f, kLemon),      Tree(7.5f, 11.0f, kLemon),      Tree(-3.5f, 19.0f, kLemon),
             Tree(3.5f, 19.0f, kLemon),       Patch(0.0f, 23.0f),             Tree(-40.0f, -1.0f, kStrawberry),
             Tree(-33.0f, -1.0f, kStrawberry), Tree(-40.0f, 8.0f, kStrawberry), Tree(-33.0f, 8.0f, kStrawberry),
             Tree(-40.0f, 15.0f, kStrawberry), Patch(-27.0f, 14.0f),           Tree(33.0f, 8.0f, kOrange),
             Tree(40.0f, 8.0f, kOrange),      Tree(33.0f, 18.0f, kOrange),    Tree(40.0f, 18.0f, kOrange),
             Patch(27.0f, 24.5f)};
  l.neededTreeZoneForBridge = {5, 12};
  return l;
}

// Level 3: strawberries east across the water, oranges north of them, the dock west.
IslandLayout EastThenNorth() {
  IslandLayout l;
  l.land = {kStoreIsland, {21.0f, 43.0f, -8.0f, 14.0f}, {21.0f, 43.0f, 22.0f, 44.0f}};
  // The second bridge leaves the eastern island, not the store's: it spans z 14 to 22 between the
  // two landmasses that share x 21 to 43.
  l.bridges = {Crossing{{11.0f, 21.0f, 8.0f, 11.6f}, true}, Crossing{{30.2f, 33.8f, 14.0f, 22.0f}, true}};
  // The pier leaves the west shore at x = -11, its maxX, hence false. It is 10 wide and 4 deep, so
  // runsAlongZ() is false for it as well.
  l.dock = {{-21.0f, -11.0f, 14.0f, 18.0f}, false};
  l.sand = Color(0.93f, 0.88f, 0.7f);
  l.grass = Color::FromBytes(160, 200, 84);
  l.startTrees = {{-4.0f, 0.0f, 4.0f}, {4.0f, 0.0f, 4.0f}};
  l.zones = {Tree(-8.0f, 10.0f, kLemon),     Tree(8.0f, 10.0f, kLemon),     Patch(-9.0f, -7.0f),
             Tree(-8.0f, 18.0f, kLemon),     Tree(8.0f, 18.0f, kLemon),     Patch(9.0f, -7.0f),
             Tree(0.0f, 21.0f, kLemon),      Tree(26.0f, -4.0f, kStrawberry), Tree(33.0f, -4.0f, kStrawberry),
             Tree(40.0f, -4.0f, kStrawberry), Tree(40.0f, 6.0f, kStrawberry), Patch(27.0f, 3.0f),
             Tree(25.0f, 28.0f, kOrange),    Tree(39.0f, 28.0f, kOrange),   Tree(25.0f, 36.0f, kOrange),
             Tree(39.0f, 36.0f, kOrange)};
  l.neededTreeZoneForBridge = {7, 13};
  return l;
}

}  // namespace

const IslandLayout& LayoutOfLevel(int32_t uniqueLevel) {
  // A function-local static, built on the first call and kept until the program ends, so the
  // returned reference stays valid. The array order is the level numbering: level 2 reads
  // layouts[1].
  static const IslandLayout layouts[] = {NorthChain(), WestAndEast(), EastThenNorth()};
  return uniqueLevel >= 1 && uniqueLevel <= 3 ? layouts[uniqueLevel - 1] : layouts[0];
}

// Gives the largest of the three per-fruit totals, not their sum. On level 3 that is 7: two start
// trees and five lemon zones, against four strawberry and four orange.
int32_t MostTreesOfOneKind(const IslandLayout& layout) {
  // The start trees are lemon trees and go into slot 0, which relies on Lemonade having the value
  // 0 in the enum.
  int32_t counts[3] = {static_cast<int32_t>(layout.startTrees.size()), 0, 0};
  // The kind test keeps the patches out. Without it their filler Lemonade would raise level 1's
  // lemon count from 6 to 10.
  for (const LockedZoneSpot& zone : layout.zones)
    if (zone.kind == ZoneKind::Tree) ++counts[static_cast<size_t>(zone.fruit)];
  return *std::max_element(std::begin(counts), std::end(counts));
}

}  // namespace content
