#pragma once

#include <Murel/DataIO/ByteReader.h>
#include <Murel/DataIO/RandomAccessDataSource.h>
#include <Murel/Packs/PartitionPack.h>

#include <optional>
#include <vector>

namespace Murel::MXFIO {

constexpr std::uint64_t KEY_SIZE = 16;

constexpr Types::UL FILL_KEY(0x060e2b34'01010102, 0x03010210'01000000);
constexpr Types::UL PRIMER_KEY(0x060e2b34'02050101, 0x0d010201'01050100);
constexpr Types::UL RANDOM_INDEX_KEY(0x060e2b34'02050101, 0x0d010201'01110100);

/// Empty unless the key is that of a partition pack.
std::optional<Packs::PartitionPack::Kind> partitionKindOf(const Types::UL& key);

/// A key, and where its value lies in the file.
struct Triplet {
    std::uint64_t end() const { return m_valuePosition + m_valueSize; }

    Types::UL m_key;
    std::uint64_t m_valuePosition;
    std::uint64_t m_valueSize;
};

std::uint64_t sizeOf(const DataIO::RandomAccessDataSource& source);

/// The one place that takes bytes from the file. It allocates nothing before it knows that they exist.
std::vector<std::uint8_t> readBytes(DataIO::RandomAccessDataSource& source, std::uint64_t position, std::uint64_t size);

/// Reads a key and a length. Throws InvalidFormat unless the whole triplet lies before `end`.
Triplet readTriplet(DataIO::RandomAccessDataSource& source, std::uint64_t position, std::uint64_t end);

} // namespace Murel::MXFIO
