#pragma once
// The ground cut into strips along z for the broad phase: a few boxes deep each, and
// never more than about twice the square root of the boxes, so that a sweep along x
// within a strip stays short.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class ZStrips {
 public:
  // Cuts the strips for boxes with z ranges `zLo`..`zHi` (those not finite take no
  // part); one strip when nothing can be cut.
  template <class Boxes>
  void Cut(const Boxes& boxes) {
    count = 1;
    base = 0.0;
    width = 1.0;
    float zMin = INFINITY, zMax = -INFINITY;
    _depths.clear();
    for (const auto& box : boxes) {
      if (!std::isfinite(box.zLo) || !std::isfinite(box.zHi)) continue;
      zMin = std::min(zMin, box.zLo);
      zMax = std::max(zMax, box.zHi);
      _depths.push_back(box.zHi - box.zLo);
    }
    if (_depths.empty()) return;
    const auto middle = _depths.begin() + static_cast<std::ptrdiff_t>(_depths.size() / 2);
    std::nth_element(_depths.begin(), middle, _depths.end());
    const double range = static_cast<double>(zMax) - static_cast<double>(zMin);
    const double most = std::floor(2.0 * std::sqrt(static_cast<double>(boxes.size()))) + 1.0;
    const double cut = std::max(4.0 * static_cast<double>(*middle), range / most);
    if (!(cut > 0.0) || !std::isfinite(range)) return;
    base = zMin;
    width = cut;
    count = static_cast<int32_t>(std::min(most, std::floor(range / cut) + 1.0));
  }

  // The strip a z lies in, the first or last for one beyond them.
  int32_t Of(float z) const {
    const double s = std::floor((static_cast<double>(z) - base) / width);
    return static_cast<int32_t>(std::clamp(s, 0.0, static_cast<double>(count - 1)));
  }

  double base = 0.0;
  double width = 1.0;
  int32_t count = 1;

 private:
  std::vector<float> _depths;
};

}  // namespace engine
