/*
 * Checks the abort flag with its listeners, and the functions that run tasks on parallel threads
 * and pass a failure on to the caller. Latches force the orderings that matter.
 */
#include <Quarn/Threading/Parallel.h>

#include <gmock/gmock.h>

#include <atomic>
#include <latch>
#include <stdexcept>

namespace Quarn::Threading {
namespace {

using testing::ElementsAre;

TEST(AbortFlag, CallsTheLivingListenersOnceAndOldestFirst)
{
    Flag flag;
    std::vector<std::string> calls;
    const auto note = [&](const char* name) { return [&calls, name] { calls.emplace_back(name); }; };

    // A temporary listener ends with its statement, so it must have left the flag before set()
    // runs.
    Flag::Listener(flag, note("gone before the others"));
    const Flag::Listener outer(flag, note("outer"));
    Flag::Listener(flag, note("gone"));
    const Flag::Listener inner(flag, note("inner"));
    flag.set();
    // Joins a flag that is already set. It must be noted once, and the second set() must not
    // repeat the others.
    const Flag::Listener late(flag, note("late"));
    flag.set();

    EXPECT_THAT(calls, ElementsAre("outer", "inner", "late"));
}

TEST(ParallelThreads, RunAllTasksAtOnce)
{
    // Nobody passes until four tasks have arrived, so running fewer at a time would hang.
    std::latch everyone(4);
    std::atomic finished = 0;
    const auto task = [&] {
        everyone.arrive_and_wait();
        ++finished;
    };

    runInParallel({});
    runInParallel({task, task, task, task});

    EXPECT_EQ(finished, 4);
}

TEST(ParallelThreads, AFailureAbortsTheOthersAndIsRethrownAfterThem)
{
    Flag flag;
    std::latch listening(2);
    std::latch aborted(2);
    std::atomic finished = 0;
    const auto waiting = [&] {
        const Flag::Listener listener(flag, [&] { aborted.count_down(); });
        listening.count_down();
        aborted.wait();
        ++finished;
    };
    const auto failing = [&] {
        // Waits until both listeners are registered, so that the failure reaches them and releases
        // the waiting tasks.
        listening.wait();
        throw std::domain_error("failed");
    };

    EXPECT_THROW(abortablyRunInParallel(flag, {waiting, failing, waiting, failing}), std::domain_error);
    EXPECT_EQ(finished, 2);
    EXPECT_THROW(runInParallel({nullptr}), std::bad_function_call);
}

} // namespace
} // namespace Quarn::Threading
