#include <Quarn/DataIO/FileIO.h>

#include <Korvel/Log.h>
#include <Korvel/Throw.h>
#include <Quarn/DataIO/Paths.h>
#include <Quarn/Utilities/StringHelper.h>

#include <boost/filesystem/exception.hpp>
#include <boost/filesystem/operations.hpp>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __APPLE__
#include <sys/mount.h>
#else
#include <sys/vfs.h>
#endif

namespace Quarn::DataIO::FileIO {

struct fhandle {
    int m_descriptor;
};

namespace {

int openFlags(FileOpenMode mode)
{
    switch (mode) {
    case CreateNew:
        return O_RDWR | O_CREAT | O_EXCL;
    case CreateAlways:
        return O_RDWR | O_CREAT | O_TRUNC;
    case ReadWrite:
        return O_RDWR;
    default:
        return O_RDONLY;
    }
}

/// Returns 0 or an error number.
int disableCaching(int descriptor)
{
#ifdef __APPLE__
    return ::fcntl(descriptor, F_NOCACHE, 1) == -1 ? errno : 0;
#else
    // O_DIRECT would be closer, but it refuses unaligned reads.
    return ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_NOREUSE);
#endif
}

boost::filesystem::path nearestExisting(boost::filesystem::path path)
{
    try {
        while (!path.empty() && !boost::filesystem::exists(path))
            path = path.parent_path();
        return path;
    } catch (const boost::filesystem::filesystem_error& error) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(error.what());
        KORVEL_THROW(IOError, L"Failed to determine physical sector size. Last system error: ",
                     std::wstring(bytes, bytes + std::strlen(error.what())), L".");
    }
}

} // namespace

bool fopen(fhandle*& handle, const wchar_t* path, FileOpenMode mode, FileAccessFlags flags)
{
    const std::string name = Utilities::StringHelper::wcstringToUTF8(Korvel::requireText(path));
    auto file = std::make_unique<fhandle>();
    file->m_descriptor = ::open(name.c_str(), openFlags(mode) | O_CLOEXEC, 0777);
    if (file->m_descriptor < 0)
        return false;

    // The system opens a folder for reading too, and then reports an absurd size for it.
    if (struct stat status{}; ::fstat(file->m_descriptor, &status) != 0 || S_ISDIR(status.st_mode)) {
        const int error = S_ISDIR(status.st_mode) ? EISDIR : errno;
        ::close(file->m_descriptor);
        errno = error;
        return false;
    }

    if (const int error = flags & NoBuffering ? disableCaching(file->m_descriptor) : 0) {
        ::close(file->m_descriptor);
        KORVEL_LOG(INFO, L"Failed to set F_NOCACHE flag opening a file. errno: ", error, L".");
        errno = error;
        return false;
    }
    handle = file.release();
    return true;
}

bool fclose(fhandle& handle) { return ::close(std::unique_ptr<fhandle>(&handle)->m_descriptor) == 0; }
bool fflush(fhandle& handle) { return ::fsync(handle.m_descriptor) == 0; }
std::int64_t ftell(fhandle& handle) { return fseek(handle, 0, Current); }

std::int64_t fseek(fhandle& handle, std::int64_t offset, SeekOrigin origin)
{
    return ::lseek(handle.m_descriptor, offset, origin == Current ? SEEK_CUR : origin == End ? SEEK_END : SEEK_SET);
}

std::int64_t fwrite(fhandle& handle, const std::uint8_t* data, std::size_t size)
{
    return ::write(handle.m_descriptor, data, size);
}

std::int64_t fread(fhandle& handle, std::uint8_t* buffer, std::size_t size)
{
    return ::read(handle.m_descriptor, buffer, size);
}

std::size_t fioalignment(const wchar_t* path)
{
    const auto existing = nearestExisting(toPath(Korvel::requireText(path)));
    if (existing.empty())
        return 0;

    struct statfs volume {};
    if (::statfs(existing.c_str(), &volume) != 0) {
        const std::wstring cause = Utilities::System::lastErrorMessage();
        KORVEL_LOG(WARN, L"Failed to determine physical sector size using statfs. Last system error: ", cause, L".");
        return 0;
    }
    return static_cast<std::size_t>(volume.f_bsize);
}

} // namespace Quarn::DataIO::FileIO
