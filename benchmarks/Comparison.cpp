/*
 * Times work against its floor and prints the result. compareTimes() and compareMemory() leave raw
 * seconds and bytes in the state's counters, under names built from the quantity's, such as time,
 * time_floor and time_target. The reporter later looks up the same names in the finished run and
 * scales the values for display.
 */
#include "Comparison.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Benchmarks {

namespace {

struct Quantity {
    std::string m_name;
    const char* m_unit;
    double m_scale;
};

// Counters hold seconds, so 0.25 prints as 250.000 ms.
const Quantity TIME{"time", "ms", 1e3};
const Quantity MEMORY{"memory", "MiB", 1.0 / (1 << 20)};

double secondsOf(const std::function<void()>& action, [[maybe_unused]] Heap heap)
{
#ifdef __GLIBC__
    // Hands free heap pages back to the system before the clock starts, so the trimming itself is
    // not timed. Without glibc the heap argument has no effect.
    if (heap == Heap::COLD)
        ::malloc_trim(0);
#endif
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void record(benchmark::State& state, const Quantity& quantity, double targetRatio, double work, double floor)
{
    state.counters[quantity.m_name] = work;
    state.counters[quantity.m_name + "_floor"] = floor;
    state.counters[quantity.m_name + "_target"] = targetRatio;
}

void print(const benchmark::BenchmarkReporter::Run& run, const Quantity& quantity)
{
    // A case without a memory comparison has no such counter, and at() would throw below.
    if (!run.counters.contains(quantity.m_name))
        return;
    const double work = run.counters.at(quantity.m_name) * quantity.m_scale;
    const double floor = run.counters.at(quantity.m_name + "_floor") * quantity.m_scale;
    const double target = run.counters.at(quantity.m_name + "_target");
    // Equality meets the target: with a target of 1.25, a ratio of 1.25 is no miss and 1.3 is.
    std::printf("%-32s %-6s %10.3f %-3s %10.3f %-3s %7.2f %7.2f%s\n", run.run_name.function_name.c_str(),
                quantity.m_name.c_str(), work, quantity.m_unit, floor, quantity.m_unit, work / floor, target,
                work / floor > target ? "  missed" : "");
    std::fflush(stdout);
}

} // namespace

void compareTimes(benchmark::State& state, double targetRatio, Heap heap, const std::function<void()>& work,
                  const std::function<void()>& floor)
{
    double bestWork = std::numeric_limits<double>::infinity();
    double bestFloor = bestWork;
    for ([[maybe_unused]] auto iteration : state) {
        bestFloor = std::min(bestFloor, secondsOf(floor, heap));
        const double seconds = secondsOf(work, heap);
        bestWork = std::min(bestWork, seconds);
        state.SetIterationTime(seconds);
    }
    record(state, TIME, targetRatio, bestWork, bestFloor);
}

void compareMemory(benchmark::State& state, double targetRatio, std::size_t work, std::size_t floor)
{
    record(state, MEMORY, targetRatio, static_cast<double>(work), static_cast<double>(floor));
}

bool ComparisonReporter::ReportContext(const Context& context)
{
    PrintBasicContext(&GetErrorStream(), context);
    std::printf("\n%-39s %14s %14s %7s %7s\n", "", "Korvel", "floor", "ratio", "target");
    return true;
}

void ComparisonReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        // Repetitions add aggregate rows such as the mean, which are left out.
        if (run.run_type != Run::RT_Iteration)
            continue;
        print(run, TIME);
        print(run, MEMORY);
    }
}

} // namespace Benchmarks
