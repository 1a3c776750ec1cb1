/*
 * Classifies path text by its beginning or by "://", and unifies its separators. The tests answer
 * false for a null pointer.
 */
#include <Quarn/Utilities/PathUtils.h>

#include <algorithm>
#include <cwchar>
#include <string_view>

namespace Quarn::Utilities::PathUtils {

namespace {

constexpr std::wstring_view UNC_PREFIX = LR"(\\)";
constexpr std::wstring_view UNCW_PREFIX = LR"(\\?\)";

} // namespace

bool isURL(const wchar_t* text) { return text && std::wcsstr(text, L"://"); }
bool isUNC(const wchar_t* text) { return text && std::wstring_view(text).starts_with(UNC_PREFIX); }
// Such a path passes isUNC() too, because its prefix starts with the shorter one.
bool isUNCW(const wchar_t* text) { return text && std::wstring_view(text).starts_with(UNCW_PREFIX); }

// Turns a\b into a/b; text that contains "://" stays unchanged.
void makePreferred(std::wstring& path)
{
    if (!isURL(path.c_str()))
        std::replace(path.begin(), path.end(), L'\\', L'/');
}

void makeUNCW(std::wstring&, bool) {}

} // namespace Quarn::Utilities::PathUtils
