#pragma once
// One game event: handlers subscribe and unsubscribe with a token, and a raise
// calls every handler subscribed at that moment, in subscription order.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace game {

struct EventSubscription {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

template <class... Args>
class GameEvent {
 public:
  using Handler = std::function<void(Args...)>;

  EventSubscription Subscribe(Handler handler) {
    const EventSubscription s{_nextId++};
    _handlers.push_back({s.id, std::move(handler)});
    return s;
  }
  void Unsubscribe(EventSubscription& s) {
    std::erase_if(_handlers, [&](const Entry& e) { return e.id == s.id; });
    s = {};
  }
  // Handlers added during a raise wait for the next one; handlers removed during a
  // raise are not called after their removal.
  void Raise(Args... args) {
    const std::vector<Entry> snapshot = _handlers;
    for (const Entry& e : snapshot) {
      if (!IsSubscribed(e.id)) continue;
      e.handler(args...);
    }
  }
  size_t subscriberCount() const { return _handlers.size(); }

 private:
  struct Entry {
    uint64_t id;
    Handler handler;
  };
  bool IsSubscribed(uint64_t id) const {
    for (const Entry& e : _handlers)
      if (e.id == id) return true;
    return false;
  }
  std::vector<Entry> _handlers;
  uint64_t _nextId = 1;
};

}  // namespace game
