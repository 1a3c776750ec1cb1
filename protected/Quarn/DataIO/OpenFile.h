#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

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

/// Makes what the writer writes the content of the file in one step, and flushes the file and its folder. A failure
/// changes nothing, unless it is the folder's flush that fails.
///
/// An existing file keeps its permissions, and a symbolic link is followed. A device, a pipe, and an open file that
/// has lost its name are written in place.
void replaceFile(const std::string& path, const ContentWriter& writeContent);

/// Copies a regular file and its permissions with every call checked. GCC 12's own copy can miss a full disk.
void copyFile(const std::string& from, const std::string& to, bool overwrite);

} // namespace Quarn::DataIO
