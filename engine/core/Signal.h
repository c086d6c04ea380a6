#pragma once
// A list of handlers for one kind of happening: any number of handlers subscribe
// (and may unsubscribe with their token); a raise calls every handler subscribed
// when it began, in subscription order. Service callbacks and game events use it.
// A subscriber that may go before the signal holds a ScopedSubscription, which ends
// the subscription when it goes; the signal may go first too. One that follows many
// signals for the same stretch of its life holds them in a SubscriptionSet.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

struct Subscription {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

template <class... Args>
class ScopedSubscription;

template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Signal() = default;
  // A copy has the same handlers; scoped subscriptions still end only on the signal they came from.
  Signal(const Signal& other) : _list(other._list ? std::make_shared<List>(*other._list) : nullptr) {}
  Signal& operator=(const Signal& other) {
    if (this != &other) _list = other._list ? std::make_shared<List>(*other._list) : nullptr;
    return *this;
  }
  // A move takes the handlers along, and the scoped subscriptions follow them.
  Signal(Signal&&) noexcept = default;
  Signal& operator=(Signal&&) noexcept = default;

  Subscription Subscribe(Handler handler) { return {list().Add(std::move(handler))}; }
  Subscription operator+=(Handler handler) { return Subscribe(std::move(handler)); }
  // The same, ended when the returned subscription goes or is reset.
  [[nodiscard]] ScopedSubscription<Args...> SubscribeScoped(Handler handler) {
    const uint64_t id = list().Add(std::move(handler));
    return ScopedSubscription<Args...>(_list, id);
  }
  void Unsubscribe(Subscription& s) {
    if (_list) _list->Remove(s.id);
    s = {};
  }
  // Calls every handler subscribed when the raise began, each once, from a copy:
  // a handler may subscribe or unsubscribe any handler (itself too) while it runs.
  // Those added wait for the next raise; those removed still hear this one.
  void Raise(const Args&... args) {
    if (!_list) return;
    const std::vector<Entry> snapshot = _list->handlers;
    for (const Entry& e : snapshot) e.handler(args...);
  }
  size_t subscriberCount() const { return _list ? _list->handlers.size() : 0; }

 private:
  friend class ScopedSubscription<Args...>;
  struct Entry {
    uint64_t id;
    Handler handler;
  };
  // Shared with the scoped subscriptions only weakly, so they can tell when it has gone.
  struct List {
    std::vector<Entry> handlers;
    uint64_t nextId = 1;

    uint64_t Add(Handler handler) {
      handlers.push_back({nextId, std::move(handler)});
      return nextId++;
    }
    void Remove(uint64_t id) {
      std::erase_if(handlers, [id](const Entry& e) { return e.id == id; });
    }
  };
  List& list() {
    if (!_list) _list = std::make_shared<List>();
    return *_list;
  }

  std::shared_ptr<List> _list;  // made with the first handler
};

// One handler on a signal, for as long as this lives: it ends when it goes, on Reset,
// or when another is moved into it. It may outlive its signal (it then does nothing).
// Moving it keeps the handler as it is, so a handler that captures its owner's `this`
// needs an owner that does not move.
template <class... Args>
class ScopedSubscription {
 public:
  ScopedSubscription() = default;
  ScopedSubscription(const ScopedSubscription&) = delete;
  ScopedSubscription& operator=(const ScopedSubscription&) = delete;
  ScopedSubscription(ScopedSubscription&& other) noexcept
      : _list(std::move(other._list)), _id(std::exchange(other._id, 0)) {}
  ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
    if (this != &other) {
      Reset();
      _list = std::move(other._list);
      _id = std::exchange(other._id, 0);
    }
    return *this;
  }
  ~ScopedSubscription() { Reset(); }

  void Reset() {
    if (const auto list = _list.lock()) list->Remove(_id);
    _list.reset();
    _id = 0;
  }
  // True while its handler is on a signal that still exists.
  explicit operator bool() const { return _id != 0 && !_list.expired(); }

 private:
  friend class Signal<Args...>;
  using List = typename Signal<Args...>::List;
  ScopedSubscription(const std::shared_ptr<List>& list, uint64_t id) : _list(list), _id(id) {}

  std::weak_ptr<List> _list;
  uint64_t _id = 0;
};

// Subscriptions to any signals that end together: when Clear is called or the set goes.
class SubscriptionSet {
 public:
  template <class... Args, class Handler>
  void Add(Signal<Args...>& signal, Handler&& handler) {
    _held.push_back(
        std::make_shared<ScopedSubscription<Args...>>(signal.SubscribeScoped(std::forward<Handler>(handler))));
  }
  void Clear() { _held.clear(); }
  bool empty() const { return _held.empty(); }

 private:
  std::vector<std::shared_ptr<void>> _held;  // each a ScopedSubscription of its own signal
};

}  // namespace engine
