#include <Murel/Text.h>

namespace Murel::Text {

std::wstring widen(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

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
    for (const std::size_t position : {20, 16, 12, 8})
        text.insert(position, 1, '-');
    return text;
}

std::string uuidURN(Bytes bytes) { return "urn:uuid:" + plainUUID(bytes); }

} // namespace Murel::Text
