/*
 * Converts paths between wide text and UTF-8 and follows symbolic links. realPath() has
 * behindLinks() resolve the last component, then makes the result absolute and canonical. Both
 * pass error codes to requireExamined(), which throws for real failures but returns when a path
 * leads nowhere, so they must still test the code afterwards.
 */
#include <Quarn/DataIO/Paths.h>

#include <Korvel/Throw.h>
#include <Quarn/Utilities/StringHelper.h>
#include <Quarn/Utilities/Unicode.h>

#include <algorithm>
#include <filesystem>

namespace Quarn::DataIO {

namespace {

constexpr unsigned MAX_LINKS = 40; // as many as Linux follows

/// A name that is missing, or that no file could have, is no failure: the path leads nowhere.
bool leadsNowhere(const std::error_code& error)
{
    using enum std::errc;
    return error == no_such_file_or_directory || error == not_a_directory || error == too_many_symbolic_link_levels ||
           error == filename_too_long;
}

} // namespace

void requireExamined(const boost::filesystem::path& path, const std::error_code& error)
{
    if (error && !leadsNowhere(error))
        KORVEL_THROW(IOError, L"Couldn't examine '", toWide(path), L"': ",
                     Utilities::StringHelper::stringToWstring(error.message()), L".");
}

boost::filesystem::path toPath(const std::wstring& text)
{
    // The conversion below would throw std::range_error for such a value; checking first turns
    // that into InvalidValue.
    if (!std::all_of(text.begin(), text.end(), isScalarValue))
        KORVEL_THROW(InvalidValue, L"A path holds a value that is no Unicode character.");
    return Utilities::StringHelper::wcstringToUTF8(text.c_str());
}

std::wstring toWide(const boost::filesystem::path& path)
{
    return Utilities::StringHelper::utf8ToWString(path.c_str());
}

// Links in earlier components stay as they are. A missing target is returned as the path it would
// have, and after MAX_LINKS steps the path reached so far is returned.
boost::filesystem::path behindLinks(boost::filesystem::path path)
{
    for (unsigned links = 0; links < MAX_LINKS; ++links) {
        std::error_code error;
        const std::filesystem::path link = path.native();
        const std::filesystem::path target = std::filesystem::read_symlink(link, error);
        if (error == std::errc::invalid_argument) // no link
            break;
        requireExamined(path, error);
        if (error)
            break;
        // A relative target counts from the folder of its link: /a/b pointing to c gives /a/c. An
        // absolute target replaces the whole path, because operator/ then drops its left side.
        path = (link.parent_path() / target).native();
    }
    return path;
}

boost::filesystem::path realPath(const boost::filesystem::path& path)
{
    // Boost 1.74 does not come back from a circle of links.
    std::error_code error;
    const std::filesystem::path end = std::filesystem::absolute(behindLinks(path).native(), error);
    std::filesystem::path real = std::filesystem::canonical(end, error);
    // The last name need not exist: with /link pointing to /data, /link/new gives /data/new. If
    // the folder is missing too, the error stays set and the result is empty.
    if (error == std::errc::no_such_file_or_directory)
        real = std::filesystem::canonical(end.parent_path(), error) / end.filename();
    requireExamined(path, error);
    return error ? "" : real.native();
}

} // namespace Quarn::DataIO
