#pragma once

#include <boost/filesystem/path.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <sys/types.h>

namespace Quarn::DataIO {

/// A file descriptor. What fails throws std::system_error.
class OpenFile {
public:
    /// Takes the arguments of open().
    OpenFile(const std::string& path, int flags, mode_t mode = 0);
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    int descriptor() const { return m_descriptor; }

    /// Returns the number of bytes read, which is 0 at the end of the file.
    std::size_t readAt(std::uint64_t offset, std::span<unsigned char> bytes) const;
    void write(std::span<const unsigned char> bytes);
    void flush();

    /// Some file systems report a failed write only here.
    void close();

private:
    int m_descriptor;
};

using ContentWriter = std::function<void(OpenFile&)>;

/// Why a new file written beside the one behind the path cannot be renamed to it, or should not be, as the rename
/// would get past the file's protection: a file or folder that is immutable or append-only, where the file system
/// tells, a file that the process may not write, or that a folder with the sticky bit keeps for its owner, something
/// that is no regular file, and what the system cannot examine. Empty if nothing stands in the way that can be told
/// before the new file is written.
std::string whyNotReplaceable(const std::string& path);

/// New contents for files, each written in full and flushed beside its file before any file is replaced. Until the
/// commit the files are as they were; what is not put in place is removed with the replacement.
///
/// An existing file keeps its permissions, and a symbolic link is followed.
class FileReplacement {
public:
    FileReplacement() = default;
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement();

    /// Writes the new content of the file, and returns where it was written. Refuses a file that cannot be replaced
    /// with std::runtime_error, whose text gives the reason. A file that is staged again is put in place once, where it
    /// was staged first, with what was staged last.
    boost::filesystem::path stage(const std::string& path, const ContentWriter& writeContent);

    /// Whether a content has been staged for the file behind the path.
    bool replaces(const std::string& path) const;

    /// The paths as they were staged, in the order of staging.
    std::vector<std::string> paths() const;

    /// How many of them, from the first, are in place.
    std::size_t placedCount() const { return m_placedCount; }

    /// Puts every file in place, in the order of staging. A failure leaves the file that failed, and those after it,
    /// as they were.
    void commit();

    /// Flushes the folders of the files, without which a power cut may lose what was put in place. A failure is a
    /// std::filesystem::filesystem_error that names the folder.
    void flush();

private:
    struct Staged {
        std::string m_path;
        boost::filesystem::path m_written;
        boost::filesystem::path m_target;
    };

    // Boost ends the program if it runs out of memory while it compares paths, so it is their texts that are compared.
    std::vector<Staged> m_staged;
    std::size_t m_placedCount = 0;
    std::map<std::string, std::unique_ptr<OpenFile>> m_folders; // null for one that cannot be opened
};

/// Makes what the writer writes the content of the file in one step, and flushes the file and its folder. A failure
/// changes nothing, unless it is the folder's flush that fails.
///
/// As a replacement does, and a device, a pipe, and an open file that has lost its name are written in place.
void replaceFile(const std::string& path, const ContentWriter& writeContent);

/// Copies a regular file and its permissions with every call checked. GCC 12's own copy can miss a full disk.
void copyFile(const std::string& from, const std::string& to, bool overwrite);

} // namespace Quarn::DataIO
