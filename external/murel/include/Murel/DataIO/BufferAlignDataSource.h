#pragma once

#include <Murel/DataIO/RandomAccessDataSource.h>

#include <memory>

namespace Murel::DataIO {

/// A view that serves small reads from one buffer and lets large ones go straight to the source.
///
/// The buffer is filled from offsets that are multiples of the alignment. The source must outlive the view, and is
/// asked for its size only once. A seek past the end stops at the end.
class MUREL_API BufferAlignDataSource : public RandomAccessDataSource {
public:
    /// Throws InvalidValue unless the alignment is between 1 and the buffer's size.
    BufferAlignDataSource(RandomAccessDataSource& source, std::uint64_t alignment, std::uint64_t bufferSize);

    std::uint64_t absoluteOffset() const override;
    std::uint64_t read(std::uint8_t* buffer, std::uint64_t size) override;
    std::uint64_t remaining() const override;
    std::uint64_t seek(std::uint64_t position) override;

private:
    std::uint64_t readSome(std::uint8_t* buffer, std::uint64_t size);
    std::uint64_t readSource(std::uint64_t position, std::uint8_t* buffer, std::uint64_t size);
    bool isBuffered() const;

    RandomAccessDataSource& m_source;
    std::uint64_t m_alignment;
    std::uint64_t m_capacity;
    std::uint64_t m_position;
    std::uint64_t m_size;

    std::unique_ptr<std::uint8_t[]> m_buffer;
    std::uint64_t m_bufferStart = 0;
    std::uint64_t m_buffered = 0;
};

} // namespace Murel::DataIO
