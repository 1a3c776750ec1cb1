#pragma once

#include <Korvel/Export.h>

#include <cstddef>

namespace Korvel::Core {

/// The allocator behind the objects that cross the library's boundary, so that whichever side deletes one returns
/// its memory to the heap it came from.
class KORVEL_API MallocAlloc {
public:
    /// Returns null when memory is exhausted.
    static void* allocate(std::size_t size);
    static void deallocate(void* memory, std::size_t size);
    static void* reallocate(void* memory, std::size_t oldSize, std::size_t newSize);
};

} // namespace Korvel::Core

/// Declares the class-level operators that allocate through MallocAlloc and throw BadAlloc when it is exhausted.
#define KORVEL_DECLARE_DYNAMIC_ALLOCATION                                                                              \
    static void* operator new(std::size_t size);                                                                       \
    static void* operator new[](std::size_t size);                                                                     \
    static void operator delete(void* memory, std::size_t size) noexcept;                                              \
    static void operator delete[](void* memory, std::size_t size) noexcept;                                            \
    static void* operator new(std::size_t size, void* place) noexcept;                                                 \
    static void* operator new[](std::size_t size, void* place) noexcept;                                               \
    static void operator delete(void* memory, void* place) noexcept;                                                   \
    static void operator delete[](void* memory, void* place) noexcept
