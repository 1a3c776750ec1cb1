#pragma once

#include <Korvel/Export.h>

#include <functional>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Quarn::Threading {

/// An abort flag: once set it stays set, and setting it calls its listeners once.
class KORVEL_API Flag {
public:
    /// Has its callback called when the flag is set, or at once if it is set already.
    ///
    /// The listeners of one thread must nest. A callback must not throw, set the flag, or make or destroy a listener
    /// on it.
    class KORVEL_API Listener {
    public:
        Listener(const Flag& flag, std::function<void()>&& onSet);
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;
        ~Listener();

        /// Calls the callbacks of this thread's listeners, from the oldest to this one.
        void callOnSetForAllUpToThis() const;

    private:
        const Flag* m_flag = nullptr; // null unless registered
        const Listener* m_previous = nullptr;
        std::thread::id m_thread = std::this_thread::get_id();
        std::function<void()> m_onSet;
    };

    void set();

private:
    mutable std::mutex m_mutex;
    mutable std::unordered_map<std::thread::id, const Listener*> m_newestListeners;
    bool m_isSet = false;
};

/// Runs each task on a thread of its own and waits for all. A failure sets the flag, and the first is rethrown.
KORVEL_API void abortablyRunInParallel(Flag& flag, const std::vector<std::function<void()>>& tasks);

/// The same with a flag that nobody listens to.
KORVEL_API void runInParallel(const std::vector<std::function<void()>>& tasks);

} // namespace Quarn::Threading
