#include "engine/physics/SweepAndPrune.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SweepAndPrune::Add(const Bounds& box, uint32_t index, int kind) {
  // The same sums Bounds::Intersects compares, so a box it finds touching is never missed.
  const float a = box.center.x - box.extents.x;
  const float b = box.center.x + box.extents.x;
  if (std::isnan(a) || std::isnan(b)) return;
  // A box turned inside out (negative extents) still gets the whole range it spans.
  _items.push_back({std::min(a, b), std::max(a, b), index, kind & (kKinds - 1)});
}

const std::vector<uint64_t>& SweepAndPrune::FindPairs() {
  _pairs.clear();
  // No NaN is left, so ordering by start is a strict weak order; the index breaks ties.
  std::sort(_items.begin(), _items.end(),
            [](const Item& p, const Item& q) { return p.lo < q.lo || (p.lo == q.lo && p.index < q.index); });
  const size_t n = _items.size();
  for (size_t i = 0; i < n; ++i) {
    const Item& a = _items[i];
    const auto& meets = _meets[static_cast<size_t>(a.kind)];
    for (size_t j = i + 1; j < n && _items[j].lo <= a.hi; ++j) {
      const Item& b = _items[j];
      if (!meets[static_cast<size_t>(b.kind)] || a.index == b.index) continue;
      const uint32_t low = std::min(a.index, b.index);
      const uint32_t high = std::max(a.index, b.index);
      _pairs.push_back(static_cast<uint64_t>(low) << 32 | high);
    }
  }
  std::sort(_pairs.begin(), _pairs.end());
  return _pairs;
}

}  // namespace engine
