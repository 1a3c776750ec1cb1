/*
 * Reads a partition pack on construction and the header metadata behind it on request. metadata()
 * walks the triplets from the pack over fill items to the primer pack, builds a SetStore from the
 * primer, and then adds the sets up to the end that the pack's byte count gives. The source is
 * held by reference, so it must outlive the partition, and each call of metadata() reads the file
 * again.
 */
#include <Murel/MXFIO/Partition.h>

#include <Murel/MXFIO/KLV.h>
#include <Murel/Metadata/SetStore.h>
#include <Murel/Throw.h>

#include <algorithm>

namespace Murel::MXFIO {

using Metadata::SetStore;

namespace {

Packs::PartitionPack readPack(DataIO::RandomAccessDataSource& source, std::uint64_t position)
{
    const Triplet triplet = readTriplet(source, position, sizeOf(source));
    const auto kind = partitionKindOf(triplet.m_key);
    if (!kind)
        MUREL_THROW(InvalidFormat, "There is no partition pack at offset ", position, ".");

    // Five steps of 8 bytes. A shorter value makes the reader throw, and a longer one is not read
    // further.
    constexpr std::uint64_t FIELDS_OF_INTEREST = 40;
    const auto bytes = readBytes(source, triplet.m_valuePosition, std::min(triplet.m_valueSize, FIELDS_OF_INTEREST));
    DataIO::ByteReader in(bytes, "partition pack", triplet.m_valuePosition);
    in.skip(8); // the version and the KAG size
    const auto thisPartition = in.integer<std::uint64_t>();
    in.skip(8); // the previous partition
    const auto footerPartition = in.integer<std::uint64_t>();
    // Braces evaluate from left to right, so the last integer is read after the others; it is the
    // header byte count.
    return {*kind, thisPartition, footerPartition, in.integer<std::uint64_t>()};
}

} // namespace

Partition::Partition(DataIO::RandomAccessDataSource& source, std::uint64_t position,
                     const Templates::SharedPtr<MetaMetadata::Dictionary>& dictionary)
    : m_source(source), m_dictionary(dictionary), m_position(position), m_pack(readPack(source, position))
{}

Templates::SharedPtr<Metadata::PartitionMetadata> Partition::metadata() const
{
    const std::uint64_t size = m_pack.headerByteCount();
    // A partition without header metadata gives an empty pointer, not a failure.
    if (size == 0)
        return {};

    const std::uint64_t fileSize = sizeOf(m_source);
    std::uint64_t start = 0;
    Triplet triplet = readTriplet(m_source, m_position, fileSize);
    // The first round steps over the partition pack itself, later ones over fill items. The byte
    // count runs from the primer pack, so `start` must end up there: with a primer at 512 and a
    // count of 4096, the metadata ends at 4608.
    do {
        start = triplet.end();
        triplet = readTriplet(m_source, start, fileSize);
    } while (triplet.m_key == FILL_KEY);

    if (triplet.m_key != PRIMER_KEY)
        MUREL_THROW(InvalidFormat, "The header metadata at offset ", start, " does not begin with a primer pack.");
    if (size > fileSize - start)
        DataIO::throwTooShort("header metadata", start, size, fileSize - start);
    const std::uint64_t end = start + size;

    // Read again with the tighter limit, because the first reading checked the primer against the
    // end of the file only.
    triplet = readTriplet(m_source, start, end);
    const auto primer = readBytes(m_source, triplet.m_valuePosition, triplet.m_valueSize);
    auto store =
        std::make_unique<SetStore>(m_dictionary, DataIO::ByteReader(primer, "primer pack", triplet.m_valuePosition));
    // Each triplet takes at least its key and a length byte, so the loop advances. One that
    // crosses `end` throws, and those without a set key are passed over unread.
    while (triplet.end() < end) {
        triplet = readTriplet(m_source, triplet.end(), end);
        if (SetStore::isSetKey(triplet.m_key))
            store->add(triplet.m_key, readBytes(m_source, triplet.m_valuePosition, triplet.m_valueSize),
                       triplet.m_valuePosition);
    }
    return new Metadata::PartitionMetadata(std::move(store));
}

} // namespace Murel::MXFIO
