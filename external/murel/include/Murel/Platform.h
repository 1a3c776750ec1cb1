#pragma once

#include <Murel/Export.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Murel::Platform {

struct MUREL_API malloc_alloc {
    /// Null when memory is exhausted.
    static void* allocate(std::size_t size) noexcept;
    static void deallocate(void* memory, std::size_t size) noexcept;
};

/// Both return the new count.
namespace Synchronization {

MUREL_API std::int32_t interlockedIncrement(std::int32_t& count) noexcept;
MUREL_API std::int32_t interlockedDecrement(std::int32_t& count) noexcept;

} // namespace Synchronization

/// Widens an ASCII text.
MUREL_API std::wstring stringToWstring(std::string_view text);

} // namespace Murel::Platform
