/*
 * Keeps a duration in whole hours, minutes and seconds, up to 99:59:59, made from numbers, from
 * 'hh:mm:ss' text or from a frame count. The constructor and the setters enforce the ranges, so an
 * existing object can be written out without a further check. Both character types share one parse
 * template, whose result goes through the same constructor.
 */
#include <Korvel/Types/TotalRunningTime.h>

#include <Murel/Exceptions.h>
#include <Murel/Utils/TimeCode.h>
#include <Quarn/Utilities/StringHelperExtension.h>

namespace Korvel::Types {

using namespace Quarn::Utilities::StringHelper;

namespace {

constexpr const wchar_t* HOURS_RANGE = L"TotalRunningTime hours value shall be at most 99.";
constexpr const wchar_t* MINUTES_RANGE = L"TotalRunningTime minutes value shall be less than 59.";
constexpr const wchar_t* SECONDS_RANGE = L"TotalRunningTime seconds value shall be less than 59.";

// Hands the value back so that a setter checks before it assigns; after a throw the old value is
// still in place. The type is unsigned, so no lower bound is needed.
std::uint8_t atMost(std::uint8_t limit, std::uint8_t value, const wchar_t* message)
{
    if (value > limit)
        KORVEL_THROW(InvalidValue, message);
    return value;
}

template <typename CharT>
TotalRunningTime parse(std::basic_string_view<CharT> text)
{
    // The exact length also keeps the last pair of digits, at offsets 6 and 7, inside the text.
    if (text.size() != 8)
        KORVEL_THROW(InvalidFormat, L"Received TotalRunningTime string '", quotable(text),
                     L"' but expected the format 'hh:mm:ss'.");
    // The offsets step over positions 2 and 5: '01:02:03' gives 1, 2 and 3. The range checks
    // happen in the constructor called here, so 60 minutes is refused there.
    return {twoDigits(text, 0), twoDigits(text, 3), twoDigits(text, 6)};
}

} // namespace

// Frames beyond the last whole second are dropped, as the type has no field for them. A Murel
// exception reaches the caller as InvalidValue with the same message.
TotalRunningTime TotalRunningTime::fromFrameCounter(std::uint8_t rate, bool dropFrame, std::uint64_t frameCount)
{
    try {
        const Murel::Utils::TimeCode timecode(rate, static_cast<long long>(frameCount), dropFrame);
        return {timecode.hours(), timecode.minutes(), timecode.seconds()};
    } catch (const Murel::Exceptions::BaseException& error) {
        KORVEL_THROW(InvalidValue, error.message());
    }
}

TotalRunningTime::TotalRunningTime(std::uint8_t hours, std::uint8_t minutes, std::uint8_t seconds)
    : m_hours(hours), m_minutes(minutes), m_seconds(seconds)
{
    KORVEL_ENFORCE(InvalidValue, hours <= 99, "hours <= 99", HOURS_RANGE);
    KORVEL_ENFORCE(InvalidValue, minutes <= 59, "minutes <= 59", MINUTES_RANGE);
    KORVEL_ENFORCE(InvalidValue, seconds <= 59, "seconds <= 59", SECONDS_RANGE);
}

// The character type is named because it could not be deduced from a pointer, which has yet to be
// converted to a string view.
TotalRunningTime::TotalRunningTime(const wchar_t* text) : TotalRunningTime(parse<wchar_t>(requireText(text))) {}

std::uint8_t TotalRunningTime::hours() const { return m_hours; }
void TotalRunningTime::setHours(std::uint8_t hours) { m_hours = atMost(99, hours, HOURS_RANGE); }

std::uint8_t TotalRunningTime::minutes() const { return m_minutes; }
void TotalRunningTime::setMinutes(std::uint8_t minutes) { m_minutes = atMost(59, minutes, MINUTES_RANGE); }

std::uint8_t TotalRunningTime::seconds() const { return m_seconds; }
void TotalRunningTime::setSeconds(std::uint8_t seconds) { m_seconds = atMost(59, seconds, SECONDS_RANGE); }

Core::WCharString TotalRunningTime::to_string() const { return toString<wchar_t>(*this).c_str(); }

bool TotalRunningTime::operator==(const TotalRunningTime& other) const
{
    return m_hours == other.m_hours && m_minutes == other.m_minutes && m_seconds == other.m_seconds;
}

bool TotalRunningTime::operator!=(const TotalRunningTime& other) const { return !(*this == other); }

} // namespace Korvel::Types

namespace Quarn::Utilities::StringHelper::impl {

template <>
TotalRunningTime fromStringImpl<wchar_t, TotalRunningTime>::convert(const wchar_t* text, std::size_t length)
{
    return Korvel::Types::parse(givenText(text, length));
}

template <>
TotalRunningTime fromStringImpl<char16_t, TotalRunningTime>::convert(const char16_t* text, std::size_t length)
{
    return Korvel::Types::parse(givenText(text, length));
}

// Padding to two digits gives exactly the eight characters that parse demands, so the text can be
// read back.
template <>
std::wstring toStringImpl<wchar_t, TotalRunningTime>::convert(const TotalRunningTime& value)
{
    return compose(ZeroFilled{value.hours(), 2}, L':', ZeroFilled{value.minutes(), 2}, L':',
                   ZeroFilled{value.seconds(), 2});
}

} // namespace Quarn::Utilities::StringHelper::impl
