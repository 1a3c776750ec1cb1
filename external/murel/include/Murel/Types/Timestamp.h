#pragma once

#include <Murel/Export.h>

#include <chrono>
#include <cstdint>

namespace Murel::Types {

/// A moment as a calendar date and a time of day in UTC. Months and days count from 1.
class MUREL_API Timestamp {
public:
    explicit Timestamp(std::chrono::system_clock::time_point moment);

    std::int16_t year() const { return m_year; }
    std::uint8_t month() const { return m_month; }
    std::uint8_t day() const { return m_day; }
    std::uint8_t hour() const { return m_hour; }
    std::uint8_t minute() const { return m_minute; }
    std::uint8_t second() const { return m_second; }
    std::uint16_t milliSecond() const { return m_milliSecond; }

private:
    std::int16_t m_year;
    std::uint8_t m_month;
    std::uint8_t m_day;
    std::uint8_t m_hour;
    std::uint8_t m_minute;
    std::uint8_t m_second;
    std::uint16_t m_milliSecond;
};

namespace Factories::TimeStamp {

MUREL_API Timestamp getCurrentDate();

} // namespace Factories::TimeStamp

} // namespace Murel::Types
