/*
 * Checks the text helpers: conversion between wide and narrow strings, parsing and printing of
 * numbers and booleans, and base64 and hexadecimal coding. UTF-8 conversion throws on malformed
 * input, while conversion by the locale gives an empty string for what it cannot express. The
 * decoders and the number parser report the offending text or character in their message.
 */
#include <Quarn/Utilities/StringHelper.h>

#include <support/Failure.h>

#include <gmock/gmock.h>

#include <climits>
#include <clocale>
#include <locale>

namespace Quarn::Utilities::StringHelper {
namespace {

using namespace std::literals;
using testing::StartsWith;

std::string textOf(const DataIO::BufferHolder& bytes) { return {bytes.ptr(), bytes.ptr() + bytes.size()}; }
const std::uint8_t* bytesOf(std::string_view text) { return reinterpret_cast<const std::uint8_t*>(text.data()); }
std::string fromBase64(std::wstring_view text) { return textOf(decodeBinary64(text.data(), text.size())); }
std::string fromHex(std::wstring_view text) { return textOf(decodeHex(text.data(), text.size(), L"-.")); }

TEST(StringHelper, ConvertsUTF8OfEveryLength)
{
    // The characters take one, two, three and four bytes in UTF-8, and U+10FFFF is the last code
    // point there is.
    EXPECT_EQ(wcstringToUTF8(L"aé€🎬\U0010FFFF"), "aé€🎬\U0010FFFF");
    EXPECT_EQ(utf8ToWString("aé€🎬\U0010FFFF"), L"aé€🎬\U0010FFFF");
    EXPECT_EQ(utf8ToWString(nullptr), L"");
}

TEST(StringHelper, RefusesWhatIsNotUnicode)
{
    // In turn: a continuation byte alone, a sequence cut off, a wrong second byte, an overlong
    // slash, a surrogate, a value above U+10FFFF, and a byte that UTF-8 does not use.
    for (const char* text : {"\x80", "\xC3", "\xC3x", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"})
        EXPECT_THROW(utf8ToWString(text), std::range_error) << text;
    for (const wchar_t* text : {L"\x110000", L"\xD800"})
        EXPECT_THROW(wcstringToUTF8(text), std::range_error);
}

TEST(StringHelper, NarrowConversionsGiveNothingForWhatTheLocaleLacks)
{
    EXPECT_EQ(wstringToString(L"reel"s), "reel");
    EXPECT_EQ(wstringToString(L"🎬"s), "");
    // The length is an upper bound. Reading stops at the terminator before it.
    EXPECT_EQ(stringToWstring("reel", SIZE_MAX), L"reel");
    EXPECT_EQ(stringToWstring("reel", 2), L"re");
    EXPECT_EQ(stringToWstring(nullptr, 3), L"");
}

TEST(StringHelper, ALengthCountsCharacters)
{
    if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
        GTEST_SKIP() << "There is no UTF-8 locale";
    // The text is two characters in four bytes. A limit counted in bytes would return one
    // character for a length of 2.
    for (const std::size_t length : {2, 3, 4, 1000})
        EXPECT_EQ(stringToWstring("éé", length), L"éé") << length;
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_CTYPE, "C");
}

TEST(NumberText, ReadsExactlyOneNumber)
{
    EXPECT_EQ(fromString<unsigned>(L"+042"sv), 42u);
    // A view of "12" inside "123" has no terminator, so the parser must stop at the end of the
    // view.
    EXPECT_EQ(fromString<unsigned>(u"123"sv.substr(0, 2)), 12u);
    EXPECT_EQ(fromString<unsigned long long>(u"18446744073709551615"sv), ULLONG_MAX);
    EXPECT_EQ(fromString<long long>(L"-9223372036854775808"sv), LLONG_MIN);

    // 4294967296 is 2^32, one more than a 32-bit unsigned can hold. The 'j' in the message is the
    // name that typeid gives to unsigned int.
    for (const std::wstring_view text : {L"", L"+", L" 42", L"42 ", L"4 2", L"42x", L"-1", L"+-1", L"4294967296"})
        EXPECT_EQ(FAILURE_OF(fromString<unsigned>(text)),
                  "InvalidFormat: Failed to convert string '" + wcstringToUTF8(text.data()) + "' to type 'j'.");
}

TEST(NumberText, IgnoresTheGlobalLocale)
{
    // With groups of three, a stream using the global locale would write separators into 1234567
    // and accept them in "1,234". The locale object takes ownership of the facet.
    struct Grouping : std::numpunct<wchar_t> {
        std::string do_grouping() const override { return "\3"; }
    };
    const std::locale previous = std::locale::global(std::locale(std::locale(), new Grouping));
    EXPECT_EQ(toString<wchar_t>(1234567u), L"1234567");
    EXPECT_THAT(FAILURE_OF(fromString<unsigned>(L"1,234"sv)), StartsWith("InvalidFormat"));
    std::locale::global(previous);
}

TEST(NumberText, ReadsBooleansInsideWhiteSpace)
{
    for (const std::u16string_view text : {u"true", u"1", u" true ", u"\n\t1\r"})
        EXPECT_TRUE(fromString<bool>(text));
    // Whatever is not exactly "true" or "1" after trimming is false, and nothing throws.
    for (const std::u16string_view text : {u"false", u"0", u"True", u"tr", u"10", u"", u"  ", u"t rue"})
        EXPECT_FALSE(fromString<bool>(text));
}

TEST(Base64, MatchesThePublishedVectors)
{
    // The bytes FB FF FE split into the six-bit values 62, 63, 63 and 62, so the last row reaches
    // both non-alphanumeric characters of the alphabet.
    const std::pair<std::string_view, std::wstring_view> cases[] = {
        {"", L""}, {"f", L"Zg=="}, {"fo", L"Zm8="}, {"foobar", L"Zm9vYmFy"}, {"\xFB\xFF\xFE", L"+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(encodeBase64(bytesOf(bytes), bytes.size()), text);
        EXPECT_EQ(fromBase64(text), bytes);
    }
}

TEST(Base64, NamesWhatIsWrong)
{
    // 'Ł' is U+0141, whose low byte is that of 'A'. A decoder that narrowed the character before
    // its lookup would take it for valid.
    const std::pair<const wchar_t*, std::string> cases[] = {
        {L"Zm8", "Unexpected char array length of '3' while decoding binary64 text."},
        {L"Zg==Zg==", "equalSignCount == 0: Found terminating '=' character before the end of Binary64 char array."},
        {L"Zm!v", "Unexpected base64 character received: '!'."},
        {L"ZmŁv", "Unexpected base64 character received: 'Ł'."}};
    for (const auto& row : cases)
        EXPECT_EQ(FAILURE_OF(fromBase64(row.first)), "InvalidFormat: " + row.second);
}

TEST(Encodings, RefuseNullBytesUnlessThereAreNone)
{
    EXPECT_THAT(FAILURE_OF(encodeBase64(nullptr, 1)), StartsWith("InvalidValue"));
    EXPECT_THAT(FAILURE_OF(encodeHex(nullptr, 1)), StartsWith("InvalidValue"));
    EXPECT_EQ(encodeBase64(nullptr, 0) + encodeHex(nullptr, 0), L"");
}

TEST(Hex, TakesSeparatorsOnlyBetweenBytes)
{
    EXPECT_EQ(encodeHex(bytesOf("\x01\xAB"), 2, L':'), L"01:ab");
    // A separator of 0 means none.
    EXPECT_EQ(encodeHex<wchar_t>(bytesOf("\x01\xAB"), 2, 0), L"01ab");
    // Both separators and both letter cases are taken, and the single digit left at the end is
    // dropped. A separator inside a byte is refused.
    EXPECT_EQ(fromHex(L"01-aB.cde"), "\x01\xAB\xCD");
    EXPECT_EQ(FAILURE_OF(fromHex(L"0-1ab")), "InvalidFormat: Invalid hex character received: '-'.");
    EXPECT_EQ(FAILURE_OF(decodeHex(u"0G", 2)), "InvalidFormat: Invalid hex character received: '71'.");
}

} // namespace
} // namespace Quarn::Utilities::StringHelper
