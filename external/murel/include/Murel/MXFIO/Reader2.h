#pragma once

#include <Murel/MXFIO/Partition.h>

#include <optional>

namespace Murel::MXFIO {

/// Finds the partitions of an MXF file without walking through its essence.
///
/// A malformed file is InvalidFormat; exceptions of the source pass through. The source must outlive the reader, and
/// a partition is valid until the same function is called again.
class MUREL_API Reader2 {
public:
    /// Up to `maxRunIn` foreign bytes may stand before the header partition.
    Reader2(DataIO::RandomAccessDataSource& source, const Templates::SharedPtr<MetaMetadata::Dictionary>& dictionary,
            std::uint64_t maxRunIn, Partition::Flags flags);

    /// Whether the file ends with a random index pack.
    bool loadRIP();

    /// Null if the file does not begin with one.
    const Partition* headerPartition();

    /// The footer that the random index pack or else the header names; null if they name none.
    const Partition* footerPartition();

    /// The last partition that begins within that many bytes of the file's end, or null.
    const Partition* lastPartition(std::uint64_t searchLimit);

private:
    const Partition* genuinePartitionAt(std::uint64_t position);
    const Partition* footerAt(std::uint64_t offset);

    DataIO::RandomAccessDataSource& m_source;
    Templates::SharedPtr<MetaMetadata::Dictionary> m_dictionary;
    std::uint64_t m_size;
    std::optional<std::uint64_t> m_headerPosition;
    std::uint64_t m_lastIndexedOffset = 0;
    std::optional<Partition> m_header;
    std::optional<Partition> m_footer;
    std::optional<Partition> m_last;
};

} // namespace Murel::MXFIO
