#pragma once
// The broad phase of the physics step: boxes sorted along x, each paired with those
// whose x range starts before its own ends. Every pair of boxes that intersect
// (Bounds::Intersects) comes out, along with some that only share an x range; the
// caller runs the exact test. Each box has a kind (0-3), and a table says which
// kinds may meet, so pairs that could never count are not made at all.
//
// A box with NaN on x intersects nothing and takes no part. Storage is kept from one
// call to the next, so a steady scene allocates nothing.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/Bounds.h"

namespace engine {

class SweepAndPrune {
 public:
  static constexpr int kKinds = 4;
  using Meets = std::array<std::array<bool, kKinds>, kKinds>;

  explicit SweepAndPrune(const Meets& meets) : _meets(meets) {}

  void Clear() { _items.clear(); }
  // A box with the caller's index for it (any order; indices need not be unique).
  void Add(const Bounds& box, uint32_t index, int kind);
  // Every candidate pair as (lower index, higher index), sorted by the lower index
  // and then the higher: the order a loop over i < j would meet them in.
  const std::vector<uint64_t>& FindPairs();

  static uint32_t Low(uint64_t pair) { return static_cast<uint32_t>(pair >> 32); }
  static uint32_t High(uint64_t pair) { return static_cast<uint32_t>(pair); }

 private:
  struct Item {
    float lo;
    float hi;
    uint32_t index;
    int kind;
  };

  Meets _meets;
  std::vector<Item> _items;
  std::vector<uint64_t> _pairs;
};

}  // namespace engine
