#pragma once
// What the autopilot counts while it plays, by name, in the order the names first
// appear: each goal adds its own, and the report lists them all.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

class AutopilotCounters {
 public:
  void Add(std::string_view name, double amount = 1.0) { Slot(name) += amount; }
  // Keeps the largest value seen.
  void Max(std::string_view name, double value) {
    double& slot = Slot(name);
    if (value > slot) slot = value;
  }
  void Set(std::string_view name, double value) { Slot(name) = value; }
  double Get(std::string_view name) const {
    for (const auto& [n, v] : _values)
      if (n == name) return v;
    return 0.0;
  }
  // Where a name is kept: a place once found stays the name's for good (names are
  // only ever added), so a caller that reads a value every frame can remember it.
  std::optional<size_t> Find(std::string_view name) const {
    for (size_t i = 0; i < _values.size(); ++i)
      if (_values[i].first == name) return i;
    return std::nullopt;
  }
  double At(size_t place) const { return _values[place].second; }
  const std::vector<std::pair<std::string, double>>& values() const { return _values; }

 private:
  double& Slot(std::string_view name) {
    for (auto& [n, v] : _values)
      if (n == name) return v;
    _values.emplace_back(std::string(name), 0.0);
    return _values.back().second;
  }
  std::vector<std::pair<std::string, double>> _values;
};

}  // namespace app
