#pragma once
// Counts what the store did, as seen from outside: cups handed over, customers who
// left served, and the tips picked up from the piles. What it saw is kept by component
// id, never by address.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace app {

class AutopilotCounters;
class StoreSight;

class StoreTally {
 public:
  void Observe(const StoreSight& sight, AutopilotCounters& counters);

 private:
  struct Seen {
    int32_t state = 0;
    bool enabled = false;
  };
  // What was seen of each component, by id: filled in the order seen, then sorted
  // for look-ups. Two of them take turns, so a frame allocates nothing.
  template <class V>
  class ById {
   public:
    void Clear() { _items.clear(); }
    void Put(uint64_t id, V value) { _items.emplace_back(id, value); }
    void Seal() {
      std::stable_sort(_items.begin(), _items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    const V* Find(uint64_t id) const {
      auto it = std::lower_bound(_items.begin(), _items.end(), id, [](const auto& e, uint64_t k) { return e.first < k; });
      return it != _items.end() && it->first == id ? &it->second : nullptr;
    }

   private:
    std::vector<std::pair<uint64_t, V>> _items;
  };
  ById<Seen> _characters, _charactersNow;
  ById<bool> _seated, _seatedNow;
  ById<int32_t> _pileValues, _pileValuesNow;
  uint64_t _sessionId = 0;
};

}  // namespace app
