#include <Quarn/DataIO/FileHandler.h>

#include <Korvel/Throw.h>
#include <Quarn/Utilities/StringHelper.h>

#include <sstream>
#include <utility>

namespace Quarn::DataIO {

using Utilities::System::lastErrorMessage;

namespace {

std::wstring textOf(FileIO::FileAccessFlags flags)
{
    std::wostringstream text;
    text << flags;
    return text.str();
}

} // namespace

std::string FileHandler::readAll(const wchar_t* path, FileIO::FileAccessFlags flags)
{
    FileHandler file(path, FileIO::ReadOnly, flags);
    std::string bytes(file.size(), '\0');
    file.read(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size());
    return bytes;
}

bool FileHandler::writeAll(const wchar_t* path, const std::uint8_t* data, std::size_t size,
                           FileIO::FileAccessFlags flags)
{
    FileHandler file(path, FileIO::CreateAlways, flags);
    file.write(data, size);
    return FileIO::fclose(*std::exchange(file.m_handle, nullptr));
}

FileHandler::FileHandler(const wchar_t* path, FileIO::FileOpenMode mode, FileIO::FileAccessFlags flags)
{
    open(path, mode, flags);
}

FileHandler::~FileHandler() { close(); }

void FileHandler::open(const wchar_t* path, FileIO::FileOpenMode mode, FileIO::FileAccessFlags flags)
{
    close();
    m_flags = flags;
    m_position = 0;
    if (!FileIO::fopen(m_handle, path, mode, flags)) {
        const std::wstring cause = lastErrorMessage();
        KORVEL_THROW(IOError, L"Error happened while opening a file '", path, L"' (access flags: '", textOf(flags),
                     L"', open mode: '", std::uint32_t(mode), L"'). Last system error: ", cause, L".");
    }
}

void FileHandler::close()
{
    if (m_handle)
        FileIO::fclose(*std::exchange(m_handle, nullptr));
}

bool FileHandler::valid() const { return m_handle != nullptr; }
FileIO::fhandle* FileHandler::native_handle() { return m_handle; }

std::uint64_t FileHandler::position() const
{
    handle();
    return m_position;
}

std::uint64_t FileHandler::seek(long long offset, FileIO::SeekOrigin origin)
{
    const std::int64_t position = FileIO::fseek(handle(), offset, origin);
    if (position < 0) {
        const std::wstring cause = lastErrorMessage();
        KORVEL_THROW(IOError, L"Error happened while doing seek to a position ", offset, L" from previous position: ",
                     m_position, L". File access flags: ", textOf(m_flags), L". Last system error: ", cause, L".");
    }
    return m_position = static_cast<std::uint64_t>(position);
}

std::uint64_t FileHandler::size()
{
    const auto start = static_cast<long long>(position());
    const std::uint64_t end = seek(0, FileIO::End);
    seek(start, FileIO::Begin);
    return end;
}

bool FileHandler::flush()
{
    if (!FileIO::fflush(handle()))
        KORVEL_THROW(IOError, L"Error happened while flushing file buffers: ", lastErrorMessage(), L".");
    return true;
}

std::size_t FileHandler::read(std::uint8_t* buffer, std::size_t size)
{
    return advance(L"read", size, FileIO::fread(handle(), buffer, size), true);
}

std::size_t FileHandler::read_unaligned(std::uint8_t* buffer, std::size_t size) { return read(buffer, size); }

std::size_t FileHandler::write(const std::uint8_t* data, std::size_t size)
{
    return advance(L"write", size, FileIO::fwrite(handle(), data, size), false);
}

FileIO::fhandle& FileHandler::handle() const
{
    KORVEL_ENFORCE(InvalidState, m_handle, "m_handle != nullptr", L"File is not opened.");
    return *m_handle;
}

/// Books a transfer that was complete, and reports one that was not.
std::size_t FileHandler::advance(const wchar_t* verb, std::size_t requested, std::int64_t transferred, bool reportCount)
{
    if (std::cmp_equal(transferred, requested)) {
        m_position += requested;
        return requested;
    }

    std::wstring cause;
    std::wstring count;
    if (transferred <= 0) {
        cause = compose(L". Last system error: ", lastErrorMessage());
    } else {
        // Otherwise the next transfer would happen somewhere else than position() says.
        FileIO::fseek(handle(), -transferred, FileIO::Current);
        if (reportCount)
            count = compose(L" to a file as were read ", transferred, L" bytes");
    }
    KORVEL_THROW(IOError, L"Error happened requesting to ", verb, L" at the position ", m_position, L" a buffer of ",
                 requested, L" bytes", count, L". File access flags: ", textOf(m_flags), cause, L".");
}

} // namespace Quarn::DataIO
