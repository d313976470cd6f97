// Private to the framework: the native lock objects of the platform and the
// access to the opaque storage that the public lock classes keep them in.
#pragma once

#include <cstddef>
#include <new>

#include "platform.h"

#ifdef _WIN32
#include "platform_native_win32.h"
#else
#include "platform_native_posix.h"
#endif

namespace orva::templates::platform::detail {

template <class Native, std::size_t Size>
Native* nativeObject(NativeStorage<Size>& storage) noexcept {
    static_assert(sizeof(Native) <= Size, "native lock object does not fit its storage");
    static_assert(alignof(Native) <= alignof(NativeStorage<Size>),
                  "native lock object needs a stronger alignment");
    return std::launder(reinterpret_cast<Native*>(storage.bytes));
}

}  // namespace orva::templates::platform::detail
