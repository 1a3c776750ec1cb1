#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>

namespace Benchmarks {

/// How each run finds the heap. Large jobs need it cold: otherwise one side may inherit the pages that the other has
/// just freed, while the other must fault in its own, and the ratio shows the allocator's luck.
enum class Heap { WARM, COLD };

/// Runs the work and its floor in turn, once for each iteration, and records the best time of each. A busy machine
/// only ever adds time, and taking turns gives both the same chance of a quiet moment.
void compareTimes(benchmark::State& state, double targetRatio, Heap heap, const std::function<void()>& work,
                  const std::function<void()>& floor);

/// Records the bytes that the work and its floor needed.
void compareMemory(benchmark::State& state, double targetRatio, std::size_t work, std::size_t floor);

/// Prints a line for each comparison, with its ratio beside its target. A miss is marked, and is no failure.
class ComparisonReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
};

} // namespace Benchmarks
