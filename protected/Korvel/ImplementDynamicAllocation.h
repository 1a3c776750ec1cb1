/*
 * Gives a class its own new and delete, which take their memory from MallocAlloc and report
 * exhaustion as an exception. The macro expands to ordinary, non-inline member definitions, so it
 * belongs in one source file per class, at a place where the unqualified name Core resolves to
 * Korvel::Core. The single and array forms share doNew, and their deletes hand the size back with
 * the block. The placement forms allocate nothing, so their deletes leave the memory to its owner.
 */
#pragma once

#include <Korvel/Core/MallocAlloc.h>
#include <Korvel/Throw.h>

namespace Korvel::Core {

// For the array form, the size may include room that the compiler adds to store the element count.
inline void* doNew(std::size_t size)
{
    void* memory = MallocAlloc::allocate(size);
    // Null must not get past this point: these operators are not noexcept, so a new expression
    // would run the constructor on the null address without checking it.
    if (!memory)
        KORVEL_THROW(BadAlloc, L"Failed to allocate ", size, L" bytes.");
    return memory;
}

} // namespace Korvel::Core

/// Defines the operators that KORVEL_DECLARE_DYNAMIC_ALLOCATION declared in the class.
#define KORVEL_IMPLEMENT_DYNAMIC_ALLOCATION(Class)                                                                     \
    void* Class::operator new(std::size_t size) { return Core::doNew(size); }                                          \
    void* Class::operator new[](std::size_t size) { return Core::doNew(size); }                                        \
    void Class::operator delete(void* memory, std::size_t size) noexcept                                               \
    {                                                                                                                  \
        Core::MallocAlloc::deallocate(memory, size);                                                                   \
    }                                                                                                                  \
    void Class::operator delete[](void* memory, std::size_t size) noexcept                                             \
    {                                                                                                                  \
        Core::MallocAlloc::deallocate(memory, size);                                                                   \
    }                                                                                                                  \
    void* Class::operator new(std::size_t, void* place) noexcept { return place; }                                     \
    void* Class::operator new[](std::size_t, void* place) noexcept { return place; }                                   \
    void Class::operator delete(void*, void*) noexcept {}                                                              \
    void Class::operator delete[](void*, void*) noexcept {}
