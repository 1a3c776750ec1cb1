/*
 * Converts between frame counts and timecode labels, with or without dropped frames. Whichever way
 * it is built, a timecode holds whole minutes since zero and a frame number within the minute that
 * counts dropped labels too. The accessors split these two numbers, and toFrameCounter() turns
 * them back into a count.
 */
#include <Murel/Utils/TimeCode.h>

#include <Murel/Throw.h>

namespace Murel::Utils {

namespace {

constexpr int LAST_HOUR = 99;

void requireAtMost(const char* field, int value, int limit)
{
    if (value > limit)
        MUREL_THROW(InvalidValue, "The timecode's ", field, " value ", value, " is above ", limit, ".");
}

} // namespace

// Drops 2 labels per minute at rate 30 and 4 at rate 60. At other rates the flag has no effect.
TimeCode::TimeCode(std::uint8_t rate, bool dropFrame)
    : m_rate(rate), m_droppedPerMinute(dropFrame && (rate == 30 || rate == 60) ? rate / 15 : 0)
{
    if (rate == 0)
        MUREL_THROW(InvalidValue, "A timecode's rate cannot be 0.");
}

TimeCode::TimeCode(std::uint8_t rate, std::int64_t frameCount, bool dropFrame) : TimeCode(rate, dropFrame)
{
    // The first count past 99:59:59 and its last frame. The range check also makes the narrowing
    // to int below lossless.
    const int end = framesBefore((LAST_HOUR + 1) * 60);
    if (frameCount < 0 || frameCount >= end)
        MUREL_THROW(InvalidValue, "The frame count ", frameCount, " is outside the timecode's range of 0 to ", end - 1,
                    ".");

    // Of every ten minutes the first has all its labels, and the other nine lack their first few.
    const int count = static_cast<int>(frameCount);
    const int tens = count / framesBefore(10);
    const int rest = count % framesBefore(10);
    const int shortMinute = framesPerMinute() - m_droppedPerMinute;
    // With drop-frame at rate 30, count 1800 gives (1800 - 2) / 1798 = 1 minute and frame 1800 -
    // 1798 = 2, so the label after 00:00:59:29 is 00:01:00:02.
    const int units = rest < framesPerMinute() ? 0 : (rest - m_droppedPerMinute) / shortMinute;
    m_minute = 10 * tens + units;
    m_frame = rest - units * shortMinute;
}

TimeCode::TimeCode(std::uint8_t rate, std::uint8_t hours, std::uint8_t minutes, std::uint8_t seconds,
                   std::uint8_t frames, bool dropFrame, bool fieldPhase)
    : TimeCode(rate, dropFrame)
{
    // Above rate 30 two frames share a label, and the field phase picks the second: at rate 60,
    // label 29 with the phase set is frame 59.
    const int frameInSecond = frames * framesPerLabel() + fieldPhase;
    requireAtMost("hours", hours, LAST_HOUR);
    requireAtMost("minutes", minutes, 59);
    requireAtMost("seconds", seconds, 59);
    // The limit is 0 up to rate 30, where a set phase is refused.
    requireAtMost("field phase", fieldPhase, framesPerLabel() - 1);
    requireAtMost("frames", frameInSecond, m_rate - 1);

    m_minute = hours * 60 + minutes;
    m_frame = seconds * m_rate + frameInSecond;
    // At rate 30, 00:01:00:00 is refused, while 00:10:00:00 exists because every tenth minute
    // keeps all its labels.
    if (minutes % 10 != 0 && m_frame < m_droppedPerMinute)
        MUREL_THROW(InvalidValue, "Drop-frame timecode has no frame ", m_frame, " at the start of minute ", minutes,
                    ".");
}

std::uint8_t TimeCode::hours() const { return m_minute / 60; }
std::uint8_t TimeCode::minutes() const { return m_minute % 60; }
std::uint8_t TimeCode::seconds() const { return m_frame / m_rate; }
std::uint8_t TimeCode::frames() const { return m_frame % m_rate / framesPerLabel(); }
bool TimeCode::fieldPhase() const { return m_frame % m_rate % framesPerLabel() != 0; }

// For 00:01:00:02 at drop-frame rate 30 this is 1798 + 2 = 1800, the count the label was made
// from.
std::int64_t TimeCode::toFrameCounter() const { return framesBefore(m_minute) + m_frame; }

int TimeCode::framesPerLabel() const { return m_rate > 30 ? 2 : 1; }
int TimeCode::framesPerMinute() const { return 60 * m_rate; }

/// The count that the minute's frame 0 has, or would have if it were not dropped.
int TimeCode::framesBefore(int minute) const
{
    // The bracket counts the minutes from 1 up to this one that are not multiples of ten, each of
    // which drops labels. At rate 30, minute 10 begins at 18000 - 9 * 2 = 17982.
    return minute * framesPerMinute() - (minute - minute / 10) * m_droppedPerMinute;
}

} // namespace Murel::Utils
