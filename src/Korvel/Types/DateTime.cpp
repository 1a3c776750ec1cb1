/*
 * Holds a calendar date, a time of day and a UTC offset behind a private Impl, and converts it to
 * and from text through the StringHelper conversions. The constructors that take values or text
 * check the field ranges at once, while the setters store what they are given. A value that a
 * setter put out of range therefore goes unnoticed until to_string validates the whole object and
 * throws. Copies are deep, so two objects share no state.
 */
#include <Korvel/Types/DateTime.h>

#include <Murel/Exceptions.h>
#include <Murel/Types/Timestamp.h>
#include <Quarn/Utilities/StringHelperExtension.h>

namespace Korvel::Types {

using namespace Quarn::Utilities::StringHelper;

namespace {

// Takes int so that the signed offset hour and the unsigned fields can share one check. Both
// bounds are inclusive.
void checkRange(const wchar_t* field, int value, int lowest, int highest)
{
    if (value < lowest || value > highest)
        KORVEL_THROW(InvalidValue, L"Unexpected value of '", value, L"' for IMF::DateTime::m_", field, L".");
}

} // namespace

struct DateTime::Impl {
    // Throws InvalidValue at the first field out of range. The fields are judged one by one, so
    // the day is held to 31 whatever the month.
    void validate() const
    {
        checkRange(L"year", m_year, 1, 9999);
        checkRange(L"month", m_month, 1, 12);
        checkRange(L"day", m_day, 1, 31);
        checkRange(L"hour", m_hour, 0, 23);
        checkRange(L"minute", m_minute, 0, 59);
        checkRange(L"second", m_second, 0, 59);
        checkRange(L"milliSeconds", m_milliSeconds, 0, 999);
        checkRange(L"timezoneHour", m_timezoneHour, -12, 12);
        checkRange(L"timezoneMinute", m_timezoneMinute, 0, 59);
    }

    // Compares the stored fields, display flags included, without any offset arithmetic:
    // 10:00+02:00 and 08:00Z are unequal although they name the same instant.
    bool operator==(const Impl&) const = default;

    std::uint16_t m_year = 1;
    std::uint8_t m_month = 1;
    std::uint8_t m_day = 1;
    std::uint8_t m_hour = 0;
    std::uint8_t m_minute = 0;
    std::uint8_t m_second = 0;
    std::uint16_t m_milliSeconds = 0;
    std::int8_t m_timezoneHour = 0;
    std::uint8_t m_timezoneMinute = 0;
    bool m_displayTimezone = false;
    bool m_displayUTC = false;
};

// The zone fields and display flags keep their defaults, so the result is written without a zone.
DateTime DateTime::currentDateTime()
{
    try {
        const auto now = Murel::Types::Factories::TimeStamp::getCurrentDate();
        return {static_cast<std::uint16_t>(now.year()),
                now.month(),
                now.day(),
                now.hour(),
                now.minute(),
                now.second(),
                now.milliSecond()};
    } catch (const Murel::Exceptions::BaseException& error) {
        // Translates the exception, so that callers need not handle a Murel type.
        KORVEL_THROW(MurelException, L"Murel exception thrown while performing DateTime::currentDateTime (): ",
                     error.message());
    }
}

DateTime::DateTime() : m_impl(std::make_unique<Impl>()) {}

// The zone fields are not parameters and keep the defaults given in Impl. If validate throws,
// m_impl is already a complete member and frees the Impl.
DateTime::DateTime(std::uint16_t year, std::uint8_t month, std::uint8_t day, std::uint8_t hour, std::uint8_t minute,
                   std::uint8_t second, std::uint16_t milliSeconds)
    : m_impl(new Impl{year, month, day, hour, minute, second, milliSeconds})
{
    m_impl->validate();
}

// The parser fills the fields through the unchecked setters, so month 13 in otherwise well-formed
// text is caught by validate here and not during parsing.
DateTime::DateTime(const wchar_t* text) : DateTime(fromString<DateTime, wchar_t>(requireText(text)))
{
    m_impl->validate();
}

DateTime::DateTime(const DateTime& other) : m_impl(std::make_unique<Impl>(*other.m_impl)) {}

// Copies into the Impl that this object already owns, so self-assignment changes nothing.
DateTime& DateTime::operator=(const DateTime& other)
{
    *m_impl = *other.m_impl;
    return *this;
}

DateTime::~DateTime() = default;

std::uint16_t DateTime::year() const { return m_impl->m_year; }
void DateTime::setYear(std::uint16_t year) { m_impl->m_year = year; }

std::uint8_t DateTime::month() const { return m_impl->m_month; }
void DateTime::setMonth(std::uint8_t month) { m_impl->m_month = month; }

std::uint8_t DateTime::day() const { return m_impl->m_day; }
void DateTime::setDay(std::uint8_t day) { m_impl->m_day = day; }

std::uint8_t DateTime::hour() const { return m_impl->m_hour; }
void DateTime::setHour(std::uint8_t hour) { m_impl->m_hour = hour; }

std::uint8_t DateTime::minute() const { return m_impl->m_minute; }
void DateTime::setMinute(std::uint8_t minute) { m_impl->m_minute = minute; }

std::uint8_t DateTime::second() const { return m_impl->m_second; }
void DateTime::setSecond(std::uint8_t second) { m_impl->m_second = second; }

std::uint16_t DateTime::milliSeconds() const { return m_impl->m_milliSeconds; }
void DateTime::setMilliSeconds(std::uint16_t milliSeconds) { m_impl->m_milliSeconds = milliSeconds; }

std::int8_t DateTime::timezoneHour() const { return m_impl->m_timezoneHour; }
void DateTime::setTimezoneHour(std::int8_t timezoneHour) { m_impl->m_timezoneHour = timezoneHour; }

std::uint8_t DateTime::timezoneMinute() const { return m_impl->m_timezoneMinute; }
void DateTime::setTimezoneMinute(std::uint8_t timezoneMinute) { m_impl->m_timezoneMinute = timezoneMinute; }

bool DateTime::displayTimezone() const { return m_impl->m_displayTimezone; }
void DateTime::setDisplayTimezone(bool displayTimezone) { m_impl->m_displayTimezone = displayTimezone; }

bool DateTime::displayUTC() const { return m_impl->m_displayUTC; }
void DateTime::setDisplayUTC(bool displayUTC) { m_impl->m_displayUTC = displayUTC; }

Core::WCharString DateTime::to_string() const
{
    m_impl->validate();
    return toString<wchar_t>(*this).c_str();
}

bool DateTime::operator==(const DateTime& other) const { return *m_impl == *other.m_impl; }
bool DateTime::operator!=(const DateTime& other) const { return !(*this == other); }

} // namespace Korvel::Types
