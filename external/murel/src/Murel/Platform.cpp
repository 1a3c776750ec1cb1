/*
 * Wraps the C heap, atomic counting and text widening for the rest of the library.
 */
#include <Murel/Platform.h>

#include <cstdlib>

namespace Murel::Platform {

void* malloc_alloc::allocate(std::size_t size) noexcept { return std::malloc(size); }
void malloc_alloc::deallocate(void* memory, std::size_t) noexcept { std::free(memory); }

std::int32_t Synchronization::interlockedIncrement(std::int32_t& count) noexcept
{
    return __atomic_add_fetch(&count, 1, __ATOMIC_RELAXED);
}

std::int32_t Synchronization::interlockedDecrement(std::int32_t& count) noexcept
{
    // Acquire and release make every owner's earlier writes visible to whoever brings the count to
    // zero.
    return __atomic_sub_fetch(&count, 1, __ATOMIC_ACQ_REL);
}

// Widens byte by byte, so the text must be ASCII.
std::wstring stringToWstring(std::string_view text) { return {text.begin(), text.end()}; }

} // namespace Murel::Platform
