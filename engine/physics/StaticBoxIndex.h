#pragma once
// Boxes that seldom move (the walls of a physics step, the colliders without a body),
// found by place: each box gets the next place as it is added, and Query lists the
// places from a given one on whose boxes may meet a box. Every box whose bounds
// intersect it (Bounds::Intersects) is listed, in rising places; the caller runs the
// exact test. Built once, it answers until the boxes change.
//
// The ground is cut into strips along z, and each strip keeps its boxes sorted by
// where they start along x, so a box looks only through a short window of the
// strips it covers; the few much wider than the rest (or over many strips) are
// tried against every query.
// A box with NaN on any axis meets nothing. Storage is kept from one step to the next.

#include <cstdint>
#include <vector>

#include "engine/physics/Bounds.h"
#include "engine/physics/ZStrips.h"

namespace engine {

class StaticBoxIndex {
 public:
  void Clear();
  void Add(const Bounds& box);
  // Sorts what was added; Query needs it after the last Add.
  void Build();
  // Places of at least `from` whose boxes may intersect box, rising.
  void Query(const Bounds& box, uint32_t from, std::vector<uint32_t>& places) const;

 private:
  struct Span {
    float lo, hi, yLo, yHi, zLo, zHi;
    uint32_t place;
    int32_t firstStrip = -1;  // -1: a wide box
    int32_t lastStrip = -1;
  };
  static constexpr int32_t kMostStripsPerBox = 8;
  static bool ToSpan(const Bounds& box, uint32_t place, Span& span);
  static bool Meet(const Span& a, const Span& b);

  uint32_t _count = 0;
  std::vector<Span> _spans;  // as added
  std::vector<Span> _wide;   // by place
  ZStrips _strips;
  std::vector<uint32_t> _stripStart;  // strip k holds _inStrip[_stripStart[k] .. _stripStart[k + 1])
  std::vector<Span> _inStrip;         // sorted by lo within a strip
  std::vector<float> _widest;         // of each strip
  std::vector<uint32_t> _fill;
  std::vector<float> _sizes;
};

}  // namespace engine
