#include <Quarn/DataIO/BufferHolder.h>

#include <Korvel/Throw.h>

#include <limits>
#include <utility>

namespace Quarn::DataIO {

namespace {

constexpr const wchar_t* TOO_SMALL_TO_CROP = L"Buffer is too small to crop specified number of bytes.";

} // namespace

BufferHolder::BufferHolder() = default;

BufferHolder::BufferHolder(std::size_t size, std::size_t alignment) : m_size(size)
{
    KORVEL_ENFORCE(InvalidValue, (alignment & (alignment - 1)) == 0, "(alignment & (alignment - 1)) == 0",
                   L"Invalid memory alignment value. Memory alignment could only be a power of 2.");
    if (size > std::numeric_limits<std::size_t>::max() - alignment)
        KORVEL_THROW(BadAlloc, L"Failed to allocate ", size, L" bytes.");

    const std::shared_ptr<std::uint8_t[]> block(new std::uint8_t[size + alignment]());
    const std::size_t padding = alignment ? alignment - reinterpret_cast<std::uintptr_t>(block.get()) % alignment : 0;
    m_bytes = {block, block.get() + padding};
}

bool BufferHolder::unique() const { return m_bytes.use_count() == 1; }
void BufferHolder::reset() { *this = BufferHolder(); }

BufferHolder BufferHolder::cropBegin(std::size_t offset)
{
    KORVEL_ENFORCE(InvalidValue, m_size >= offset, "m_impl -> m_size >= offset", TOO_SMALL_TO_CROP);
    return std::exchange(*this, view(offset, m_size - offset)).view(0, offset);
}

BufferHolder BufferHolder::cropEnd(std::size_t offset)
{
    KORVEL_ENFORCE(InvalidValue, m_size >= offset, "size >= offset", TOO_SMALL_TO_CROP);
    BufferHolder rest = view(offset, m_size - offset);
    *this = view(0, offset);
    return rest;
}

BufferHolder BufferHolder::view(std::size_t offset, std::size_t size) const
{
    BufferHolder result;
    if (size > 0) {
        result.m_bytes = {m_bytes, m_bytes.get() + offset};
        result.m_size = size;
    }
    return result;
}

} // namespace Quarn::DataIO
