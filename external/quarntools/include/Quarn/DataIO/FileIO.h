#pragma once

#include <Korvel/Export.h>

#include <boost/filesystem/file_status.hpp>

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

/// The file system. Paths are wide texts and reach the system as UTF-8, whatever the locale.
namespace Quarn::DataIO::FileIO {

enum FileOpenMode : std::uint32_t {
    ReadOnly,     ///< An existing file, for reading.
    CreateNew,    ///< A file that does not exist yet, for reading and writing.
    CreateAlways, ///< A new or emptied file, for reading and writing.
    ReadWrite,    ///< An existing file, for reading and writing.
};

/// A set of hints, of which only NoBuffering has an effect.
enum FileAccessFlags : std::uint32_t { NoBuffering = 1, SequentialScan = 2, ExclusiveRead = 4, ExclusiveWrite = 8 };

enum SeekOrigin : std::uint32_t { Begin, Current, End };

KORVEL_API FileAccessFlags operator~(FileAccessFlags flags);
KORVEL_API FileAccessFlags operator&(FileAccessFlags left, FileAccessFlags right);
KORVEL_API FileAccessFlags operator|(FileAccessFlags left, FileAccessFlags right);
KORVEL_API FileAccessFlags& operator&=(FileAccessFlags& left, FileAccessFlags right);
KORVEL_API FileAccessFlags& operator|=(FileAccessFlags& left, FileAccessFlags right);

/// Writes the names of the flags that are set, joined by "|".
KORVEL_API std::wostream& operator<<(std::wostream& stream, FileAccessFlags flags);

// One system call each, with failure reported as false or a negative number and its cause in errno. FileHandler is
// the convenient form.

struct fhandle;

KORVEL_API bool fopen(fhandle*& handle, const wchar_t* path, FileOpenMode mode, FileAccessFlags flags);

/// Frees the handle, whatever the result.
KORVEL_API bool fclose(fhandle& handle);
KORVEL_API bool fflush(fhandle& handle);
KORVEL_API std::int64_t ftell(fhandle& handle);
KORVEL_API std::int64_t fseek(fhandle& handle, std::int64_t offset, SeekOrigin origin);
KORVEL_API std::int64_t fwrite(fhandle& handle, const std::uint8_t* data, std::size_t size);
KORVEL_API std::int64_t fread(fhandle& handle, std::uint8_t* buffer, std::size_t size);

/// The block size of the volume that holds the path or its nearest existing ancestor; 0 if that cannot be told.
KORVEL_API std::size_t fioalignment(const wchar_t* path);

// Given an empty path, the functions below do nothing and return false or 0; only file_size fails.

// These throw IOError.

KORVEL_API bool is_empty(const std::wstring& path);
KORVEL_API std::uint64_t file_size(const std::wstring& path);
KORVEL_API bool create_directories(const std::wstring& path);
KORVEL_API std::uint64_t remove_all(const std::wstring& path);
KORVEL_API void rename(const std::wstring& from, const std::wstring& to);
KORVEL_API void copy_file(const std::wstring& from, const std::wstring& to, bool overwrite);

// These throw boost::filesystem::filesystem_error.

KORVEL_API bool exists(const std::wstring& path);
KORVEL_API bool is_directory(const std::wstring& path);
KORVEL_API bool is_regular_file(const std::wstring& path);
KORVEL_API bool create_directory(const std::wstring& path);
KORVEL_API bool remove(const std::wstring& path);
KORVEL_API void permissions(const std::wstring& path, boost::filesystem::perms permissions);

/// Copies a file, or a folder with its files but without its subfolders. Nothing is overwritten.
KORVEL_API void copy(const std::wstring& from, const std::wstring& to);

} // namespace Quarn::DataIO::FileIO
