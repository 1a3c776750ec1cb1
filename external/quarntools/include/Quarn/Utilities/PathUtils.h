#pragma once

#include <Korvel/Export.h>

#include <string>

/// Questions about the text of a path. A null text is no URL and no UNC path.
namespace Quarn::Utilities::PathUtils {

/// Whether the text contains "://".
KORVEL_API bool isURL(const wchar_t* text);

/// Whether the text starts with two backslashes.
KORVEL_API bool isUNC(const wchar_t* text);

/// Whether the text starts with two backslashes, a question mark and a backslash.
KORVEL_API bool isUNCW(const wchar_t* text);

/// Turns backslashes into slashes, except in a URL.
KORVEL_API void makePreferred(std::wstring& path);

/// Changes nothing: only Windows needs a prefix for long paths.
KORVEL_API void makeUNCW(std::wstring& path, bool always);

} // namespace Quarn::Utilities::PathUtils
