#include <Quarn/DataIO/OpenFile.h>

#include <Quarn/DataIO/Paths.h>

#include <boost/filesystem/operations.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __linux__
#include <linux/capability.h>
#include <sys/syscall.h>
#endif

namespace Quarn::DataIO {

namespace fs = boost::filesystem;

namespace {

using Status = struct stat;

constexpr std::size_t COPY_BLOCK_SIZE = 1 << 18;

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

/// Not made from the target's name, which may be as long as a name can be.
std::string temporaryName()
{
    std::random_device random;
    return ".korvel-" + std::to_string(random()) + std::to_string(random()) + ".tmp";
}

void setMode(const OpenFile& file, mode_t mode)
{
    // A file system with fixed permissions may refuse even a change to what they are.
    Status status;
    checked(::fstat(file.descriptor(), &status));
    if (status.st_mode != mode)
        checked(::fchmod(file.descriptor(), mode & 07777));
}

void copyPermissions(const Status& from, const OpenFile& to)
{
    // Only a privileged process may give a file away, but any member of a group may give it to that group.
    const auto mayNot = [] { return errno == EPERM || errno == EINVAL; };
    if (::fchown(to.descriptor(), from.st_uid, from.st_gid) < 0) {
        if (!mayNot())
            checked(-1);
        if (::fchown(to.descriptor(), static_cast<uid_t>(-1), from.st_gid) < 0 && !mayNot())
            checked(-1);
    }
    setMode(to, from.st_mode);
}

/// A rename outlasts a power cut only once its folder is flushed. Some folders may not be read.
std::unique_ptr<OpenFile> openFolder(const fs::path& folder)
{
    try {
        return std::make_unique<OpenFile>((folder / ".").native(), O_RDONLY | O_DIRECTORY);
    } catch (const std::system_error& error) {
        if (error.code().value() != EACCES && error.code().value() != EPERM)
            throw;
        return nullptr;
    }
}

/// Some file systems have no such thing.
void flushFolder(OpenFile& folder)
{
    try {
        folder.flush();
    } catch (const std::system_error& error) {
        const int code = error.code().value();
        if (code != EINVAL && code != ENOTSUP && code != ENOSYS && code != EBADF && code != EROFS)
            throw;
    }
}

/// What a rename asks of a file or a folder.
struct Standing {
    std::error_code m_error; // why the system could not tell
    std::optional<Status> m_status;
    bool m_isImmutable = false;
    bool m_isAppendOnly = false;
};

/// The flags are read where the system can tell, and count as unset elsewhere.
Standing standingOf(const fs::path& path)
{
    Standing standing;
    Status status;
    if (::stat(path.c_str(), &status) < 0) {
        if (errno != ENOENT)
            standing.m_error.assign(errno, std::generic_category());
        return standing;
    }
    standing.m_status = status;
#ifdef __APPLE__
    standing.m_isImmutable = (status.st_flags & (UF_IMMUTABLE | SF_IMMUTABLE)) != 0;
    standing.m_isAppendOnly = (status.st_flags & (UF_APPEND | SF_APPEND)) != 0;
#else
    // A filter of system calls may answer EPERM where an older kernel would answer ENOSYS.
    struct statx flags {};
    if (::statx(AT_FDCWD, path.c_str(), AT_STATX_SYNC_AS_STAT, 0, &flags) < 0) {
        if (errno != ENOSYS && errno != EPERM)
            standing.m_error.assign(errno, std::generic_category());
        return standing;
    }
    const auto has = [&](std::uint64_t flag) { return (flags.stx_attributes_mask & flags.stx_attributes & flag) != 0; };
    standing.m_isImmutable = has(STATX_ATTR_IMMUTABLE);
    standing.m_isAppendOnly = has(STATX_ATTR_APPEND);
#endif
    return standing;
}

/// The numbers in a file of the system, such as /proc/self/uid_map, or nothing where it cannot be read.
std::optional<std::vector<std::uint64_t>> numbersIn(const char* path)
{
    std::string text;
    try {
        const OpenFile file(path, O_RDONLY);
        std::array<unsigned char, 4096> block{};
        for (std::size_t count = 0; (count = file.readAt(text.size(), block)) > 0;)
            text.append(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(count));
    } catch (const std::system_error&) {
        return std::nullopt;
    }

    std::vector<std::uint64_t> numbers;
    const char* next = text.data();
    const char* const end = next + text.size();
    const auto isBlank = [](char letter) { return letter == ' ' || letter == '\t' || letter == '\n'; };
    while ((next = std::find_if_not(next, end, isBlank)) != end) {
        const auto [rest, error] = std::from_chars(next, end, numbers.emplace_back());
        if (error != std::errc())
            return std::nullopt;
        next = rest;
    }
    return numbers;
}

/// Whether the user namespace of the process maps the id of a file's owner or group, as a privilege over the file
/// needs. The system shows an id that it does not map as the overflow id, so that one cannot be told from a mapped id,
/// but in the first namespace, which maps them all. What the system does not tell counts as unmapped.
bool isMapped(const char* map, const char* overflow, std::uint64_t id)
{
    const std::optional<std::vector<std::uint64_t>> ranges = numbersIn(map);
    if (ranges == std::vector<std::uint64_t>{0, 0, UINT32_MAX})
        return true;
    const std::optional<std::vector<std::uint64_t>> overflowId = numbersIn(overflow);
    const bool isTold = ranges && overflowId && overflowId->size() == 1 && id != overflowId->front();
    if (!isTold)
        return false;
    for (std::size_t range = 0; range + 2 < ranges->size(); range += 3) {
        const std::uint64_t first = (*ranges)[range];
        if (id >= first && id - first < (*ranges)[range + 2])
            return true;
    }
    return false;
}

/// Whether the process may replace the file in a folder with the sticky bit, whoever owns them, as root may.
bool overridesOwnerOf(const Status& file)
{
#ifdef __linux__
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> capabilities{};
    const bool isPrivileged = ::syscall(SYS_capget, &header, capabilities.data()) == 0 &&
                              (capabilities[CAP_FOWNER / 32].effective >> (CAP_FOWNER % 32) & 1) != 0;
    return isPrivileged && isMapped("/proc/self/uid_map", "/proc/sys/kernel/overflowuid", file.st_uid) &&
           isMapped("/proc/self/gid_map", "/proc/sys/kernel/overflowgid", file.st_gid);
#else
    return ::geteuid() == 0;
#endif
}

} // namespace

std::string whyNotReplaceable(const std::string& path)
{
    const fs::path target = behindLinks(path);
    const Standing file = standingOf(target);
    const Standing folder = standingOf(target.parent_path() / ".");
    for (const Standing* standing : {&file, &folder}) {
        if (standing->m_error)
            return standing->m_error.message();
    }

    // A new file is written in the folder, and renamed there.
    if (folder.m_isImmutable)
        return "its folder is immutable";
    if (folder.m_isAppendOnly)
        return "its folder is append-only";
    if (!file.m_status || !folder.m_status)
        return {};

    // A rename would get past the file's own protection.
    if (!S_ISREG(file.m_status->st_mode))
        return "it is no regular file";
    if (file.m_isImmutable)
        return "it is immutable";
    if (file.m_isAppendOnly)
        return "it is append-only";
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) < 0)
        return std::generic_category().message(errno);
    const uid_t user = ::geteuid();
    const bool isKeptForOwner =
        (folder.m_status->st_mode & S_ISVTX) != 0 && file.m_status->st_uid != user && folder.m_status->st_uid != user;
    if (isKeptForOwner && !overridesOwnerOf(*file.m_status))
        return "it belongs to another user, in a folder with the sticky bit";
    return {};
}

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

void OpenFile::flush()
{
    uninterrupted([&] { return ::fsync(m_descriptor); });
}

void OpenFile::close() { checked(::close(std::exchange(m_descriptor, -1))); }

FileReplacement::~FileReplacement()
{
    for (std::size_t index = m_placedCount; index < m_staged.size(); ++index)
        ::unlink(m_staged[index].m_written.c_str());
}

fs::path FileReplacement::stage(const std::string& path, const ContentWriter& writeContent)
{
    if (const std::string refusal = whyNotReplaceable(path); !refusal.empty())
        throw std::runtime_error(refusal);

    const std::optional<Status> old = statusOf(path);
    const fs::path target = behindLinks(path);
    const fs::path folder = target.parent_path();
    if (!m_folders.contains(folder.native()))
        m_folders.emplace(folder.native(), openFolder(folder));
    m_staged.reserve(m_staged.size() + 1); // so that a file is recorded as soon as it exists
    Staged staged{path, folder / temporaryName(), target};
    OpenFile file(staged.m_written.native(), O_WRONLY | O_CREAT | O_EXCL, old ? 0600 : 0666);
    const fs::path& written = m_staged.emplace_back(std::move(staged)).m_written;
    try {
        writeContent(file);
        if (old)
            copyPermissions(*old, file);
        file.flush();
        file.close();
    } catch (...) {
        ::unlink(written.c_str());
        m_staged.pop_back();
        throw;
    }

    const auto first = std::ranges::find(
        m_staged, target.native(), [](const Staged& other) -> const std::string& { return other.m_target.native(); });
    if (&*first == &m_staged.back())
        return written;
    checked(::unlink(first->m_written.c_str()));
    first->m_written = std::move(m_staged.back().m_written);
    m_staged.pop_back();
    return first->m_written;
}

bool FileReplacement::replaces(const std::string& path) const
{
    const fs::path target = behindLinks(path);
    return std::ranges::any_of(m_staged,
                               [&](const Staged& staged) { return staged.m_target.native() == target.native(); });
}

std::vector<std::string> FileReplacement::paths() const
{
    std::vector<std::string> paths;
    for (const Staged& staged : m_staged)
        paths.push_back(staged.m_path);
    return paths;
}

void FileReplacement::commit()
{
    for (; m_placedCount < m_staged.size(); ++m_placedCount) {
        const Staged& staged = m_staged[m_placedCount];
        checked(::rename(staged.m_written.c_str(), staged.m_target.c_str()));
    }
}

void FileReplacement::flush()
{
    for (const auto& [name, folder] : m_folders) {
        try {
            if (folder)
                flushFolder(*folder);
        } catch (const std::system_error& error) {
            throw std::filesystem::filesystem_error("flush", name, error.code());
        }
    }
}

void replaceFile(const std::string& path, const ContentWriter& writeContent)
{
    const std::optional<Status> old = statusOf(path);
    const fs::path target = behindLinks(path);
    boost::system::error_code ignored;
    if (old && (!S_ISREG(old->st_mode) || (target.native() != path && !fs::equivalent(target, path, ignored)))) {
        OpenFile file(path, O_WRONLY | O_TRUNC);
        writeContent(file);
        return file.close();
    }

    FileReplacement replacement;
    replacement.stage(path, writeContent);
    replacement.commit();
    replacement.flush();
}

void copyFile(const std::string& from, const std::string& to, bool overwrite)
{
    Status status;
    checked(::stat(from.c_str(), &status));
    const std::optional<Status> old = statusOf(to);
    if (!S_ISREG(status.st_mode) || (old && !S_ISREG(old->st_mode)))
        throw std::system_error(EINVAL, std::generic_category());
    if (old && (!overwrite || (old->st_dev == status.st_dev && old->st_ino == status.st_ino)))
        throw std::system_error(EEXIST, std::generic_category());

    const OpenFile source(from, O_RDONLY);
    OpenFile target(to, O_WRONLY | O_CREAT | (overwrite ? O_TRUNC : O_EXCL), 0600);
    setMode(target, status.st_mode);
    std::vector<unsigned char> block(COPY_BLOCK_SIZE);
    for (std::uint64_t offset = 0;;) {
        const std::size_t count = source.readAt(offset, block);
        if (count == 0)
            break;
        target.write({block.data(), count});
        offset += count;
    }
    target.close();
}

} // namespace Quarn::DataIO
