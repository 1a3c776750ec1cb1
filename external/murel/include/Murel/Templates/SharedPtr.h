#pragma once

#include <Murel/Exceptions.h>
#include <Murel/Platform.h>

#include <memory>
#include <new>
#include <utility>

namespace Murel::Templates {

template <typename Exception>
[[noreturn]] void enforcementFailed(const char* condition, const wchar_t* message, const char* file,
                                    unsigned long long line)
{
    throw Exception(Platform::stringToWstring(condition) + L": " + message, file, line);
}

/// A reference count that starts at 1 and may be changed from several threads. The operators return the new count.
class LockedCounter {
public:
    int operator++() noexcept { return Platform::Synchronization::interlockedIncrement(m_count); }
    int operator--() noexcept { return Platform::Synchronization::interlockedDecrement(m_count); }

private:
    std::int32_t m_count = 1;
};

/// Shared ownership of an object made with `new`; the last copy deletes it.
///
/// Copies may be made and destroyed on different threads. The object itself is not protected.
template <typename T, typename Counter = LockedCounter>
class SharedPtr {
public:
    SharedPtr() : m_counter(newCounter()) {}

    /// Takes the object over. If no counter can be allocated, deletes the object and throws BadAlloc.
    SharedPtr(T* object)
    {
        std::unique_ptr<T> guard(object);
        m_counter = newCounter();
        m_object = guard.release();
    }

    SharedPtr(const SharedPtr& other) noexcept : m_object(other.m_object), m_counter(other.m_counter) { ++*m_counter; }

    SharedPtr& operator=(SharedPtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        std::swap(m_counter, other.m_counter);
        return *this;
    }

    ~SharedPtr()
    {
        if (--*m_counter != 0)
            return;
        delete m_object;
        Platform::malloc_alloc::deallocate(m_counter, sizeof(Counter));
    }

    /// Lets go of the present object and takes the given one over.
    void reset(T* object = nullptr) { *this = SharedPtr(object); }

    T* get() const noexcept { return m_object; }
    T& operator*() const noexcept { return *m_object; }
    T* operator->() const noexcept { return m_object; }
    explicit operator bool() const noexcept { return m_object != nullptr; }

private:
    static Counter* newCounter()
    {
        void* memory = Platform::malloc_alloc::allocate(sizeof(Counter));
        if (!memory)
            enforcementFailed<Exceptions::BadAlloc>(
                "pp != nullptr", L"Failed to allocate enough size for the Shared_ptr counter.", __FILE__, __LINE__);
        return new (memory) Counter;
    }

    T* m_object = nullptr;
    Counter* m_counter; // never null, not even in an empty pointer
};

} // namespace Murel::Templates
