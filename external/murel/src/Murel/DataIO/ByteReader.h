#pragma once

#include <Murel/Text.h>
#include <Murel/Types/UL.h>

namespace Murel::DataIO {

/// Throws InvalidFormat for something at an offset that needs more bytes than there are.
[[noreturn]] void throwTooShort(std::string_view what, std::uint64_t offset, std::uint64_t needed, std::uint64_t left);

/// Reads big-endian values from bytes in memory. Every read passes through bytes(), which checks its size.
class ByteReader {
public:
    /// What the bytes are and where they stand in their file goes into the messages of failures.
    ByteReader(Bytes bytes, std::string_view what, std::uint64_t offset)
        : m_bytes(bytes), m_what(what), m_offset(offset)
    {}

    std::string_view what() const { return m_what; }
    std::uint64_t offset() const { return m_offset; }
    std::size_t remaining() const { return m_bytes.size(); }
    bool atEnd() const { return m_bytes.empty(); }

    Bytes bytes(std::uint64_t size)
    {
        if (size > remaining())
            throwTooShort(m_what, m_offset, size, remaining());
        const Bytes taken = m_bytes.first(size);
        m_bytes = m_bytes.subspan(size);
        m_offset += size;
        return taken;
    }

    void skip(std::uint64_t size) { bytes(size); }

    /// Takes the next bytes as a reader of their own.
    ByteReader part(std::uint64_t size)
    {
        const std::uint64_t start = m_offset;
        return {bytes(size), m_what, start};
    }

    /// The size is from 1 to 8 bytes.
    std::uint64_t unsignedInteger(std::size_t size)
    {
        std::uint64_t value = 0;
        for (const std::uint8_t byte : bytes(size))
            value = value << 8 | byte;
        return value;
    }

    std::int64_t signedInteger(std::size_t size)
    {
        const std::size_t unusedBits = 64 - 8 * size;
        return static_cast<std::int64_t>(unsignedInteger(size) << unusedBits) >> unusedBits;
    }

    template <std::integral T>
    T integer()
    {
        return static_cast<T>(unsignedInteger(sizeof(T)));
    }

    Types::UL label() { return {integer<std::uint64_t>(), integer<std::uint64_t>()}; }

    std::uint64_t berLength();

private:
    Bytes m_bytes;
    std::string_view m_what;
    std::uint64_t m_offset;
};

/// A count, an item size and that many items, all of which are known to be there.
class Batch {
public:
    /// Moves the reader past the last item.
    explicit Batch(ByteReader& in);

    std::size_t count() const { return m_count; }

    /// Throws InvalidValue for an index past the end.
    ByteReader item(std::size_t index) const;

private:
    std::uint32_t m_count;
    std::uint32_t m_itemSize;
    ByteReader m_items;
};

} // namespace Murel::DataIO
