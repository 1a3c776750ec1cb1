/*
 * Encodes bytes as Base64 or hexadecimal text and decodes such text again. The encoders accept a
 * null buffer if its size is zero. The decoders allocate as many bytes as the text length could
 * yield, fill them from the front and crop the buffer to what was really decoded. The helpers that
 * translate single characters throw InvalidFormat for a character outside their alphabet.
 */
#include <Quarn/Utilities/StringHelperExtension.h>

#include <algorithm>

namespace Quarn::Utilities::StringHelper {

namespace {

constexpr std::wstring_view BASE64_ALPHABET = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::wstring_view HEX_DIGITS = L"0123456789abcdef";

void requireBytes(const std::uint8_t* bytes, std::size_t size)
{
    KORVEL_ENFORCE(InvalidValue, bytes || size == 0, "bytes != nullptr", L"Cannot encode a null buffer.");
}

} // namespace

template <typename CharT>
std::uint8_t impl::base64_to_byte(CharT character)
{
    // Padding counts as six zero bits here; decodeBinary64() works out how many bytes it stood
    // for.
    const std::size_t value = character == '=' ? 0 : BASE64_ALPHABET.find(character);
    if (value == std::wstring_view::npos)
        KORVEL_THROW(InvalidFormat, L"Unexpected base64 character received: '", character, L"'.");
    return static_cast<std::uint8_t>(value);
}

// Throws instead of returning a marker, so callers can rely on a result from 0 to 15.
template <typename CharT>
int impl::hex_to_char(CharT character)
{
    if (character >= '0' && character <= '9')
        return character - '0';
    if (character >= 'a' && character <= 'f')
        return character - 'a' + 10;
    if (character >= 'A' && character <= 'F')
        return character - 'A' + 10;
    // A UTF-16 unit may be half a character, so it is shown as its number.
    KORVEL_THROW(InvalidFormat, L"Invalid hex character received: '", character, L"'.");
}

template <typename CharT>
std::basic_string<CharT> encodeBase64(const std::uint8_t* bytes, std::size_t size)
{
    requireBytes(bytes, size);
    std::basic_string<CharT> text;
    // Each group of three bytes, even an incomplete one, takes four characters: 4 bytes give (4 +
    // 2) / 3 * 4 = 8.
    text.reserve((size + 2) / 3 * 4);
    for (std::size_t start = 0; start < size; start += 3) {
        const std::size_t count = std::min<std::size_t>(size - start, 3);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i)
            group = group << 8 | (i < count ? bytes[start + i] : 0);
        // A group of count bytes fills count + 1 characters, and the rest is padding. The single
        // byte 0x4D makes the group 0x4D0000, whose first indexes are 19 and 16, so the text is
        // "TQ==".
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= count ? BASE64_ALPHABET[group >> (18 - 6 * i) & 63] : L'=';
    }
    return text;
}

template <typename CharT>
DataIO::BufferHolder decodeBinary64(const CharT* text, std::size_t length)
{
    const auto given = givenText(text, length);
    // Line breaks and missing padding are not tolerated: the text must consist of whole groups of
    // four.
    if (length % 4 != 0)
        KORVEL_THROW(InvalidFormat, L"Unexpected char array length of '", length, L"' while decoding binary64 text.");

    DataIO::BufferHolder bytes(length / 4 * 3);
    std::size_t count = 0;
    std::size_t padding = 0;
    for (std::size_t start = 0; start < length; start += 4) {
        // Padding found in one group is noticed when another group follows it, so it can stand
        // only in the last one.
        KORVEL_ENFORCE(InvalidFormat, padding == 0, "equalSignCount == 0",
                       L"Found terminating '=' character before the end of Binary64 char array.");
        std::uint32_t group = 0;
        for (const CharT character : given.substr(start, 4))
            group = group << 6 | impl::base64_to_byte(character);
        for (const int shift : {16, 8, 0})
            bytes[count++] = static_cast<std::uint8_t>(group >> shift);
        // Every group writes three bytes, and the padding says how many of them to take off again:
        // "TQ==" writes 3, has a padding of 2 and leaves 1.
        padding = (given[start + 2] == '=') + (given[start + 3] == '=');
    }
    return bytes.cropBegin(count - padding);
}

template <typename CharT>
std::basic_string<CharT> encodeHex(const std::uint8_t* bytes, std::size_t size, CharT separator)
{
    requireBytes(bytes, size);
    std::basic_string<CharT> text;
    // With a separator this is one character more than needed, as none stands before the first
    // byte.
    text.reserve(size * (separator ? 3 : 2));
    for (std::size_t i = 0; i < size; ++i) {
        if (separator && i > 0)
            text += separator;
        // The high half comes first, so 0x3F gives "3f".
        text += HEX_DIGITS[bytes[i] >> 4];
        text += HEX_DIGITS[bytes[i] & 15];
    }
    return text;
}

template <typename CharT>
DataIO::BufferHolder decodeHex(const CharT* text, std::size_t length, const CharT* separators)
{
    const auto skipped = separators ? std::basic_string_view(separators) : std::basic_string_view<CharT>();
    DataIO::BufferHolder bytes(length / 2);
    std::size_t count = 0;
    // Ends at a null unit or when fewer than two units are left, so a single separator at the end
    // does no harm: "3f:" gives one byte.
    for (auto rest = givenText(text, length); rest.size() >= 2 && rest[0] && rest[1];) {
        // Separators are skipped only in front of a byte. With ":" as separator "3f:0a" gives two
        // bytes, but in "3:f" the colon is taken for the second digit and hex_to_char() throws.
        if (skipped.find(rest[0]) != skipped.npos) {
            rest.remove_prefix(1);
            continue;
        }
        const int high = impl::hex_to_char(rest[0]);
        bytes[count++] = static_cast<std::uint8_t>(high << 4 | impl::hex_to_char(rest[1]));
        rest.remove_prefix(2);
    }
    return bytes.cropBegin(count);
}

// The templates are defined in a source file, so code elsewhere can link only to the character
// types listed here. A new one needs its own line.
template std::uint8_t impl::base64_to_byte(wchar_t);
template int impl::hex_to_char(wchar_t);
template int impl::hex_to_char(char16_t);
template std::wstring encodeBase64(const std::uint8_t*, std::size_t);
template DataIO::BufferHolder decodeBinary64(const wchar_t*, std::size_t);
template std::wstring encodeHex(const std::uint8_t*, std::size_t, wchar_t);
template DataIO::BufferHolder decodeHex(const wchar_t*, std::size_t, const wchar_t*);
template DataIO::BufferHolder decodeHex(const char16_t*, std::size_t, const char16_t*);

} // namespace Quarn::Utilities::StringHelper
