/*
 * Reads and writes the text form of DateTime for the wide-character StringHelper conversions. The
 * parser walks the text once from left to right: the fixed date and time fields first, then an
 * optional fraction and an optional zone, after which leftover characters are refused. It checks
 * the form but not the ranges, which DateTime validates itself.
 */
#include <Quarn/Utilities/StringHelperExtension.h>

#include <algorithm>
#include <cstdlib>

namespace Quarn::Utilities::StringHelper::impl {

namespace {

// The length of 'yyyy-mm-ddThh:mm:ss': fourteen digits and five separators.
constexpr std::size_t END_OF_SECONDS = 19;

// Keeps a view of the text and not a copy, so the text must outlive the parser.
class DateTimeParser {
public:
    explicit DateTimeParser(std::wstring_view text) : m_text(text) {}

    DateTime parse()
    {
        if (m_text.size() < END_OF_SECONDS)
            fail(L"Failed to parse DateTime from a");

        DateTime result;
        result.setYear(take<unsigned short>(4));
        result.setMonth(fieldAfter(L'-', L"Invalid separator after Year in a DateTime"));
        result.setDay(fieldAfter(L'-', L"Invalid separator after Month in a DateTime"));
        result.setHour(fieldAfter(L'T', L"Invalid Time separator in a DateTime"));
        result.setMinute(fieldAfter(L':', L"Invalid separator after Hour in a DateTime"));
        result.setSecond(fieldAfter(L':', L"Invalid separator after Minute in a DateTime"));
        if (skip(L'.'))
            result.setMilliSeconds(fraction());

        if (rest().starts_with(L'+') || rest().starts_with(L'-')) {
            result.setDisplayTimezone(true);
            // The three characters include the sign, so '-08' gives -8.
            result.setTimezoneHour(static_cast<std::int8_t>(take<int>(3)));
            result.setTimezoneMinute(fieldAfter(L':', L"Invalid separator after TimeZone hour in a DateTime"));
        } else if (skip(L'Z')) {
            result.setDisplayUTC(true);
        }

        if (!rest().empty())
            fail(compose(L"Invalid character detected at position '", m_position, L"' in the end of DateTime"));
        return result;
    }

private:
    // The position grows only by characters that were present, so it stays within the text and
    // substr cannot throw.
    std::wstring_view rest() const { return m_text.substr(m_position); }

    bool skip(wchar_t character)
    {
        const bool found = rest().starts_with(character);
        m_position += found;
        return found;
    }

    template <typename Number>
    Number take(std::size_t length)
    {
        // A field that the end of the text cuts short is filled with zero characters, which no number holds.
        std::wstring field(rest().substr(0, length));
        m_position += field.size();
        field.resize(length);
        return fromString<Number, wchar_t>(field);
    }

    std::uint8_t fieldAfter(wchar_t separator, const wchar_t* problem)
    {
        if (!skip(separator))
            fail(problem);
        // Two digits give at most 99, so the cast loses nothing.
        return static_cast<std::uint8_t>(take<unsigned>(2));
    }

    std::uint16_t fraction()
    {
        // The search gives npos when the digits run to the end of the text; std::min turns that
        // into the number of characters left.
        const std::size_t digits = std::min(rest().find_first_not_of(L"0123456789"), rest().size());
        if (digits < 1 || digits > 3)
            KORVEL_THROW(InvalidFormat, L"Incorrect fractional seconds representation of Time received in a DateTime '",
                         quotable(m_text), L"'.");
        constexpr int MILLISECONDS_PER_UNIT[] = {100, 10, 1};
        // The digit count picks the scale: '.5' is 5 * 100 = 500, '.25' is 25 * 10 = 250 and
        // '.007' is 7 * 1 = 7.
        return static_cast<std::uint16_t>(take<unsigned short>(digits) * MILLISECONDS_PER_UNIT[digits - 1]);
    }

    [[noreturn]] void fail(std::wstring_view problem) const
    {
        KORVEL_THROW(InvalidFormat, problem, L" string '", quotable(m_text),
                     L"'. Expected DateTime format 'yyyy-mm-ddThh:mm:ss(.s+)([+-]hh:mm)'.");
    }

    std::wstring_view m_text;
    std::size_t m_position = 0;
};

// Drops trailing zeros but keeps leading ones, which carry the scale: 500 becomes '.5', 250 '.25',
// 50 '.05' and 5 '.005'. Zero gives no fraction at all.
std::wstring fractionText(unsigned milliSeconds)
{
    if (milliSeconds == 0)
        return {};
    if (milliSeconds % 100 == 0)
        return compose(L'.', milliSeconds / 100);
    return compose(L'.', milliSeconds % 10 == 0 ? ZeroFilled{milliSeconds / 10, 2} : ZeroFilled{milliSeconds, 3});
}

// 'Z' needs the UTC flag and a zero offset together. With another offset that flag has no effect
// and displayTimezone alone decides whether the offset is written.
std::wstring zoneText(const DateTime& value)
{
    if (value.displayUTC() && value.timezoneHour() == 0 && value.timezoneMinute() == 0)
        return L"Z";
    if (!value.displayTimezone())
        return {};
    const auto hours = static_cast<unsigned>(std::abs(value.timezoneHour()));
    return compose(value.timezoneHour() < 0 ? L'-' : L'+', ZeroFilled{hours, 2}, L':',
                   ZeroFilled{value.timezoneMinute(), 2});
}

} // namespace

template <>
DateTime fromStringImpl<wchar_t, DateTime>::convert(const wchar_t* text, std::size_t length)
{
    return DateTimeParser(givenText(text, length)).parse();
}

// Writes the fields as they are. DateTime::to_string validates before it comes here, but a direct
// conversion does not.
template <>
std::wstring toStringImpl<wchar_t, DateTime>::convert(const DateTime& value)
{
    return compose(ZeroFilled{value.year(), 4}, L'-', ZeroFilled{value.month(), 2}, L'-', ZeroFilled{value.day(), 2},
                   L'T', ZeroFilled{value.hour(), 2}, L':', ZeroFilled{value.minute(), 2}, L':',
                   ZeroFilled{value.second(), 2}, fractionText(value.milliSeconds()), zoneText(value));
}

} // namespace Quarn::Utilities::StringHelper::impl
