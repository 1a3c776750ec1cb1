/*
 * Serves a file, opened for reading only, as a data source whose position is that of the file
 * itself.
 */
#include <Korvel/DataIO/FileDataSource.h>

#include <algorithm>

namespace Korvel::DataIO {

namespace FileIO = Quarn::DataIO::FileIO;

FileDataSource::FileDataSource(const wchar_t* path, FileIO::FileAccessFlags flags)
    : m_file(path, FileIO::ReadOnly, flags)
{}

std::uint64_t FileDataSource::position() const { return m_file.position(); }
// Past the end this gives 0 where a plain difference would wrap: size 100 and position 120 make
// 120 - 120.
std::uint64_t FileDataSource::remaining() { return std::max(m_file.size(), position()) - position(); }

std::uint64_t FileDataSource::seek(std::uint64_t position)
{
    return m_file.seek(static_cast<long long>(position), FileIO::Begin);
}

std::size_t FileDataSource::read(std::uint8_t* buffer, std::size_t size) { return m_file.read_unaligned(buffer, size); }

} // namespace Korvel::DataIO
