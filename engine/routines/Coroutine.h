#pragma once
// The standard coroutine library under its C++20 names. A libc++ that still ships it
// only as <experimental/coroutine> (the one of the WebAssembly toolchain) gets the
// same names brought into std, so the routines are written once.

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>

namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
