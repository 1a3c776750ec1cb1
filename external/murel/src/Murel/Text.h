#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

namespace Murel {

using Bytes = std::span<const std::uint8_t>;

/// The text forms of numbers and identifiers. All are ASCII, with hex digits in lower case.
namespace Text {

inline void appendPiece(std::string& text, std::string_view piece) { text += piece; }

void appendPiece(std::string& text, std::integral auto number)
{
    char digits[20];
    text.append(digits, std::to_chars(digits, std::end(digits), number).ptr);
}

/// Appends texts as they are and integers in decimal.
void append(std::string& text, const auto&... pieces) { (appendPiece(text, pieces), ...); }

std::string compose(const auto&... pieces)
{
    std::string text;
    append(text, pieces...);
    return text;
}

std::string hex(Bytes bytes);

/// Groups of 8-4-4-4-12 digits.
std::string plainUUID(Bytes bytes);
std::string uuidURN(Bytes bytes);

/// Groups of 8 digits joined by full stops.
std::string labelURN(Bytes bytes);
std::string umidURN(Bytes bytes);

} // namespace Text

} // namespace Murel
