#include "engine/physics/SweepAndPrune.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SweepAndPrune::Add(const Bounds& box, uint32_t index, int kind) {
  // The same sums Bounds::Intersects compares, so a box it finds touching is never missed.
  const Vector3 a = box.min();
  const Vector3 b = box.max();
  for (int axis = 0; axis < 3; ++axis)
    if (std::isnan(a[axis]) || std::isnan(b[axis])) return;
  // A box turned inside out (negative extents) still gets the whole range it spans.
  _items.push_back({std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y),
                    std::min(a.z, b.z), std::max(a.z, b.z), index, kind & (kKinds - 1), -1, -1});
}

bool SweepAndPrune::Overlap(const Item& a, const Item& b) {
  return a.lo <= b.hi && b.lo <= a.hi && a.yLo <= b.yHi && b.yLo <= a.yHi && a.zLo <= b.zHi && b.zLo <= a.zHi;
}

void SweepAndPrune::Report(const Item& a, const Item& b) {
  const uint32_t low = std::min(a.index, b.index);
  const uint32_t high = std::max(a.index, b.index);
  _pairs.push_back(static_cast<uint64_t>(low) << 32 | high);
}

const std::vector<uint64_t>& SweepAndPrune::FindPairs() {
  _pairs.clear();
  // No NaN is left, so ordering by start is a strict weak order; the index breaks ties.
  std::sort(_items.begin(), _items.end(),
            [](const Item& p, const Item& q) { return p.lo < q.lo || (p.lo == q.lo && p.index < q.index); });
  _strips.Cut(_items);
  // Each box goes into every strip its z range covers, in x order; one that covers
  // many (or reaches infinity) is "big" and is tried against every box instead.
  _stripStart.assign(static_cast<size_t>(_strips.count) + 1, 0);
  _big.clear();
  for (uint32_t i = 0; i < _items.size(); ++i) {
    Item& it = _items[i];
    it.firstStrip = -1;
    if (!std::isfinite(it.zLo) || !std::isfinite(it.zHi)) {
      _big.push_back(i);
      continue;
    }
    const int32_t first = _strips.Of(it.zLo), last = _strips.Of(it.zHi);
    if (last - first >= kMostStripsPerBox) {
      _big.push_back(i);
      continue;
    }
    it.firstStrip = first;
    it.lastStrip = last;
    for (int32_t s = first; s <= last; ++s) ++_stripStart[static_cast<size_t>(s) + 1];
  }
  for (size_t s = 0; s + 1 < _stripStart.size(); ++s) _stripStart[s + 1] += _stripStart[s];
  _inStrip.resize(_stripStart.back());
  _fill.assign(_stripStart.begin(), _stripStart.end() - 1);
  for (uint32_t i = 0; i < _items.size(); ++i)
    for (int32_t s = _items[i].firstStrip; s >= 0 && s <= _items[i].lastStrip; ++s)
      _inStrip[_fill[static_cast<size_t>(s)]++] = i;

  for (int32_t s = 0; s < _strips.count; ++s) {
    const uint32_t begin = _stripStart[static_cast<size_t>(s)], end = _stripStart[static_cast<size_t>(s) + 1];
    for (uint32_t i = begin; i < end; ++i) {
      const Item& a = _items[_inStrip[i]];
      const auto& meets = _meets[static_cast<size_t>(a.kind)];
      for (uint32_t j = i + 1; j < end && _items[_inStrip[j]].lo <= a.hi; ++j) {
        const Item& b = _items[_inStrip[j]];
        if (!meets[static_cast<size_t>(b.kind)] || a.index == b.index || !Overlap(a, b)) continue;
        // Two boxes that share several strips are reported by the one their overlap starts in.
        if (_strips.Of(std::max(a.zLo, b.zLo)) != s) continue;
        Report(a, b);
      }
    }
  }
  for (size_t k = 0; k < _big.size(); ++k) {
    const Item& a = _items[_big[k]];
    const auto& meets = _meets[static_cast<size_t>(a.kind)];
    for (uint32_t j = 0; j < _items.size(); ++j) {
      const Item& b = _items[j];
      // Two big boxes meet once, when the first of them is tried.
      if (b.firstStrip < 0 && j <= _big[k]) continue;
      if (meets[static_cast<size_t>(b.kind)] && a.index != b.index && Overlap(a, b)) Report(a, b);
    }
  }
  std::sort(_pairs.begin(), _pairs.end());
  return _pairs;
}

}  // namespace engine
