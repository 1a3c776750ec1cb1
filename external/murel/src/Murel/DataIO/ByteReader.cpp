/*
 * Holds the parts of the big-endian reader that need more than a few lines: the failure message
 * for missing bytes, BER lengths, and batches of equally sized items.
 */
#include <Murel/DataIO/ByteReader.h>

#include <Murel/Throw.h>

namespace Murel::DataIO {

void throwTooShort(std::string_view what, std::uint64_t offset, std::uint64_t needed, std::uint64_t left)
{
    MUREL_THROW(InvalidFormat, "The ", what, " needs ", needed, " bytes at offset ", offset, " but has only ", left,
                ".");
}

std::uint64_t ByteReader::berLength()
{
    // Below 0x80 the byte is the length itself; otherwise its low bits count the bytes that
    // follow. 83 00 01 00 gives 256. 0x80 alone states no length, and more than 8 bytes would not
    // fit the result.
    constexpr unsigned LONG_FORM = 0x80;
    const unsigned first = integer<std::uint8_t>();
    if (first < LONG_FORM)
        return first;
    if (first == LONG_FORM || first > LONG_FORM + 8)
        MUREL_THROW(InvalidFormat, "The ", m_what, " has an invalid BER length at offset ", m_offset - 1, ".");
    return unsignedInteger(first - LONG_FORM);
}

// The product is taken in 64 bits, since 65536 items of 65536 bytes would come to 0 in 32. part()
// throws if the items are not all there.
Batch::Batch(ByteReader& in)
    : m_count(in.integer<std::uint32_t>()), m_itemSize(in.integer<std::uint32_t>()),
      m_items(in.part(std::uint64_t{m_count} * m_itemSize))
{
    // Without this, a few bytes could announce billions of empty items.
    if (m_count != 0 && m_itemSize == 0)
        MUREL_THROW(InvalidFormat, "The ", in.what(), " has ", m_count, " items of no size at offset ", in.offset(),
                    ".");
}

ByteReader Batch::item(std::size_t index) const
{
    if (index >= m_count)
        MUREL_THROW(InvalidValue, "The ", m_items.what(), " has no item ", index, ".");
    // Skipping in a copy leaves m_items at the first item, so items can be fetched in any order.
    ByteReader items = m_items;
    items.skip(index * m_itemSize);
    return items.part(m_itemSize);
}

} // namespace Murel::DataIO
