#pragma once

#include <Korvel/Export.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Quarn::DataIO {

/// A view on a block of bytes that any number of holders share. Copying and cropping never copy the bytes.
class KORVEL_API BufferHolder {
public:
    BufferHolder();

    /// New storage of `size` zero bytes. Throws InvalidValue unless the alignment is 0 or a power of two.
    explicit BufferHolder(std::size_t size, std::size_t alignment = 0);

    BufferHolder(const BufferHolder&) = default;
    BufferHolder& operator=(const BufferHolder&) = default;

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    /// The first byte; null for a holder without storage.
    std::uint8_t* ptr() { return m_bytes.get(); }
    const std::uint8_t* ptr() const { return m_bytes.get(); }

    /// The index is not checked.
    std::uint8_t& operator[](std::size_t index) { return ptr()[index]; }
    const std::uint8_t& operator[](std::size_t index) const { return ptr()[index]; }

    /// Whether this holder has storage and shares it with no other.
    bool unique() const;
    void reset();

    /// Returns the first `offset` bytes and keeps the rest. Throws InvalidValue if there are fewer.
    BufferHolder cropBegin(std::size_t offset);

    /// Keeps the first `offset` bytes and returns the rest. Throws InvalidValue if there are fewer.
    BufferHolder cropEnd(std::size_t offset);

private:
    BufferHolder view(std::size_t offset, std::size_t size) const;

    std::shared_ptr<std::uint8_t> m_bytes;
    std::size_t m_size = 0;
};

} // namespace Quarn::DataIO
