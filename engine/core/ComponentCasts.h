#pragma once
// Which component types are which, remembered: the cast from a component's own
// type to a type asked for is worked out once by dynamic_cast and kept as the offset
// between the two (fixed for a given complete type), so a lookup by type costs a
// probe of this table instead of a walk over the class hierarchy. One per World.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeKey.h"

namespace engine {

class ComponentCasts {
 public:
  ComponentCasts() : _slots(kFirstCapacity) {}

  // The component as a T, or null when it is not one.
  template <class T>
  T* As(Component& c) {
    const TypeKey from = c._type;
    constexpr TypeKey to = TypeKeyOf<T>();
    if constexpr (std::is_base_of_v<Component, T>)
      if (from == to) return static_cast<T*>(&c);
    const size_t mask = _slots.size() - 1;
    for (size_t i = Hash(from, to) & mask;; i = (i + 1) & mask) {
      const Slot& s = _slots[i];
      if (s.from == from && s.to == to) {
        if (s.offset == kNotA) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(&c) + s.offset);
      }
      if (!s.from) break;
    }
    T* t = dynamic_cast<T*>(&c);
    Remember(from, to, t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(&c) : kNotA);
    return t;
  }

 private:
  static constexpr size_t kFirstCapacity = 256;
  static constexpr ptrdiff_t kNotA = std::numeric_limits<ptrdiff_t>::min();
  struct Slot {
    TypeKey from = nullptr;
    TypeKey to = nullptr;
    ptrdiff_t offset = 0;
  };
  static size_t Hash(TypeKey from, TypeKey to) {
    const auto a = reinterpret_cast<uintptr_t>(from);
    const auto b = reinterpret_cast<uintptr_t>(to);
    return static_cast<size_t>(((a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full)) >> 40);
  }
  void Remember(TypeKey from, TypeKey to, ptrdiff_t offset) {
    if (!from) return;  // a component never attached
    if ((_used + 1) * 2 > _slots.size()) Grow();
    Put(from, to, offset);
  }
  void Put(TypeKey from, TypeKey to, ptrdiff_t offset) {
    const size_t mask = _slots.size() - 1;
    size_t i = Hash(from, to) & mask;
    while (_slots[i].from) i = (i + 1) & mask;
    _slots[i] = {from, to, offset};
    ++_used;
  }
  void Grow() {
    std::vector<Slot> old(_slots.size() * 2);
    old.swap(_slots);
    _used = 0;
    for (const Slot& s : old)
      if (s.from) Put(s.from, s.to, s.offset);
  }

  std::vector<Slot> _slots;  // open addressing; a size that is a power of two
  size_t _used = 0;
};

}  // namespace engine
