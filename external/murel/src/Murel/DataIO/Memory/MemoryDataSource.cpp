/*
 * Reads from a block of memory that it does not copy, so the caller must keep the bytes alive.
 * Seeks and reads are cut off at the end, which keeps m_position within m_size and remaining()
 * from wrapping.
 */
#include <Murel/DataIO/Memory/MemoryDataSource.h>

#include <algorithm>

namespace Murel::DataIO::Memory {

MemoryDataSource::MemoryDataSource(const std::uint8_t* bytes, std::uint64_t size) : m_bytes(bytes), m_size(size) {}

std::uint64_t MemoryDataSource::absoluteOffset() const { return m_position; }
std::uint64_t MemoryDataSource::remaining() const { return m_size - m_position; }
std::uint64_t MemoryDataSource::seek(std::uint64_t position) { return m_position = std::min(position, m_size); }

std::uint64_t MemoryDataSource::read(std::uint8_t* buffer, std::uint64_t size)
{
    size = std::min(size, remaining());
    std::copy_n(m_bytes + m_position, size, buffer);
    m_position += size;
    return size;
}

} // namespace Murel::DataIO::Memory
