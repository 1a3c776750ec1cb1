/*
 * Builds the end test, skipping and discarding on the position, remaining count and seek of the
 * concrete source, so that these need no reading.
 */
#include <Murel/DataIO/RandomAccessDataSource.h>

namespace Murel::DataIO {

BoundedDataSource::~BoundedDataSource() = default;
RandomAccessible::~RandomAccessible() = default;

bool RandomAccessDataSource::endOfStream() const { return remaining() == 0; }

std::uint64_t RandomAccessDataSource::skip(std::uint64_t size)
{
    seek(absoluteOffset() + size);
    return size;
}

std::uint64_t RandomAccessDataSource::discard() { return skip(remaining()); }

} // namespace Murel::DataIO
