#pragma once

#include <Quarn/DataIO/BufferHolder.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Quarn::Utilities::StringHelper {

// Narrow text is in the encoding of the C library's current locale. A null text, and a text that cannot be converted,
// give the empty text.

KORVEL_API std::string wstringToString(const std::wstring& text);

/// Converts up to the terminating zero, whatever the length.
KORVEL_API std::string wstringToString(const wchar_t* text, std::size_t length);

KORVEL_API std::wstring stringToWstring(const std::string& text);

/// Converts at most `length` characters. A length with all bits set stands for the text's own.
KORVEL_API std::wstring stringToWstring(const char* text, std::size_t length);

// UTF-8 does not depend on the locale. A null text gives the empty text; a malformed one throws std::range_error.

KORVEL_API std::string wcstringToUTF8(const wchar_t* text);
KORVEL_API std::wstring utf8ToWString(const char* text);

// The number of units before the terminating zero.

KORVEL_API std::size_t cstring_length(const char* text);
KORVEL_API std::size_t cstring_length(const wchar_t* text);
KORVEL_API std::size_t cstring_length(const unsigned short* text);
KORVEL_API std::size_t cstring_length(const char16_t* text);

// Base64 and hexadecimal, for wchar_t; decodeHex also for char16_t. The decoders throw InvalidFormat.

template <typename CharT = wchar_t>
KORVEL_API std::basic_string<CharT> encodeBase64(const std::uint8_t* bytes, std::size_t size);

template <typename CharT>
KORVEL_API DataIO::BufferHolder decodeBinary64(const CharT* text, std::size_t length);

/// Lower-case digits, with the separator between the bytes unless it is 0.
template <typename CharT = wchar_t>
KORVEL_API std::basic_string<CharT> encodeHex(const std::uint8_t* bytes, std::size_t size, CharT separator = 0);

/// Skips any of the separators where a pair of digits could begin, and ignores an odd last digit.
template <typename CharT>
KORVEL_API DataIO::BufferHolder decodeHex(const CharT* text, std::size_t length, const CharT* separators = nullptr);

namespace impl {

template <typename CharT>
KORVEL_API std::uint8_t base64_to_byte(CharT character);

template <typename CharT>
KORVEL_API int hex_to_char(CharT character);

/// Parses exactly `length` wide or UTF-16 characters as an integer, a bool or an IMF value type.
///
/// Nothing is trimmed, except around a bool, and no locale is consulted. Throws InvalidFormat.
template <typename CharT, typename T>
struct KORVEL_API fromStringImpl {
    static T convert(const CharT* text, std::size_t length);
};

/// Prints an integer, a bool or an IMF value type as wide text.
template <typename CharT, typename T>
struct KORVEL_API toStringImpl {
    static std::basic_string<CharT> convert(const T& value);
};

/// True for "true" and "1", false for all else: it never fails.
template <>
bool fromStringImpl<char16_t, bool>::convert(const char16_t* text, std::size_t length);
template <>
std::wstring toStringImpl<wchar_t, bool>::convert(const bool& value);

} // namespace impl

template <typename T, typename CharT>
T fromString(std::basic_string_view<CharT> text)
{
    return impl::fromStringImpl<CharT, T>::convert(text.data(), text.size());
}

template <typename CharT, typename T>
std::basic_string<CharT> toString(const T& value)
{
    return impl::toStringImpl<CharT, T>::convert(value);
}

template <>
KORVEL_API std::string toString<char, std::wstring>(const std::wstring& value);
template <>
KORVEL_API std::wstring toString<wchar_t, std::string>(const std::string& value);

} // namespace Quarn::Utilities::StringHelper

namespace Quarn::Utilities::System {

/// The C library's text for the current errno.
KORVEL_API std::wstring lastErrorMessage();

} // namespace Quarn::Utilities::System
