#pragma once

#include <Korvel/Export.h>

#include <cstddef>
#include <cstdint>

namespace Korvel::DataIO {

/// A run of bytes with a known end that can be read from any position.
class KORVEL_API IDataSource {
public:
    virtual ~IDataSource() = default;

    /// The offset of the next byte to be read.
    virtual std::uint64_t position() const = 0;

    /// The number of bytes from the position to the end.
    virtual std::uint64_t remaining() = 0;

    /// Moves to an offset from the start and returns the new position.
    virtual std::uint64_t seek(std::uint64_t position) = 0;

    /// Reads up to `size` bytes and returns how many it read.
    virtual std::size_t read(std::uint8_t* buffer, std::size_t size) = 0;
};

} // namespace Korvel::DataIO
