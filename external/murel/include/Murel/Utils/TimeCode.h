#pragma once

#include <Murel/Export.h>

#include <cstdint>

namespace Murel::Utils {

/// A timecode of SMPTE ST 12-1, from 00:00:00:00 to the end of hour 99.
///
/// Above 30 frames a second, frames() counts pairs of frames and fieldPhase() tells the second of a pair from the
/// first. Only the rates 30 and 60 drop labels; at any other the drop-frame flag has no effect.
class MUREL_API TimeCode {
public:
    /// Throws InvalidValue for a rate of 0, a negative count and a count beyond hour 99.
    TimeCode(std::uint8_t rate, std::int64_t frameCount, bool dropFrame);

    /// Throws InvalidValue for a rate of 0, a field out of range and a label that drop-frame counting leaves out.
    TimeCode(std::uint8_t rate, std::uint8_t hours, std::uint8_t minutes, std::uint8_t seconds, std::uint8_t frames,
             bool dropFrame, bool fieldPhase);

    std::uint8_t hours() const;
    std::uint8_t minutes() const;
    std::uint8_t seconds() const;
    std::uint8_t frames() const;
    bool fieldPhase() const;

    std::int64_t toFrameCounter() const;

private:
    TimeCode(std::uint8_t rate, bool dropFrame);

    int framesPerLabel() const;
    int framesPerMinute() const;
    int framesBefore(int minute) const;

    int m_rate;
    int m_droppedPerMinute;

    /// Minutes since 00:00, and frames since that minute's start with the dropped ones counted in.
    int m_minute = 0;
    int m_frame = 0;
};

} // namespace Murel::Utils
