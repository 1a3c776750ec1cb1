/*
 * Locates the header, footer and last partitions of a file. Construction looks for the header,
 * whose position is the base for the partition offsets stored in the file. loadRIP() should come
 * before footerPartition(), which tries the offset from the random index first and then the one in
 * the header. lastPartition() depends on neither and scans backwards for keys. The partitions
 * returned live in members of the reader, and a further call of the same method replaces them.
 */
#include <Murel/MXFIO/Reader2.h>

#include <Murel/MXFIO/KLV.h>

#include <algorithm>

namespace Murel::MXFIO {

using DataIO::ByteReader;
using Packs::PartitionPack;

namespace {

constexpr std::uint64_t SEARCH_BLOCK_SIZE = 1 << 16;
// Each key found costs a reading of its pack, so data full of false keys would otherwise make the
// search very slow.
constexpr unsigned MAX_FALSE_KEYS = 1024;

std::optional<PartitionPack::Kind> partitionKindAt(Bytes bytes, std::size_t index)
{
    // Comparing one byte first spares most positions the building of a label. Fewer than 16 bytes
    // from the index cannot hold a key.
    if (bytes.size() < index + KEY_SIZE || bytes[index] != 0x06)
        return std::nullopt;
    return partitionKindOf(ByteReader(bytes.subspan(index), "key", index).label());
}

std::optional<std::uint64_t> findHeader(DataIO::RandomAccessDataSource& source, std::uint64_t maxRunIn)
{
    // Nearly every file begins with it.
    for (const std::uint64_t runIn : {std::uint64_t{0}, maxRunIn}) {
        // The extra KEY_SIZE lets a key start at maxRunIn itself, but no later.
        const auto bytes = readBytes(source, 0, std::min(sizeOf(source), runIn + KEY_SIZE));
        for (std::size_t index = 0; index < bytes.size(); ++index) {
            if (partitionKindAt(bytes, index) == PartitionPack::HEADER_PARTITION)
                return index;
        }
    }
    return std::nullopt;
}

std::uint64_t integerAt(DataIO::RandomAccessDataSource& source, std::uint64_t position, std::size_t size)
{
    // The temporary vector lives until the end of the statement, which is as long as the reader
    // needs its bytes.
    return ByteReader(readBytes(source, position, size), "integer", position).unsignedInteger(size);
}

} // namespace

Reader2::Reader2(DataIO::RandomAccessDataSource& source,
                 const Templates::SharedPtr<MetaMetadata::Dictionary>& dictionary, std::uint64_t maxRunIn,
                 Partition::Flags)
    : m_source(source), m_dictionary(dictionary), m_size(sizeOf(source)), m_headerPosition(findHeader(source, maxRunIn))
{}

// The file's last 4 bytes give the size of the whole pack, which leads back to its key. False
// means that no usable index was found.
bool Reader2::loadRIP()
{
    constexpr std::uint64_t LENGTH_SIZE = 4;
    constexpr std::uint64_t OFFSET_SIZE = 8;
    constexpr std::uint64_t ENTRY_SIZE = 4 + OFFSET_SIZE;

    const std::uint64_t packSize = m_size < LENGTH_SIZE ? 0 : integerAt(m_source, m_size - LENGTH_SIZE, LENGTH_SIZE);
    // Also keeps the subtraction below from wrapping.
    if (packSize <= KEY_SIZE || packSize > m_size)
        return false;
    // Other files end in arbitrary bytes, so the key is compared before readTriplet(), which would
    // throw on them.
    if (ByteReader(readBytes(m_source, m_size - packSize, KEY_SIZE), "key", 0).label() != RANDOM_INDEX_KEY)
        return false;

    const Triplet pack = readTriplet(m_source, m_size - packSize, m_size);
    // Entries of 12 bytes are followed by the 4 of the size: two entries make 28, and 28 % 12 is
    // 4.
    if (pack.end() != m_size || pack.m_valueSize % ENTRY_SIZE != LENGTH_SIZE)
        return false;
    // The last entry's offset ends just before the size, so it starts 12 bytes before the end of
    // the file. A pack without entries leaves the member alone.
    if (pack.m_valueSize > LENGTH_SIZE)
        m_lastIndexedOffset = integerAt(m_source, m_size - LENGTH_SIZE - OFFSET_SIZE, OFFSET_SIZE);
    return true;
}

const Partition* Reader2::headerPartition()
{
    return m_headerPosition ? &m_header.emplace(m_source, *m_headerPosition, m_dictionary) : nullptr;
}

const Partition* Reader2::footerPartition()
{
    if (const Partition* footer = footerAt(m_lastIndexedOffset))
        return footer;
    if (!m_headerPosition)
        return nullptr;
    // A temporary partition is used because headerPartition() would replace the one that a caller
    // may still hold.
    return footerAt(Partition(m_source, *m_headerPosition, m_dictionary).partitionPack().footerPartition());
}

const Partition* Reader2::lastPartition(std::uint64_t searchLimit)
{
    unsigned falseKeys = 0;
    // The search stops at the header, or earlier if the limit is reached first; the inner min()
    // keeps a limit beyond the file's size from wrapping.
    const std::uint64_t first = std::max(m_headerPosition.value_or(0), m_size - std::min(m_size, searchLimit));
    for (std::uint64_t end = m_size; end > first;) {
        const std::uint64_t start = end - std::min(end - first, SEARCH_BLOCK_SIZE);
        // Blocks overlap by 15 bytes, so that a key starting on the last byte of the range is
        // still read whole.
        const auto block = readBytes(m_source, start, std::min(m_size, end + KEY_SIZE - 1) - start);
        // This moves the outer loop's own `end`, so the next block finishes where this one
        // started.
        for (; end > start; --end) {
            const std::uint64_t position = end - 1;
            if (!partitionKindAt(block, position - start))
                continue;
            if (const Partition* partition = genuinePartitionAt(position))
                return partition;
            if (++falseKeys == MAX_FALSE_KEYS)
                return nullptr;
        }
    }
    return nullptr;
}

/// Any value may happen to hold a key, and essence even another file's partitions. Those do not know their position.
const Partition* Reader2::genuinePartitionAt(std::uint64_t position)
try {
    // With the header at 100, a partition at 5100 must record 5000. A pack that cannot be read
    // counts as a false key through the handler below.
    const std::uint64_t offset = m_last.emplace(m_source, position, m_dictionary).partitionPack().thisPartition();
    return offset == position - m_headerPosition.value_or(0) ? &*m_last : nullptr;
} catch (const Exceptions::InvalidFormat&) {
    return nullptr;
}

const Partition* Reader2::footerAt(std::uint64_t offset)
{
    // Offset 0 is the header's own place, so it stands for no footer.
    if (offset == 0)
        return nullptr;
    // Checked before the header position is added, so the sum cannot wrap.
    if (offset > m_size)
        DataIO::throwTooShort("partition", offset, KEY_SIZE, 0);
    m_footer.emplace(m_source, m_headerPosition.value_or(0) + offset, m_dictionary);
    // A partition of another kind gives null, whereas an offset without a partition pack has
    // already thrown.
    return m_footer->partitionPack().partitionKind() == PartitionPack::FOOTER_PARTITION ? &*m_footer : nullptr;
}

} // namespace Murel::MXFIO
