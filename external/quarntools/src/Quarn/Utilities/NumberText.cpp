/*
 * Converts text to integers and booleans and back. For integers, convert() leaves the work to
 * parseInteger(), which answers an empty optional for anything but an optional sign and decimal
 * digits that fit the type; convert() turns that into InvalidFormat. The boolean reader has no
 * such failure: whatever is not a word for true reads as false.
 */
#include <Quarn/Utilities/StringHelperExtension.h>

#include <optional>
#include <typeinfo>

namespace Quarn::Utilities::StringHelper::impl {

namespace {

template <typename T, typename CharT>
std::optional<T> parseInteger(std::basic_string_view<CharT> text)
{
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    // This refuses a lone sign as well as empty text.
    if (text.empty())
        return std::nullopt;

    // Counting towards the sign reaches the lowest value too, and leaves an unsigned type no negative one.
    T value = 0;
    for (const CharT character : text) {
        if (character < '0' || character > '9')
            return std::nullopt;
        const int digit = static_cast<int>(character - '0');
        // The builtins check against the range of T itself, without promotion to int. For unsigned
        // short, "65536" reaches 6553 and then fails, since 65530 + 6 does not fit. For int,
        // "-2147483648" passes, since each digit is subtracted.
        if (__builtin_mul_overflow(value, 10, &value) ||
            __builtin_add_overflow(value, negative ? -digit : digit, &value))
            return std::nullopt;
    }
    return value;
}

} // namespace

template <typename CharT, typename T>
T fromStringImpl<CharT, T>::convert(const CharT* text, std::size_t length)
{
    const auto given = givenText(text, length);
    if (const auto value = parseInteger<T>(given))
        return *value;
    // With GCC and Clang the name is the mangled one, such as "i" for int.
    KORVEL_THROW(InvalidFormat, L"Failed to convert string '", quotable(given), L"' to type '",
                 utf8ToWString(typeid(T).name()), L"'.");
}

template <typename CharT, typename T>
std::basic_string<CharT> toStringImpl<CharT, T>::convert(const T& value)
{
    return compose(value);
}

template <>
bool fromStringImpl<char16_t, bool>::convert(const char16_t* text, std::size_t length)
{
    // The schemas allow white space around a boolean, and reading " true " as false would hide a Packing List.
    constexpr std::u16string_view WHITE_SPACE = u" \t\r\n";
    auto word = givenText(text, length);
    // For " true " the last other character is at 4, so five characters stay, and the next step
    // drops the leading space. In blank text npos + 1 wraps to 0 and the word becomes empty;
    // remove_prefix() must then be skipped, because it would be given npos.
    word = word.substr(0, word.find_last_not_of(WHITE_SPACE) + 1);
    if (!word.empty())
        word.remove_prefix(word.find_first_not_of(WHITE_SPACE));
    // The comparison is case-sensitive, so "True" is false.
    return word == u"true" || word == u"1";
}

template <>
std::wstring toStringImpl<wchar_t, bool>::convert(const bool& value)
{
    return value ? L"true" : L"false";
}

// Only the types listed here can be used from other source files; bool has its specialisations
// above.
template struct fromStringImpl<wchar_t, int>;
template struct fromStringImpl<wchar_t, long long>;
template struct fromStringImpl<wchar_t, unsigned short>;
template struct fromStringImpl<wchar_t, unsigned int>;
template struct fromStringImpl<wchar_t, unsigned long>;
template struct fromStringImpl<wchar_t, unsigned long long>;

template struct fromStringImpl<char16_t, int>;
template struct fromStringImpl<char16_t, long long>;
template struct fromStringImpl<char16_t, unsigned short>;
template struct fromStringImpl<char16_t, unsigned int>;
template struct fromStringImpl<char16_t, unsigned long>;
template struct fromStringImpl<char16_t, unsigned long long>;

template struct toStringImpl<wchar_t, int>;
template struct toStringImpl<wchar_t, long long>;
template struct toStringImpl<wchar_t, unsigned short>;
template struct toStringImpl<wchar_t, unsigned int>;
template struct toStringImpl<wchar_t, unsigned long>;
template struct toStringImpl<wchar_t, unsigned long long>;

} // namespace Quarn::Utilities::StringHelper::impl
