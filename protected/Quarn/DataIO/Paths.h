#pragma once

#include <boost/filesystem/path.hpp>

#include <string>

namespace Quarn::DataIO {

// Boost's own conversions follow the locale, and fail on a letter like é in the one that a program starts in.

/// The path in UTF-8. Throws InvalidValue for a text that is not Unicode.
boost::filesystem::path toPath(const std::wstring& text);

/// Throws std::range_error for a path that is not UTF-8, which only one read from the disk can be.
std::wstring toWide(const boost::filesystem::path& path);

} // namespace Quarn::DataIO
