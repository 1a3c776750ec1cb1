/*
 * Converts between wide text and narrow text, and measures null-terminated text. wstringToString()
 * and stringToWstring() use the C library, so they depend on the current locale, and text they
 * cannot convert becomes empty. wcstringToUTF8() and utf8ToWString() do not depend on it and throw
 * std::range_error instead. A null pointer gives an empty string in both pairs.
 */
#include <Quarn/Utilities/StringHelper.h>

#include <Korvel/Throw.h>
#include <Quarn/Utilities/Unicode.h>

#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace Quarn::Utilities::StringHelper {

namespace {

// As a length this means "up to the terminator"; as a result of wcstombs() or mbstowcs() it means
// failure.
constexpr auto ALL_BITS = static_cast<std::size_t>(-1);

/// The smallest code point that UTF-8 writes with this many continuation bytes.
constexpr char32_t FIRST_CODE_POINT[] = {0, 0x80, 0x800, 0x10000};

template <typename Unit>
std::size_t countUnits(const Unit* text)
{
    const Unit* end = Korvel::requireText(text);
    while (*end)
        ++end;
    return static_cast<std::size_t>(end - text);
}

/// Reads the code point at `text` and steps past it.
wchar_t takeCodePoint(const char*& text)
{
    const auto lead = static_cast<unsigned char>(*text++);
    if (lead < 0x80)
        return lead;

    // The leading one bits give the length: 0xE2 is 11100010, so two more bytes follow, and the
    // mask 0x3F >> 2 = 0x0F keeps the payload 2. A stray continuation byte gives 0 and is refused.
    const int continuations = std::countl_one(lead) - 1;
    bool wellFormed = continuations >= 1 && continuations <= 3;
    char32_t value = lead & (0x3F >> continuations);
    for (int i = 0; wellFormed && i < continuations; ++i) {
        // The terminator is no continuation byte, so a sequence that is cut short ends the loop
        // before anything behind the text is read.
        wellFormed = (*text & 0xC0) == 0x80;
        value = value << 6 | (*text++ & 0x3F);
    }
    // The table is indexed only if the sequence is well formed, which keeps the index from 1 to 3.
    // The comparison refuses overlong forms: C0 80 would give 0, which is below 0x80.
    if (!wellFormed || value < FIRST_CODE_POINT[continuations] || !isScalarValue(static_cast<wchar_t>(value)))
        throw std::range_error("The text is not valid UTF-8.");
    return static_cast<wchar_t>(value);
}

} // namespace

std::string wstringToString(const std::wstring& text) { return wstringToString(text.c_str(), text.size()); }

std::string wstringToString(const wchar_t* text, std::size_t)
{
    // Without a target, wcstombs() only measures, and the size leaves out the terminator.
    const std::size_t size = text ? std::wcstombs(nullptr, text, 0) : ALL_BITS;
    if (size == ALL_BITS)
        return {};
    std::string result(size, '\0');
    std::wcstombs(result.data(), text, size);
    return result;
}

std::wstring stringToWstring(const std::string& text) { return stringToWstring(text.c_str(), text.size()); }

std::wstring stringToWstring(const char* text, std::size_t length)
{
    if (!text)
        return {};
    // A character takes at least one byte, so the number of bytes is enough room; resize() later
    // cuts off what multibyte characters left over.
    std::wstring result(length == ALL_BITS ? std::strlen(text) : strnlen(text, length), L'\0');
    const std::size_t converted = std::mbstowcs(result.data(), text, result.size());
    result.resize(converted == ALL_BITS ? 0 : converted);
    return result;
}

template <>
std::string toString<char, std::wstring>(const std::wstring& value)
{
    return wstringToString(value);
}

template <>
std::wstring toString<wchar_t, std::string>(const std::string& value)
{
    return stringToWstring(value);
}

std::string wcstringToUTF8(const wchar_t* text)
{
    std::string result;
    for (; text && *text; ++text) {
        if (!isScalarValue(*text))
            throw std::range_error("The text holds a value that is no Unicode character.");

        const auto value = static_cast<char32_t>(*text);
        int continuations = 3;
        // The loop ends at 0 at the latest, because no value is below the first entry. 0x20AC is
        // below 0x10000 but not below 0x800, so it gets 2.
        while (value < FIRST_CODE_POINT[continuations])
            --continuations;

        // The cast to char keeps the low byte: 0xFF80 >> 2 ends in 0xE0. For 0x20AC this is joined
        // with 0x20AC >> 12 = 2, and the bytes are E2 82 AC. ASCII must get no mark, or its top
        // bit would be set.
        const unsigned lengthMark = continuations ? 0xFF80 >> continuations : 0;
        result += static_cast<char>(lengthMark | value >> 6 * continuations);
        while (continuations-- > 0)
            result += static_cast<char>(0x80 | (value >> 6 * continuations & 0x3F));
    }
    return result;
}

std::wstring utf8ToWString(const char* text)
{
    std::wstring result;
    while (text && *text)
        result += takeCodePoint(text);
    return result;
}

std::size_t cstring_length(const char* text) { return countUnits(text); }
std::size_t cstring_length(const wchar_t* text) { return countUnits(text); }
std::size_t cstring_length(const unsigned short* text) { return countUnits(text); }
std::size_t cstring_length(const char16_t* text) { return countUnits(text); }

} // namespace Quarn::Utilities::StringHelper

namespace Quarn::Utilities::System {

// Call this before anything else can change errno.
std::wstring lastErrorMessage() { return StringHelper::stringToWstring(std::generic_category().message(errno)); }

} // namespace Quarn::Utilities::System
