/*
 * Takes memory for counters from doNew(), not from operator new directly.
 */
#include <Korvel/Core/KorvelPtr.h>

#include <Korvel/ImplementDynamicAllocation.h>

namespace Korvel::Core {

void* allocateCounter(std::size_t size) { return doNew(size); }

} // namespace Korvel::Core
