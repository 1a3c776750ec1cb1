#pragma once

#include <cstdint>
#include <filesystem>

namespace Benchmarks {

/// The path of the track file with that number.
std::filesystem::path trackFileIn(const std::filesystem::path& folder, std::uint32_t number);

/// Writes the sound track files 1 to `count`. Each has a descriptor of its own, with a label for the stereo pair and
/// one for each channel.
void writeTrackFiles(const std::filesystem::path& folder, std::uint32_t count, std::uint32_t essenceSize);

/// Packages a delivery whose playlist takes its resources from the folder's track files in turn. Returns the path of
/// the playlist.
std::filesystem::path package(const std::filesystem::path& folder, std::uint32_t trackFileCount,
                              std::uint32_t resourceCount);

} // namespace Benchmarks
