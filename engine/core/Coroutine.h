#pragma once

// The coroutine types from whichever header the standard library has: the libc++ of the
// browser build (and of older Android NDKs) still keeps them in <experimental/coroutine>.
#if __has_include(<coroutine>)
#include <coroutine>
namespace dl::co {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace dl::co
#else
#include <experimental/coroutine>
namespace dl::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace dl::co
#endif
