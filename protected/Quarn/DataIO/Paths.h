#pragma once

#include <boost/filesystem/path.hpp>

#include <string>
#include <system_error>

namespace Quarn::DataIO {

// Boost's own conversions follow the locale, and fail on a letter like é in the one that a program starts in.

/// The path in UTF-8. Throws InvalidValue for a text that is not Unicode.
boost::filesystem::path toPath(const std::wstring& text);

/// Throws std::range_error for a path that is not UTF-8, which only one read from the disk can be.
std::wstring toWide(const boost::filesystem::path& path);

/// Throws IOError for an error of the system that examined the path, unless it says that the path leads nowhere, as a
/// missing name does: any other error means that the system could not tell, which must not pass for an answer.
void requireExamined(const boost::filesystem::path& path, const std::error_code& error);

// The two below throw IOError when the system cannot examine a name, for a cause other than its absence.

/// Follows the path's last name for as long as it is a symbolic link. What it comes to need not exist.
boost::filesystem::path behindLinks(boost::filesystem::path path);

/// The absolute path with every symbolic link followed. Its file need not exist yet, but its folder must. Empty if
/// the path leads nowhere.
boost::filesystem::path realPath(const boost::filesystem::path& path);

} // namespace Quarn::DataIO
