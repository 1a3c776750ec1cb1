#pragma once

#include <Murel/Export.h>

#include <cstdint>

namespace Murel::DataIO {

/// A run of bytes with a known end.
class MUREL_API BoundedDataSource {
public:
    virtual ~BoundedDataSource();

    /// The offset of the next byte to be read.
    virtual std::uint64_t absoluteOffset() const = 0;
    virtual bool endOfStream() const = 0;

    /// Reads up to `size` bytes and returns their count.
    virtual std::uint64_t read(std::uint8_t* buffer, std::uint64_t size) = 0;

    /// Moves forward without reading, and returns by how much.
    virtual std::uint64_t skip(std::uint64_t size) = 0;
    virtual std::uint64_t remaining() const = 0;

    /// Skips all that remains.
    virtual std::uint64_t discard() = 0;
};

class MUREL_API RandomAccessible {
public:
    virtual ~RandomAccessible();

    /// Moves to an absolute offset and returns the one it reached.
    virtual std::uint64_t seek(std::uint64_t position) = 0;
};

/// What Murel reads from. A subclass needs only absoluteOffset(), read(), remaining() and seek().
class MUREL_API RandomAccessDataSource : public virtual BoundedDataSource, public virtual RandomAccessible {
public:
    bool endOfStream() const override;
    std::uint64_t skip(std::uint64_t size) override;
    std::uint64_t discard() override;
};

} // namespace Murel::DataIO
