#include "OpenFile.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>
#include <tuple>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Quarn::XML {

namespace fs = std::filesystem;

namespace {

using Status = struct stat;

template <typename Result>
Result checked(Result result)
{
    if (result < 0)
        throw std::system_error(errno, std::generic_category());
    return result;
}

template <typename Call>
auto uninterrupted(Call call)
{
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return checked(result);
}

std::optional<Status> statusOf(const std::string& path)
{
    Status status;
    const int result = ::stat(path.c_str(), &status);
    if (result < 0 && errno == ENOENT)
        return std::nullopt;
    checked(result);
    return status;
}

/// The file need not exist yet. Links that form a circle have failed in statusOf() already.
fs::path behindLinks(fs::path path)
{
    while (fs::is_symlink(path))
        path = path.parent_path() / fs::read_symlink(path);
    return path;
}

/// Not made from the target's name, which may be as long as a name can be.
std::string temporaryName()
{
    std::random_device random;
    return ".korvel-" + std::to_string(random()) + std::to_string(random()) + ".tmp";
}

void copyPermissions(const Status& from, const OpenFile& to)
{
    // Only a privileged process may give a file away, but any member of a group may give it to that group.
    if (::fchown(to.descriptor(), from.st_uid, from.st_gid) < 0)
        std::ignore = ::fchown(to.descriptor(), static_cast<uid_t>(-1), from.st_gid);

    // A file system with fixed permissions may refuse even a change to what they are.
    Status status;
    checked(::fstat(to.descriptor(), &status));
    if (status.st_mode != from.st_mode)
        checked(::fchmod(to.descriptor(), from.st_mode & 07777));
}

void writeAndRename(const fs::path& target, const std::optional<Status>& old, const ContentWriter& writeContent)
{
    const fs::path temporary = target.parent_path() / temporaryName();
    OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL, old ? 0600 : 0666);
    try {
        writeContent(file);
        if (old)
            copyPermissions(*old, file);
        uninterrupted([&] { return ::fsync(file.descriptor()); });
        file.close();
        checked(::rename(temporary.c_str(), target.c_str()));
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
}

} // namespace

OpenFile::OpenFile(const std::string& path, int flags, mode_t mode)
    : m_descriptor(uninterrupted([&] { return ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, mode); }))
{}

OpenFile::~OpenFile()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

std::size_t OpenFile::readAt(std::uint64_t offset, std::span<unsigned char> bytes) const
{
    return uninterrupted([&] { return ::pread(m_descriptor, bytes.data(), bytes.size(), static_cast<off_t>(offset)); });
}

void OpenFile::write(std::span<const unsigned char> bytes)
{
    while (!bytes.empty())
        bytes = bytes.subspan(uninterrupted([&] { return ::write(m_descriptor, bytes.data(), bytes.size()); }));
}

void OpenFile::close() { checked(::close(std::exchange(m_descriptor, -1))); }

void replaceFile(const std::string& path, const ContentWriter& writeContent)
{
    const std::optional<Status> old = statusOf(path);
    if (old && !S_ISREG(old->st_mode)) {
        OpenFile file(path, O_WRONLY);
        writeContent(file);
        return file.close();
    }

    // A rename would get past the write protection of the file.
    if (old)
        checked(::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS));
    writeAndRename(behindLinks(path), old, writeContent);
}

} // namespace Quarn::XML
