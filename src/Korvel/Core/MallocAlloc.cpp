/*
 * Forwards to the C heap, which needs none of the old sizes; failure is a null result, not an
 * exception.
 */
#include <Korvel/Core/MallocAlloc.h>

#include <cstdlib>

namespace Korvel::Core {

void* MallocAlloc::allocate(std::size_t size) { return std::malloc(size); }
void MallocAlloc::deallocate(void* memory, std::size_t) { std::free(memory); }
void* MallocAlloc::reallocate(void* memory, std::size_t, std::size_t newSize) { return std::realloc(memory, newSize); }

} // namespace Korvel::Core
