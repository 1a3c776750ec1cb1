#pragma once

#include <Murel/DataIO/RandomAccessDataSource.h>
#include <Murel/MetaMetadata/Dictionary.h>
#include <Murel/Metadata/PartitionMetadata.h>
#include <Murel/Packs/PartitionPack.h>
#include <Murel/Templates/SharedPtr.h>

namespace Murel::MXFIO {

/// One partition of a file, whose data source must outlive it.
class MUREL_API Partition {
public:
    /// How partitions are read. There is one way: the metadata when it is asked for, and nothing else.
    enum Flags { DEFAULT_FLAGS };

    /// Reads the partition pack at that position of the source. Throws InvalidFormat if there is none.
    Partition(DataIO::RandomAccessDataSource& source, std::uint64_t position,
              const Templates::SharedPtr<MetaMetadata::Dictionary>& dictionary);

    const Packs::PartitionPack& partitionPack() const { return m_pack; }

    /// Reads the header metadata; null if the partition has none. Throws InvalidFormat.
    Templates::SharedPtr<Metadata::PartitionMetadata> metadata() const;

private:
    DataIO::RandomAccessDataSource& m_source;
    Templates::SharedPtr<MetaMetadata::Dictionary> m_dictionary;
    std::uint64_t m_position;
    Packs::PartitionPack m_pack;
};

} // namespace Murel::MXFIO
