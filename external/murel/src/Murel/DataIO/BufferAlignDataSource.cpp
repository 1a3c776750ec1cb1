/*
 * Serves reads of arbitrary position and size from a single buffer that is filled from aligned
 * offsets of the wrapped source. The object keeps its own position, and the source is sought only
 * when a fill or a large direct read needs it. read() loops over readSome(), which copies what the
 * buffer holds, refills it, or bypasses it.
 */
#include <Murel/DataIO/BufferAlignDataSource.h>

#include <Murel/Throw.h>

#include <algorithm>

namespace Murel::DataIO {

BufferAlignDataSource::BufferAlignDataSource(RandomAccessDataSource& source, std::uint64_t alignment,
                                             std::uint64_t bufferSize)
    : m_source(source), m_alignment(alignment), m_capacity(bufferSize), m_position(source.absoluteOffset()),
      m_size(m_position + source.remaining())
{
    // A fill starts up to alignment - 1 bytes before the position, so a smaller buffer might end
    // before the byte that is wanted.
    if (alignment == 0 || alignment > bufferSize)
        MUREL_THROW(InvalidValue, "An alignment of ", alignment, " does not suit a buffer of ", bufferSize, " bytes.");

    // Not cleared, and no larger than the source: a small file pays for its own bytes only.
    m_buffer.reset(new std::uint8_t[std::min(m_capacity, m_size)]);
}

std::uint64_t BufferAlignDataSource::absoluteOffset() const { return m_position; }
std::uint64_t BufferAlignDataSource::remaining() const { return m_size - m_position; }
std::uint64_t BufferAlignDataSource::seek(std::uint64_t position) { return m_position = std::min(position, m_size); }

std::uint64_t BufferAlignDataSource::read(std::uint8_t* buffer, std::uint64_t size)
{
    size = std::min(size, remaining());
    std::uint64_t done = 0;
    // One pass may deliver only the rest of the buffer, so a read across its end takes several. A
    // count of 0 means the source gave nothing, and the caller gets the shorter total.
    while (done < size) {
        const std::uint64_t count = readSome(buffer + done, size - done);
        if (count == 0)
            break;
        m_position += count;
        done += count;
    }
    return done;
}

std::uint64_t BufferAlignDataSource::readSome(std::uint8_t* buffer, std::uint64_t size)
{
    if (!isBuffered()) {
        // A request of at least a whole buffer goes straight into the caller's memory and leaves
        // the buffer's contents as they are.
        if (size >= m_capacity)
            return readSource(m_position, buffer, size);

        m_buffered = 0; // in case the source throws
        // Rounds down: position 1000 with an alignment of 512 fills from 512, and the copy then
        // starts 488 bytes into the buffer.
        m_bufferStart = m_position - m_position % m_alignment;
        m_buffered = readSource(m_bufferStart, m_buffer.get(), std::min(m_capacity, m_size - m_bufferStart));
        // The source may deliver too little to reach the position.
        if (!isBuffered())
            return 0;
    }
    const std::uint64_t start = m_position - m_bufferStart;
    size = std::min(size, m_buffered - start);
    std::copy_n(m_buffer.get() + start, size, buffer);
    return size;
}

std::uint64_t BufferAlignDataSource::readSource(std::uint64_t position, std::uint8_t* buffer, std::uint64_t size)
{
    if (m_source.absoluteOffset() != position && m_source.seek(position) != position)
        return 0;
    return m_source.read(buffer, size);
}

bool BufferAlignDataSource::isBuffered() const
{
    // The first test keeps the subtraction from wrapping when the position lies before the buffer.
    return m_position >= m_bufferStart && m_position - m_bufferStart < m_buffered;
}

} // namespace Murel::DataIO
