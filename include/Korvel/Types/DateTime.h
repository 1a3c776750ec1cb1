#pragma once

#include <Korvel/Core/DataTypes.h>

#include <cstdint>
#include <memory>

namespace Korvel::Types {

/// A date and time to the millisecond with an optional zone, as in a document's `IssueDate`.
///
/// The constructors and to_string() throw InvalidValue for a field out of range; the setters check nothing.
/// Equality compares the fields, so one instant written in two zones is unequal to itself.
class KORVEL_API DateTime {
public:
    /// The present time in UTC, without a zone.
    static DateTime currentDateTime();

    /// 0001-01-01T00:00:00.
    DateTime();
    DateTime(std::uint16_t year, std::uint8_t month, std::uint8_t day, std::uint8_t hour, std::uint8_t minute,
             std::uint8_t second, std::uint16_t milliSeconds);

    /// Takes "yyyy-mm-ddThh:mm:ss", then optionally one to three fraction digits, then optionally "Z" or an offset.
    /// Throws InvalidFormat.
    DateTime(const wchar_t* text);

    DateTime(const DateTime& other);
    DateTime& operator=(const DateTime& other);
    ~DateTime();

    std::uint16_t year() const;
    void setYear(std::uint16_t year);

    std::uint8_t month() const;
    void setMonth(std::uint8_t month);

    std::uint8_t day() const;
    void setDay(std::uint8_t day);

    std::uint8_t hour() const;
    void setHour(std::uint8_t hour);

    std::uint8_t minute() const;
    void setMinute(std::uint8_t minute);

    std::uint8_t second() const;
    void setSecond(std::uint8_t second);

    std::uint16_t milliSeconds() const;
    void setMilliSeconds(std::uint16_t milliSeconds);

    /// From -12 to 12; it carries the sign of the offset.
    std::int8_t timezoneHour() const;
    void setTimezoneHour(std::int8_t timezoneHour);

    std::uint8_t timezoneMinute() const;
    void setTimezoneMinute(std::uint8_t timezoneMinute);

    /// Whether the offset is written.
    bool displayTimezone() const;
    void setDisplayTimezone(bool displayTimezone);

    /// Whether an offset of zero is written as "Z".
    bool displayUTC() const;
    void setDisplayUTC(bool displayUTC);

    Core::WCharString to_string() const;

    bool operator==(const DateTime& other) const;
    bool operator!=(const DateTime& other) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Korvel::Types
