#pragma once

#include <Korvel/Throw.h>
#include <Korvel/Types/DateTime.h>
#include <Korvel/Types/Rational.h>
#include <Korvel/Types/TotalRunningTime.h>
#include <Korvel/Types/UMID32.h>
#include <Korvel/Types/UUID.h>
#include <Quarn/Utilities/StringHelper.h>

#include <string>
#include <string_view>

namespace Quarn::Utilities::StringHelper {

/// The characters that a parser was given. A null pointer is InvalidValue, unless there are none to read.
template <typename CharT>
std::basic_string_view<CharT> givenText(const CharT* text, std::size_t length, Korvel::SourceLocation where = {})
{
    return {length ? Korvel::requireText(text, where) : text, length};
}

/// A text as a message quotes it: unit by unit, up to its first zero.
template <typename CharT>
std::wstring quotable(std::basic_string_view<CharT> text)
{
    text = text.substr(0, text.find(CharT()));
    return {text.begin(), text.end()};
}

/// The field of a date, a time or a timecode that starts at the position.
template <typename CharT>
std::uint8_t twoDigits(std::basic_string_view<CharT> text, std::size_t position)
{
    return static_cast<std::uint8_t>(fromString<unsigned>(text.substr(position, 2)));
}

// The text forms of the IMF value types, each defined beside its type.
namespace impl {

using Korvel::Types::DateTime;
using Korvel::Types::Rational;
using Korvel::Types::TotalRunningTime;
using Korvel::Types::UMID32;
using Korvel::Types::UUID;

template <>
DateTime fromStringImpl<wchar_t, DateTime>::convert(const wchar_t*, std::size_t);
template <>
std::wstring toStringImpl<wchar_t, DateTime>::convert(const DateTime&);

template <>
Rational fromStringImpl<wchar_t, Rational>::convert(const wchar_t*, std::size_t);
template <>
Rational fromStringImpl<char16_t, Rational>::convert(const char16_t*, std::size_t);
template <>
std::wstring toStringImpl<wchar_t, Rational>::convert(const Rational&);

template <>
TotalRunningTime fromStringImpl<wchar_t, TotalRunningTime>::convert(const wchar_t*, std::size_t);
template <>
TotalRunningTime fromStringImpl<char16_t, TotalRunningTime>::convert(const char16_t*, std::size_t);
template <>
std::wstring toStringImpl<wchar_t, TotalRunningTime>::convert(const TotalRunningTime&);

template <>
UMID32 fromStringImpl<wchar_t, UMID32>::convert(const wchar_t*, std::size_t);

template <>
UUID fromStringImpl<wchar_t, UUID>::convert(const wchar_t*, std::size_t);
template <>
UUID fromStringImpl<char16_t, UUID>::convert(const char16_t*, std::size_t);
template <>
std::wstring toStringImpl<wchar_t, UUID>::convert(const UUID&);

} // namespace impl

} // namespace Quarn::Utilities::StringHelper
