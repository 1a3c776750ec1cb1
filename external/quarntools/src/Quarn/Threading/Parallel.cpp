/*
 * Runs each task on a thread of its own and uses a Flag to tell the others that one has failed.
 * Listeners form a chain per thread: the flag's map holds the newest and each one points to its
 * predecessor. set() calls them with the mutex held, so a registered listener's destructor waits
 * until the callbacks are done.
 */
#include <Quarn/Threading/Parallel.h>

#include <exception>
#include <utility>

namespace Quarn::Threading {

Flag::Listener::Listener(const Flag& flag, std::function<void()>&& onSet) : m_onSet(std::move(onSet))
{
    std::unique_lock lock(flag.m_mutex);
    if (flag.m_isSet) {
        // The callback runs without the lock here, and m_flag is not set, so the destructor has
        // nothing to undo.
        lock.unlock();
        m_onSet();
        return;
    }
    m_previous = std::exchange(flag.m_newestListeners[m_thread], this);
    m_flag = &flag;
}

Flag::Listener::~Listener()
{
    if (!m_flag)
        return;
    const std::lock_guard lock(m_flag->m_mutex);
    // Putting back the predecessor is right only if listeners of one thread go in reverse order of
    // their creation.
    if (m_previous)
        m_flag->m_newestListeners[m_thread] = m_previous;
    else
        m_flag->m_newestListeners.erase(m_thread);
}

void Flag::Listener::callOnSetForAllUpToThis() const
{
    // Older listeners are called first.
    if (m_previous)
        m_previous->callOnSetForAllUpToThis();
    m_onSet();
}

void Flag::set()
{
    const std::lock_guard lock(m_mutex);
    if (std::exchange(m_isSet, true))
        return;
    for (const auto& [thread, listener] : m_newestListeners)
        listener->callOnSetForAllUpToThis();
}

void abortablyRunInParallel(Flag& flag, const std::vector<std::function<void()>>& tasks)
{
    std::mutex mutex;
    std::exception_ptr firstFailure;
    const auto run = [&](const std::function<void()>& task) {
        try {
            task();
        } catch (...) {
            // The flag is set before the failure is stored, so the others learn of it early. The
            // failure kept is the first to get the mutex.
            flag.set();
            const std::lock_guard lock(mutex);
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    };

    std::vector<std::thread> threads;
    std::exception_ptr startFailure;
    try {
        for (const auto& task : tasks)
            threads.emplace_back(run, std::cref(task));
    } catch (...) {
        startFailure = std::current_exception();
        flag.set();
    }
    // Threads that did start are joined even after a failed start, because destroying a joinable
    // std::thread ends the program.
    for (auto& thread : threads)
        thread.join();

    if (const auto failure = startFailure ? startFailure : firstFailure)
        std::rethrow_exception(failure);
}

void runInParallel(const std::vector<std::function<void()>>& tasks)
{
    Flag flag;
    abortablyRunInParallel(flag, tasks);
}

} // namespace Quarn::Threading
