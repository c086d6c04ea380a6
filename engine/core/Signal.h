#pragma once
// A list of handlers for one kind of happening: any number of handlers subscribe
// (and may unsubscribe with their token); a raise calls every handler subscribed
// at that moment, in subscription order. Service callbacks and game events use it.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

struct Subscription {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Subscription Subscribe(Handler handler) {
    const Subscription s{_nextId++};
    _handlers.push_back({s.id, std::move(handler)});
    return s;
  }
  Subscription operator+=(Handler handler) { return Subscribe(std::move(handler)); }
  void Unsubscribe(Subscription& s) {
    std::erase_if(_handlers, [&](const Entry& e) { return e.id == s.id; });
    s = {};
  }
  // A handler may subscribe or unsubscribe others while it runs: those added wait
  // for the next raise, those removed are not called after their removal.
  void Raise(const Args&... args) {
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
    return std::any_of(_handlers.begin(), _handlers.end(), [id](const Entry& e) { return e.id == id; });
  }
  std::vector<Entry> _handlers;
  uint64_t _nextId = 1;
};

}  // namespace engine
