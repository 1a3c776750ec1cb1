#pragma once

#include <Quarn/DataIO/FileIO.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace Quarn::DataIO {

/// An open file that reads and writes exact byte counts.
///
/// A failure of the system is an IOError, after which the position is unchanged. Using a handler that holds no file
/// is InvalidState.
class KORVEL_API FileHandler {
public:
    static std::string readAll(const wchar_t* path, FileIO::FileAccessFlags flags = {});

    /// Creates or replaces the file, and returns whether closing it succeeded.
    static bool writeAll(const wchar_t* path, const std::uint8_t* data, std::size_t size,
                         FileIO::FileAccessFlags flags = {});

    FileHandler() = default;
    FileHandler(const wchar_t* path, FileIO::FileOpenMode mode, FileIO::FileAccessFlags flags = {});
    FileHandler(const FileHandler&) = delete;
    FileHandler& operator=(const FileHandler&) = delete;
    ~FileHandler();

    /// Closes the file that is open, if any, first.
    void open(const wchar_t* path, FileIO::FileOpenMode mode, FileIO::FileAccessFlags flags = {});
    void close();

    bool valid() const;
    FileIO::fhandle* native_handle();

    std::uint64_t position() const;

    /// Returns the new position, counted from the start.
    std::uint64_t seek(long long offset, FileIO::SeekOrigin origin);
    std::uint64_t size();

    /// Forces the data to the device.
    bool flush();

    std::size_t read(std::uint8_t* buffer, std::size_t size);
    std::size_t read_unaligned(std::uint8_t* buffer, std::size_t size);
    std::size_t write(const std::uint8_t* data, std::size_t size);

private:
    FileIO::fhandle& handle() const;
    std::size_t advance(const wchar_t* verb, std::size_t requested, std::int64_t transferred, bool reportCount);

    FileIO::fhandle* m_handle = nullptr;
    FileIO::FileAccessFlags m_flags{};
    std::uint64_t m_position = 0;
};

} // namespace Quarn::DataIO
