/*
 * Splits a system clock moment into calendar date and time of day, in UTC, the clock's own time
 * scale.
 */
#include <Murel/Types/Timestamp.h>

namespace Murel::Types {

Timestamp::Timestamp(std::chrono::system_clock::time_point moment)
{
    // Rounds down, not towards zero, so that moments before 1970 also get a time of day that is
    // not negative.
    const auto midnight = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss time(std::chrono::floor<std::chrono::milliseconds>(moment - midnight));
    m_year = static_cast<int>(date.year());
    m_month = static_cast<unsigned>(date.month());
    m_day = static_cast<unsigned>(date.day());
    m_hour = time.hours().count();
    m_minute = time.minutes().count();
    m_second = time.seconds().count();
    m_milliSecond = time.subseconds().count();
}

Timestamp Factories::TimeStamp::getCurrentDate() { return Timestamp(std::chrono::system_clock::now()); }

} // namespace Murel::Types
