#pragma once

#include <locale>
#include <string>

namespace Korvel {

/// The text in the capitals of the global locale. Two names that differ only in letter case give the same result.
inline std::wstring upperCased(std::wstring text)
{
    std::use_facet<std::ctype<wchar_t>>(std::locale()).toupper(text.data(), text.data() + text.size());
    return text;
}

} // namespace Korvel
