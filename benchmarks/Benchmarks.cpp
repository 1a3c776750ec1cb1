/*
 * Compares Korvel's work with a floor for registering, loading, writing and packaging. main()
 * strips the benchmark library's own flags and starts Korvel, then run() turns the CASES table
 * into benchmarks and executes them. The program also serves as its own child: PeakMemory starts
 * it again with a job name from MEMORY_JOBS and an input path, and run() then does that one job
 * and no benchmark.
 */
#include "Comparison.h"
#include "Floors.h"
#include "Inputs.h"
#include "PeakMemory.h"

#include <Korvel/Korvel.h>

#include <support/Files.h>

#include <log4cplus/nullappender.h>

#include <cstdio>
#include <map>
#include <stdexcept>

namespace Benchmarks {
namespace {

namespace fs = std::filesystem;
using namespace Korvel;
using Metadata::CPL::CompositionPlaylist;
using Testing::TemporaryFolder;
using Testing::wide;

// Byte counts are computed in 32 bits, so a mebibyte count must stay below 4096: 1024 * MIB is
// 1,073,741,824 and fits.
constexpr std::uint32_t MIB = 1 << 20;

void registerTrackFile(const fs::path& path)
{
    Delivery::IMFPackager packager(wide(path.parent_path()).c_str(), L"Creator", L"Issuer");
    packager.registerTrackFileResource(wide(path.filename()).c_str());
}

void loadPlaylist(const fs::path& path) { const CompositionPlaylist playlist(wide(path).c_str()); }

// The names travel on the child's command line, so they must match the strings given to
// PeakMemory::of(). The parse job builds its parser inside the job, so the compiled schemas count
// towards its memory.
const std::map<std::string, std::function<void(const fs::path&)>> MEMORY_JOBS = {
    {"register", registerTrackFile},
    {"load", loadPlaylist},
    {"parse", [](const fs::path& path) { Floors::PlaylistParser().load(path); }},
};

// Two track files without essence serve any number of resources: 10,000 resources play each file
// 5,000 times.
fs::path playlistIn(const TemporaryFolder& folder, std::uint32_t resourceCount)
{
    constexpr std::uint32_t TRACK_FILE_COUNT = 2;
    writeTrackFiles(folder.path(), TRACK_FILE_COUNT, 0);
    return package(folder.path(), TRACK_FILE_COUNT, resourceCount);
}

void registerLongFile(benchmark::State& state, std::uint32_t mebibytes)
{
    const TemporaryFolder folder;
    writeTrackFiles(folder.path(), 1, mebibytes * MIB);
    const fs::path path = trackFileIn(folder.path(), 1);
    compareTimes(
        state, 1.05, Heap::COLD, [&] { registerTrackFile(path); }, [&] { Floors::hash(path); });

    // The target is a fixed allowance, which stands in for the floor.
    compareMemory(state, 1, PeakMemory::of("register", path), 16 * MIB);
}

void registerShortFile(benchmark::State& state, std::uint32_t kilobytes)
{
    const TemporaryFolder folder;
    const fs::path path = trackFileIn(folder.path(), 1);
    writeTrackFiles(folder.path(), 1, 0);
    // The first file, without essence, shows how much the wrapping takes, and this one fills up
    // the rest. If the wrapping took 5,000 bytes, 25 kB would need 20,000 of essence. The wrapping
    // must be the smaller, or the unsigned difference wraps.
    writeTrackFiles(folder.path(), 1, kilobytes * 1000 - fs::file_size(path));

    const CompositionPlaylist playlist(wide(package(folder.path(), 1, 1)).c_str());
    const auto& descriptor = playlist.essenceDescriptor(0);
    const std::string_view xml(reinterpret_cast<const char*>(descriptor.xmlBuffer()), descriptor.xmlBufferSize());
    const auto floor = [&] {
        Floors::hash(path);
        Floors::parseAndPrint(xml);
    };
    compareTimes(
        state, 3, Heap::WARM, [&] { registerTrackFile(path); }, floor);
}

void compareLoading(benchmark::State& state, double targetRatio, Heap heap, const fs::path& path)
{
    // Built before the clock starts, so the floor's times leave out the compiling of the schemas.
    Floors::PlaylistParser parser;
    compareTimes(
        state, targetRatio, heap, [&] { loadPlaylist(path); }, [&] { parser.load(path); });
}

void loadShortPlaylist(benchmark::State& state, std::uint32_t resourceCount)
{
    const TemporaryFolder folder;
    compareLoading(state, 2, Heap::WARM, playlistIn(folder, resourceCount));
}

void loadLongPlaylist(benchmark::State& state, std::uint32_t resourceCount)
{
    const TemporaryFolder folder;
    const fs::path path = playlistIn(folder, resourceCount);
    compareLoading(state, 1.25, Heap::COLD, path);
    compareMemory(state, 1.25, PeakMemory::of("load", path), PeakMemory::of("parse", path));
}

void writePlaylist(benchmark::State& state, std::uint32_t resourceCount)
{
    const TemporaryFolder folder;
    const CompositionPlaylist playlist(wide(playlistIn(folder, resourceCount)).c_str());
    // Filled once, outside the timing. The floor prints this ready tree, while the work visits the
    // playlist anew in each iteration, so the ratio includes that visit.
    Metadata::Visitors::XMLSerializationVisitor finished(L"CompositionPlaylist",
                                                         Utilities::SchemaHelper::compositionPlaylist_writeSchemas());
    playlist.accept(finished);

    const auto work = [&] {
        Metadata::Visitors::SerializationVisitor visitor;
        playlist.accept(visitor);
        visitor.serializeTo(wide(folder / "work.xml").c_str());
    };
    compareTimes(state, 3, Heap::COLD, work, [&] { Floors::write(*finished.document(), folder / "floor.xml"); });
}

struct StrictListener : SanityCheck::SanityCheckListener {
    void onValidationFailure(SanityCheck::ValidationFailure&, bool&) override
    {
        throw std::runtime_error("A new delivery failed a sanity check");
    }
};

// Takes as many resources as files, so each file is played once and the reopened playlist must
// hold one descriptor for each.
void packageAndReopen(const fs::path& folder, std::uint32_t trackFileCount)
{
    package(folder, trackFileCount, trackFileCount);
    StrictListener listener;
    Delivery::BasicMapProfileLoader loader(wide(folder).c_str(), &listener);
    if (loader.interoperableMasterPackage(0)->compositionPlaylist(0).essenceDescriptorsCount() != trackFileCount)
        throw std::runtime_error("A reopened delivery lacks descriptors");
}

// A tenth of the files takes the place of a floor. Linear cost gives a ratio near 10, which the
// target of 12 allows, while quadratic cost would approach 100. A count below 10 would leave the
// small folder empty.
void scaleDelivery(benchmark::State& state, std::uint32_t trackFileCount)
{
    const TemporaryFolder large;
    const TemporaryFolder small;
    writeTrackFiles(large.path(), trackFileCount, 0);
    writeTrackFiles(small.path(), trackFileCount / 10, 0);
    compareTimes(
        state, 12, Heap::COLD, [&] { packageAndReopen(large.path(), trackFileCount); },
        [&] { packageAndReopen(small.path(), trackFileCount / 10); });
}

struct Case {
    const char* m_verb;
    std::uint32_t m_size;
    const char* m_unit;
    void (*m_run)(benchmark::State&, std::uint32_t size);
    int m_iterations;
    std::uint32_t m_smallSize;
};

constexpr Case CASES[] = {
    {"register", 1024, "MiB", registerLongFile, 7, 4},
    {"register", 25, "kB", registerShortFile, 2000, 25},
    {"load", 4, "resources", loadShortPlaylist, 1000, 4},
    {"load", 10'000, "resources", loadLongPlaylist, 10, 100},
    {"load", 100'000, "resources", loadLongPlaylist, 3, 1000},
    {"write", 10'000, "resources", writePlaylist, 10, 100},
    {"write", 100'000, "resources", writePlaylist, 3, 1000},
    {"package and reopen", 10'000, "files", scaleDelivery, 3, 100},
};

void registerCases(bool small)
{
    for (const Case& entry : CASES) {
        const std::uint32_t size = small ? entry.m_smallSize : entry.m_size;
        const std::string name = std::string(entry.m_verb) + ' ' + std::to_string(size) + ' ' + entry.m_unit;
        // The fixed iteration count keeps the library from searching for one. Manual time makes it
        // use what compareTimes() sets, which covers the work and not the floor.
        benchmark::RegisterBenchmark(name.c_str(), entry.m_run, size)
            ->Iterations(small ? 1 : entry.m_iterations)
            ->UseManualTime();
    }
}

int run(const std::vector<std::string>& arguments)
{
    if (arguments.size() == 3 && arguments[0] == PeakMemory::OPTION) {
        PeakMemory::measure(MEMORY_JOBS.at(arguments[1]), arguments[2]);
        return 0;
    }

    const bool small = arguments == std::vector<std::string>{"--small"};
    if (!small && !arguments.empty()) {
        std::fputs("Usage: KorvelBenchmarks [--small] [--benchmark_...]\n", stderr);
        return 2;
    }
    registerCases(small);
    ComparisonReporter reporter;
    // Zero means that no benchmark matched the filter, which counts as failure. A missed target
    // leaves the status alone.
    return benchmark::RunSpecifiedBenchmarks(&reporter) > 0 ? 0 : 1;
}

} // namespace
} // namespace Benchmarks

int main(int argc, char** argv)
try {
    // Removes the flags it recognises from argv and lowers argc, so run() can reject what is left.
    // A memory child passes here too, and so has Korvel started before its first reading.
    benchmark::Initialize(&argc, argv);
    Korvel::initializeWithLogger(log4cplus::SharedAppenderPtr(new log4cplus::NullAppender));
    const int status = Benchmarks::run({argv + 1, argv + argc});
    Korvel::uninitialize();
    return status;
} catch (const Korvel::Exceptions::KorvelException& error) {
    std::fprintf(stderr, "%ls\n", error.message());
    return 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
