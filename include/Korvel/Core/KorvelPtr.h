#pragma once

#include <Korvel/Core/MallocAlloc.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace Korvel::Core {

/// A reference count that may be changed from several threads. The operators return the new count.
class KorvelPtrLockedCounter {
public:
    explicit KorvelPtrLockedCounter(int count) noexcept : m_count(count) {}

    int operator++() noexcept { return m_count.fetch_add(1, std::memory_order_relaxed) + 1; }
    int operator--() noexcept { return m_count.fetch_sub(1, std::memory_order_acq_rel) - 1; }
    int operator()() const noexcept { return m_count.load(std::memory_order_acquire); }

private:
    std::atomic<std::int32_t> m_count;
};

/// Memory from MallocAlloc for one counter. Throws BadAlloc.
KORVEL_API void* allocateCounter(std::size_t size);

/// Shared ownership of an object made with `new`; the last copy deletes it.
///
/// Copies may be made and destroyed on different threads. The object itself is not protected.
template <typename T, typename Counter = KorvelPtrLockedCounter>
class KorvelPtr {
public:
    KorvelPtr() : KorvelPtr(nullptr) {}
    KorvelPtr(std::nullptr_t) : m_counter(newCounter()) {}

    /// Takes the object over. If no counter can be allocated, deletes the object and throws BadAlloc.
    KorvelPtr(T* object)
    {
        std::unique_ptr<T> guard(object);
        m_counter = newCounter();
        m_object = guard.release();
    }

    KorvelPtr(const KorvelPtr& other) noexcept : m_object(other.m_object), m_counter(other.m_counter) { ++*m_counter; }

    /// Shares the object of a pointer to a derived class, or to the same class without const.
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    KorvelPtr(const KorvelPtr<U, Counter>& other) noexcept : m_object(other.m_object), m_counter(other.m_counter)
    {
        ++*m_counter;
    }

    KorvelPtr& operator=(KorvelPtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        std::swap(m_counter, other.m_counter);
        return *this;
    }

    ~KorvelPtr()
    {
        if (--*m_counter == 0)
            destroy(m_object, m_counter);
    }

    /// Lets go of the present object and takes the given one over.
    void reset(T* object = nullptr) { *this = KorvelPtr(object); }

    T* get() const noexcept { return m_object; }
    T& operator*() const noexcept { return *m_object; }
    T* operator->() const noexcept { return m_object; }
    explicit operator bool() const noexcept { return m_object != nullptr; }

private:
    template <typename, typename>
    friend class KorvelPtr;

    static Counter* newCounter() { return new (allocateCounter(sizeof(Counter))) Counter(1); }

    // Inlined, this makes GCC see a use after free in every second copy that goes out of scope.
    [[gnu::noinline]] static void destroy(T* object, Counter* counter) noexcept
    {
        delete object;
        counter->~Counter();
        MallocAlloc::deallocate(counter, sizeof(Counter));
    }

    T* m_object = nullptr;
    Counter* m_counter; // never null, not even in an empty pointer
};

} // namespace Korvel::Core
