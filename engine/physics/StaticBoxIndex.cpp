#include "engine/physics/StaticBoxIndex.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A box at infinity spans no finite width (inf - inf): it counts as the widest there is.
float Width(float lo, float hi) {
  const float w = hi - lo;
  return std::isnan(w) ? INFINITY : w;
}

}  // namespace

bool StaticBoxIndex::ToSpan(const Bounds& box, uint32_t place, Span& span) {
  // The same sums Bounds::Intersects compares, low end first even for a box turned inside out.
  const Vector3 a = box.min();
  const Vector3 b = box.max();
  for (int axis = 0; axis < 3; ++axis)
    if (std::isnan(a[axis]) || std::isnan(b[axis])) return false;
  span = {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y),
          std::min(a.z, b.z), std::max(a.z, b.z), place};
  return true;
}

bool StaticBoxIndex::Meet(const Span& a, const Span& b) {
  return a.lo <= b.hi && b.lo <= a.hi && a.yLo <= b.yHi && b.yLo <= a.yHi && a.zLo <= b.zHi && b.zLo <= a.zHi;
}

void StaticBoxIndex::Clear() {
  _count = 0;
  _spans.clear();
  _wide.clear();
}

void StaticBoxIndex::Add(const Bounds& box) {
  Span span;
  if (ToSpan(box, _count, span)) _spans.push_back(span);
  ++_count;
}

void StaticBoxIndex::Build() {
  _wide.clear();
  // "Wide" along x is more than twice the width three boxes in four stay within.
  _sizes.clear();
  for (const Span& s : _spans) _sizes.push_back(Width(s.lo, s.hi));
  float limit = INFINITY;
  if (!_sizes.empty()) {
    const auto quarter = _sizes.begin() + static_cast<std::ptrdiff_t>(_sizes.size() * 3 / 4);
    std::nth_element(_sizes.begin(), quarter, _sizes.end());
    limit = *quarter * 2.0f;
  }
  _strips.Cut(_spans);
  _stripStart.assign(static_cast<size_t>(_strips.count) + 1, 0);
  for (Span& s : _spans) {
    s.firstStrip = -1;
    const bool finiteZ = std::isfinite(s.zLo) && std::isfinite(s.zHi);
    if (finiteZ && !(Width(s.lo, s.hi) > limit)) {
      s.firstStrip = _strips.Of(s.zLo);
      s.lastStrip = _strips.Of(s.zHi);
      if (s.lastStrip - s.firstStrip >= kMostStripsPerBox) s.firstStrip = -1;
    }
    if (s.firstStrip < 0) {
      _wide.push_back(s);
      continue;
    }
    for (int32_t k = s.firstStrip; k <= s.lastStrip; ++k) ++_stripStart[static_cast<size_t>(k) + 1];
  }
  for (size_t k = 0; k + 1 < _stripStart.size(); ++k) _stripStart[k + 1] += _stripStart[k];
  _inStrip.resize(_stripStart.back());
  _fill.assign(_stripStart.begin(), _stripStart.end() - 1);
  for (const Span& s : _spans)
    for (int32_t k = s.firstStrip; k >= 0 && k <= s.lastStrip; ++k) _inStrip[_fill[static_cast<size_t>(k)]++] = s;
  _widest.assign(static_cast<size_t>(_strips.count), 0.0f);
  for (int32_t k = 0; k < _strips.count; ++k) {
    const auto begin = _inStrip.begin() + _stripStart[static_cast<size_t>(k)];
    const auto end = _inStrip.begin() + _stripStart[static_cast<size_t>(k) + 1];
    std::sort(begin, end, [](const Span& a, const Span& b) { return a.lo < b.lo || (a.lo == b.lo && a.place < b.place); });
    for (auto it = begin; it != end; ++it) _widest[static_cast<size_t>(k)] = std::max(_widest[static_cast<size_t>(k)], Width(it->lo, it->hi));
  }
}

void StaticBoxIndex::Query(const Bounds& box, uint32_t from, std::vector<uint32_t>& places) const {
  places.clear();
  Span q;
  if (!ToSpan(box, 0, q)) return;
  const int32_t first = _strips.Of(q.zLo), last = _strips.Of(q.zHi);
  for (int32_t k = first; k <= last; ++k) {
    const auto begin = _inStrip.begin() + _stripStart[static_cast<size_t>(k)];
    const auto end = _inStrip.begin() + _stripStart[static_cast<size_t>(k) + 1];
    // A box of the strip that reaches the box starts at most its width (within
    // rounding, so twice the strip's widest) before the box does.
    const double start = static_cast<double>(q.lo) - 2.0 * static_cast<double>(_widest[static_cast<size_t>(k)]);
    auto it = std::lower_bound(begin, end, start, [](const Span& s, double x) { return static_cast<double>(s.lo) < x; });
    for (; it != end && it->lo <= q.hi; ++it)
      if (it->place >= from && Meet(*it, q)) places.push_back(it->place);
  }
  for (const Span& s : _wide)
    if (s.place >= from && Meet(s, q)) places.push_back(s.place);
  std::sort(places.begin(), places.end());
  // A box over several strips is found once in each.
  places.erase(std::unique(places.begin(), places.end()), places.end());
}

}  // namespace engine
