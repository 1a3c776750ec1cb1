/*
 * Formats identifier bytes as hex, plain or grouped, and puts the URN prefixes before them.
 */
#include <Murel/Text.h>

namespace Murel::Text {

namespace {

// Takes four bytes at a time, so the number of bytes must be a multiple of four.
std::string dotted(std::string text, Bytes bytes)
{
    for (std::size_t start = 0; start < bytes.size(); start += 4)
        append(text, start == 0 ? "" : ".", hex(bytes.subspan(start, 4)));
    return text;
}

} // namespace

std::string hex(Bytes bytes)
{
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    text.reserve(2 * bytes.size());
    for (const std::uint8_t byte : bytes) {
        text += DIGITS[byte >> 4];
        text += DIGITS[byte & 0xf];
    }
    return text;
}

std::string plainUUID(Bytes bytes)
{
    std::string text = hex(bytes);
    // Inserting from the back keeps the earlier positions valid. The text must have at least 20
    // digits.
    for (const std::size_t position : {20, 16, 12, 8})
        text.insert(position, 1, '-');
    return text;
}

std::string uuidURN(Bytes bytes) { return "urn:uuid:" + plainUUID(bytes); }
std::string labelURN(Bytes bytes) { return dotted("urn:smpte:ul:", bytes); }
std::string umidURN(Bytes bytes) { return dotted("urn:smpte:umid:", bytes); }

} // namespace Murel::Text
