#pragma once
// A key for each type, compared and hashed as a pointer: the address of a constant
// that exists once per type in the program. It only names a type; nothing is ever
// ordered or decided by its value.

#include <cstddef>
#include <functional>

namespace engine {

using TypeKey = const void*;

namespace detail {
template <class T>
inline constexpr char kTypeKeyAnchor = 0;
}  // namespace detail

template <class T>
constexpr TypeKey TypeKeyOf() {
  return &detail::kTypeKeyAnchor<T>;
}

struct TypeKeyHash {
  size_t operator()(TypeKey key) const { return std::hash<const void*>{}(key); }
};

}  // namespace engine
