#include <Quarn/DataIO/FileIO.h>

#include <Korvel/Throw.h>
#include <Quarn/DataIO/FileHandler.h>
#include <Quarn/DataIO/OpenFile.h>
#include <Quarn/DataIO/Paths.h>
#include <Quarn/Utilities/StringHelper.h>

#include <boost/filesystem/directory.hpp>
#include <boost/filesystem/exception.hpp>
#include <boost/filesystem/operations.hpp>

#include <filesystem>
#include <ostream>
#include <utility>

namespace Quarn::DataIO::FileIO {

namespace fs = boost::filesystem;

namespace {

/// Runs the operation, and turns its error into an IOError that begins with the lead text.
template <typename Operation>
auto orIOError(Operation operation, const std::wstring& lead, Korvel::SourceLocation where = {})
{
    try {
        return operation();
    } catch (const fs::filesystem_error& error) {
        Korvel::throwAt<Korvel::Exceptions::IOError>(
            where, lead, L" Error code: ", error.code().value(), L". Error message: ",
            Utilities::StringHelper::stringToWstring(error.code().message()), L".");
    }
}

/// Runs an operation that is not boost's, and reports its error as boost would.
///
/// Boost 1.74 cannot copy to another file system, empties a file that is copied onto itself, and gives the wrong cause
/// when is_empty fails.
template <typename Operation>
auto withBoostError(Operation operation, const char* name, const fs::path& first, const fs::path& second = {})
{
    try {
        return operation();
    } catch (const std::system_error& error) {
        throw fs::filesystem_error(name, first, second, {error.code().value(), boost::system::system_category()});
    }
}

void copyOne(const fs::path& from, const fs::path& to, bool overwrite)
{
    withBoostError([&] { copyFile(from.native(), to.native(), overwrite); }, "copy_file", from, to);
}

/// A target that is a folder takes the file under its own name.
void copyOneInto(const fs::path& from, const fs::path& to)
{
    copyOne(from, fs::is_directory(to) ? to / from.filename() : to, false);
}

} // namespace

FileAccessFlags operator~(FileAccessFlags flags) { return FileAccessFlags(~std::uint32_t(flags)); }

FileAccessFlags operator&(FileAccessFlags left, FileAccessFlags right)
{
    return FileAccessFlags(std::uint32_t(left) & std::uint32_t(right));
}

FileAccessFlags operator|(FileAccessFlags left, FileAccessFlags right)
{
    return FileAccessFlags(std::uint32_t(left) | std::uint32_t(right));
}

FileAccessFlags& operator&=(FileAccessFlags& left, FileAccessFlags right) { return left = left & right; }
FileAccessFlags& operator|=(FileAccessFlags& left, FileAccessFlags right) { return left = left | right; }

std::wostream& operator<<(std::wostream& stream, FileAccessFlags flags)
{
    constexpr std::pair<FileAccessFlags, const wchar_t*> NAMES[] = {{NoBuffering, L"NoBuffering"},
                                                                    {SequentialScan, L"SequentialScan"},
                                                                    {ExclusiveRead, L"ExclusiveRead"},
                                                                    {ExclusiveWrite, L"ExclusiveWrite"}};
    const wchar_t* separator = L"";
    for (const auto& [flag, name] : NAMES) {
        if (flags & flag)
            stream << std::exchange(separator, L"|") << name;
    }
    return stream;
}

bool is_empty(const std::wstring& path)
{
    const auto query = [&] { return std::filesystem::is_empty(toPath(path).native()); };
    return !path.empty() && orIOError([&] { return withBoostError(query, "is_empty", toPath(path)); },
                                      compose(L"Folder or file \"", path, L"\" is not accessible."));
}

std::uint64_t file_size(const std::wstring& path) { return FileHandler(path.c_str(), ReadOnly).size(); }

bool create_directories(const std::wstring& path)
{
    return !path.empty() && orIOError([&] { return fs::create_directories(toPath(path)); },
                                      compose(L"Couldn't create \"", path, L"\" directory."));
}

std::uint64_t remove_all(const std::wstring& path)
{
    if (path.empty())
        return 0;
    return orIOError([&] { return fs::remove_all(toPath(path)); }, compose(L"Couldn't remove \"", path, L"\"."));
}

void rename(const std::wstring& from, const std::wstring& to)
{
    if (from.empty() || to.empty())
        return;
    orIOError([&] { fs::rename(toPath(from), toPath(to)); },
              compose(L"Couldn't rename \"", from, L"\" to \"", to, L"\"."));
}

void copy_file(const std::wstring& from, const std::wstring& to, bool overwrite)
{
    if (from.empty() || to.empty())
        return;
    orIOError([&] { copyOne(toPath(from), toPath(to), overwrite); },
              compose(L"Couldn't copy file from \"", from, L"\" to  \"", to, L"\"."));
}

bool exists(const std::wstring& path) { return !path.empty() && fs::exists(toPath(path)); }
bool is_directory(const std::wstring& path) { return !path.empty() && fs::is_directory(toPath(path)); }
bool is_regular_file(const std::wstring& path) { return !path.empty() && fs::is_regular_file(toPath(path)); }
bool create_directory(const std::wstring& path) { return !path.empty() && fs::create_directory(toPath(path)); }
bool remove(const std::wstring& path) { return !path.empty() && fs::remove(toPath(path)); }

void copy(const std::wstring& from, const std::wstring& to)
{
    if (from.empty() || to.empty())
        return;
    if (!is_directory(from))
        return copyOneInto(toPath(from), toPath(to));

    fs::create_directory(toPath(to), toPath(from));
    for (const fs::directory_entry& entry : fs::directory_iterator(toPath(from))) {
        if (!fs::is_directory(entry.path()))
            copyOneInto(entry.path(), toPath(to) / entry.path().filename());
    }
}

void permissions(const std::wstring& path, fs::perms permissions)
{
    if (!path.empty())
        fs::permissions(toPath(path), permissions);
}

} // namespace Quarn::DataIO::FileIO
