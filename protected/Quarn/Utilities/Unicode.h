#pragma once

namespace Quarn {

inline constexpr wchar_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Whether UTF-8 and UTF-16 can encode the value: it is in Unicode's range and no surrogate.
constexpr bool isScalarValue(wchar_t character)
{
    const auto value = static_cast<char32_t>(character);
    return value < 0xD800 || (value > 0xDFFF && value <= 0x10FFFF);
}

} // namespace Quarn
