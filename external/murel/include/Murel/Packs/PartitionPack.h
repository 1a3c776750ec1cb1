#pragma once

#include <Murel/Export.h>

#include <cstdint>

namespace Murel::Packs {

/// What a partition says about itself. Offsets count from the key of the header partition.
class MUREL_API PartitionPack {
public:
    enum Kind { HEADER_PARTITION = 2, BODY_PARTITION = 3, FOOTER_PARTITION = 4 };

    PartitionPack(Kind kind, std::uint64_t thisPartition, std::uint64_t footerPartition, std::uint64_t headerByteCount)
        : m_kind(kind), m_thisPartition(thisPartition), m_footerPartition(footerPartition),
          m_headerByteCount(headerByteCount)
    {}

    Kind partitionKind() const { return m_kind; }
    std::uint64_t thisPartition() const { return m_thisPartition; }

    /// 0 if the writer did not know it yet.
    std::uint64_t footerPartition() const { return m_footerPartition; }

    /// The size of the partition's header metadata; 0 if it has none.
    std::uint64_t headerByteCount() const { return m_headerByteCount; }

private:
    Kind m_kind;
    std::uint64_t m_thisPartition;
    std::uint64_t m_footerPartition;
    std::uint64_t m_headerByteCount;
};

} // namespace Murel::Packs
