/*
 * Runs a job in a child copy of this program and gets one number back through a file. of() spawns
 * the child and waits, the child calls measure(), and both derive the file's name from the input
 * with resultFor(), so the input's folder must be writable.
 */
#include "PeakMemory.h"

#include <support/Files.h>

#include <stdexcept>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Benchmarks::PeakMemory {

namespace fs = std::filesystem;

namespace {

fs::path resultFor(fs::path input) { return input += ".peak"; }

/// Unlike the figure of getrusage(), these owe nothing to the parent process.
std::size_t statusBytes(const std::string& field)
{
    const std::string status = Testing::readFile("/proc/self/status");
    return std::stoull(status.substr(status.find(field) + field.size())) * 1024;
}

} // namespace

std::size_t of(const std::string& job, const fs::path& input)
{
    const char* const arguments[] = {"/proc/self/exe", OPTION.data(), job.c_str(), input.c_str(), nullptr};
    pid_t child = 0;
    int status = 0;
    // A nonzero status covers a failing exit as well as death by a signal.
    if (::posix_spawn(&child, arguments[0], nullptr, nullptr, const_cast<char* const*>(arguments), environ) != 0 ||
        ::waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error("Cannot measure the memory of the job " + job);
    return std::stoull(Testing::readFile(resultFor(input)));
}

void measure(const std::function<void(const fs::path&)>& job, const fs::path& input)
{
    // Taken after start-up, so the pages that the program already holds are not charged to the
    // job.
    const std::size_t before = statusBytes("VmRSS:");
    job(input);
    Testing::writeFile(resultFor(input), std::to_string(statusBytes("VmHWM:") - before));
}

} // namespace Benchmarks::PeakMemory
