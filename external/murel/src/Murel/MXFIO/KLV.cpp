/*
 * Takes keys, lengths and raw bytes from a file for the partition and reader code. readTriplet()
 * fetches its bytes through readBytes(), which checks them against the file's size, and then
 * checks the value's extent against the caller's limit without reading it.
 */
#include <Murel/MXFIO/KLV.h>

#include <Murel/Throw.h>

#include <algorithm>

namespace Murel::MXFIO {

using Packs::PartitionPack;

std::optional<PartitionPack::Kind> partitionKindOf(const Types::UL& key)
{
    // Of the last three bytes, the first is the kind and the second says whether the partition is closed and complete.
    constexpr Types::UL PARTITION_KEY(0x060e2b34'02050101, 0x0d010201'01000000);
    // A low half ending in 01020400 has kind 2 and status 4. The primer and random index keys
    // share the fixed bytes, with 05 and 11 as the kind, so the range check is what rejects them.
    const std::uint64_t kind = key.low() >> 16 & 0xff;
    if (Types::UL(key.high(), key.low() & ~std::uint64_t{0xffff00}) != PARTITION_KEY ||
        kind < PartitionPack::HEADER_PARTITION || kind > PartitionPack::FOOTER_PARTITION)
        return std::nullopt;
    return static_cast<PartitionPack::Kind>(kind);
}

std::uint64_t sizeOf(const DataIO::RandomAccessDataSource& source)
{
    return source.absoluteOffset() + source.remaining();
}

std::vector<std::uint8_t> readBytes(DataIO::RandomAccessDataSource& source, std::uint64_t position, std::uint64_t size)
{
    // A position past the end leaves 0 bytes instead of wrapping.
    const std::uint64_t left = std::max(sizeOf(source), position) - position;
    if (size > left)
        DataIO::throwTooShort("file", position, size, left);

    std::vector<std::uint8_t> bytes(size);
    if (size > 0 && (source.seek(position) != position || source.read(bytes.data(), size) != size))
        MUREL_THROW(InvalidFormat, "Failed to read ", size, " bytes at offset ", position, ".");
    return bytes;
}

Triplet readTriplet(DataIO::RandomAccessDataSource& source, std::uint64_t position, std::uint64_t end)
{
    constexpr std::uint64_t LONGEST_LENGTH = 9;
    // Near `end` there may be fewer than 25 bytes; the reader throws if the key or the length
    // needs more.
    const auto bytes =
        readBytes(source, position, std::min(std::max(end, position) - position, KEY_SIZE + LONGEST_LENGTH));
    DataIO::ByteReader in(bytes, "KLV triplet", position);
    const Types::UL key = in.label();
    const std::uint64_t size = in.berLength();
    // Subtracting avoids the overflow that adding a huge length to the offset could cause. After a
    // key at 0 and a length of 4 bytes, the value starts at 20.
    if (size > end - in.offset())
        DataIO::throwTooShort(in.what(), in.offset(), size, end - in.offset());
    return {key, in.offset(), size};
}

} // namespace Murel::MXFIO
