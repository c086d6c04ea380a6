#pragma once
// The broad phase of the physics step: the ground cut into strips along z, and in
// each strip the boxes sorted along x, each paired with those whose x range starts
// before its own ends and whose y and z ranges meet its own. Boxes are spread over
// the ground, so a strip holds few and a step grows with n log n, not n squared.
// Every pair of boxes that intersect (Bounds::Intersects) comes out; the caller still
// runs the exact test (a pair may differ from it in the last bit of a sum). Each box has a kind (0-3), and a table says which
// kinds may meet, so pairs that could never count are not made at all.
//
// A box with NaN on any axis intersects nothing and takes no part. Storage is kept from one
// call to the next, so a steady scene allocates nothing.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/Bounds.h"
#include "engine/physics/ZStrips.h"

namespace engine {

class SweepAndPrune {
 public:
  static constexpr int kKinds = 4;
  using Meets = std::array<std::array<bool, kKinds>, kKinds>;

  explicit SweepAndPrune(const Meets& meets) : _meets(meets) {}

  void Clear() { _items.clear(); }
  // A box with the caller's index for it (any order; one box an index).
  void Add(const Bounds& box, uint32_t index, int kind);
  // Every candidate pair as (lower index, higher index), sorted by the lower index
  // and then the higher: the order a loop over i < j would meet them in.
  const std::vector<uint64_t>& FindPairs();

  static uint32_t Low(uint64_t pair) { return static_cast<uint32_t>(pair >> 32); }
  static uint32_t High(uint64_t pair) { return static_cast<uint32_t>(pair); }

 private:
  // The box's range on each axis, low end first even for a box turned inside out.
  struct Item {
    float lo;
    float hi;
    float yLo, yHi, zLo, zHi;
    uint32_t index;
    int kind;
    int32_t firstStrip;  // -1: a big box
    int32_t lastStrip;
  };
  // A box over more strips than this is tried against every box.
  static constexpr int32_t kMostStripsPerBox = 8;

  static bool Overlap(const Item& a, const Item& b);
  void Report(const Item& a, const Item& b);

  Meets _meets;
  std::vector<Item> _items;  // sorted by lo once FindPairs runs
  std::vector<uint64_t> _pairs;
  ZStrips _strips;
  std::vector<uint32_t> _stripStart;  // strip s holds _inStrip[_stripStart[s] .. _stripStart[s + 1])
  std::vector<uint32_t> _inStrip;     // positions in _items, in x order within a strip
  std::vector<uint32_t> _fill;
  std::vector<uint32_t> _big;
};

}  // namespace engine
