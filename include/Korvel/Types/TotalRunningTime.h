#pragma once

#include <Korvel/Core/DataTypes.h>

#include <cstdint>

namespace Korvel::Types {

/// The duration of a composition, from 00:00:00 to 99:59:59. A field out of range is InvalidValue.
class KORVEL_API TotalRunningTime {
public:
    /// The whole seconds of the timecode at that frame count. Throws InvalidValue if there is no such timecode.
    static TotalRunningTime fromFrameCounter(std::uint8_t rate, bool dropFrame, std::uint64_t frameCount);

    TotalRunningTime(std::uint8_t hours, std::uint8_t minutes, std::uint8_t seconds);

    /// Takes "hh:mm:ss". Throws InvalidFormat.
    TotalRunningTime(const wchar_t* text);

    std::uint8_t hours() const;
    void setHours(std::uint8_t hours);

    std::uint8_t minutes() const;
    void setMinutes(std::uint8_t minutes);

    std::uint8_t seconds() const;
    void setSeconds(std::uint8_t seconds);

    Core::WCharString to_string() const;

    bool operator==(const TotalRunningTime& other) const;
    bool operator!=(const TotalRunningTime& other) const;

private:
    std::uint8_t m_hours;
    std::uint8_t m_minutes;
    std::uint8_t m_seconds;
};

} // namespace Korvel::Types
