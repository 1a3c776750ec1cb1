#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// Memory is measured in a fresh process, because a used one would serve the job from pages that it already holds.
namespace Benchmarks::PeakMemory {

/// The program is started as `program --peak-memory-of JOB INPUT`, and must then call measure().
inline constexpr std::string_view OPTION = "--peak-memory-of";

/// The bytes by which the job raises the peak resident size of a fresh process. It needs Linux.
std::size_t of(const std::string& job, const std::filesystem::path& input);

/// Runs the job and leaves the result beside the input, for of() to collect.
void measure(const std::function<void(const std::filesystem::path&)>& job, const std::filesystem::path& input);

} // namespace Benchmarks::PeakMemory
