/*
 * Holds a timecode as hours, minutes, seconds and frames with a rate and a drop-frame flag, and
 * converts it to and from a running frame count and a separated text form. Murel does the frame
 * arithmetic, in the frame-counter constructor and in toFrameCounter, while m_frames counts single
 * frames even where Murel counts pairs. The hour, minute, second and frame setters check a value
 * before storing it. The limit for frames is the current rate, so the rate has to be in place
 * before setFrames is called.
 */
#include <Korvel/Metadata/CPL/CompositionTimecode.h>

#include "TimecodeRate.h"

#include <Korvel/Metadata/Visitors/IMFObjectVisitor.h>
#include <Korvel/Throw.h>
#include <Murel/Exceptions.h>
#include <Murel/Utils/TimeCode.h>
#include <Quarn/Utilities/StringHelperExtension.h>

#include <tuple>

namespace Korvel::Metadata::CPL {

namespace {

/// At these rates Murel counts pairs of frames and a field phase, where this class counts frames.
bool countsFramePairs(unsigned char rate) { return rate > 30; }

} // namespace

CompositionTimecode::CompositionTimecode() = default;

CompositionTimecode::CompositionTimecode(bool timecodeDropFrame, unsigned char timecodeRate, long long frameCounter)
    : m_dropFrame(timecodeDropFrame), m_rate(timecodeRate)
{
    KORVEL_ENFORCE(InvalidValue, m_rate != 0, "m_rate != 0", ZERO_TIMECODE_RATE);
    try {
        const Murel::Utils::TimeCode timecode(m_rate, frameCounter, m_dropFrame);
        m_hours = timecode.hours();
        m_minutes = timecode.minutes();
        m_seconds = timecode.seconds();
        // Folds Murel's pair and field phase back into one frame number. At rate 60, pair 12 with
        // phase 1 becomes 12 * 2 + 1 = 25; at rate 30 or below the number is taken as it is.
        m_frames = countsFramePairs(m_rate) ? timecode.frames() * 2 + timecode.fieldPhase() : timecode.frames();
    } catch (const Murel::Exceptions::BaseException& error) {
        // Murel errors are rethrown as a Korvel exception, so callers need not catch Murel types.
        KORVEL_THROW(MurelException, error.message());
    }
}

CompositionTimecode::CompositionTimecode(bool timecodeDropFrame, unsigned char timecodeRate, unsigned char hours,
                                         unsigned char minutes, unsigned char seconds, unsigned char frames)
    : m_dropFrame(timecodeDropFrame), m_rate(timecodeRate)
{
    // The rate is checked first because setFrames below compares against it.
    KORVEL_ENFORCE(InvalidValue, m_rate != 0, "m_rate != 0", ZERO_TIMECODE_RATE);
    setHours(hours);
    setMinutes(minutes);
    setSeconds(seconds);
    setFrames(frames);
}

CompositionTimecode::CompositionTimecode(bool timecodeDropFrame, unsigned char timecodeRate,
                                         const wchar_t* startAddress)
    : m_dropFrame(timecodeDropFrame), m_rate(timecodeRate)
{
    setTimecodeStartAddress(startAddress);
}

void CompositionTimecode::accept(Visitors::IMFObjectConstVisitor& visitor) const { visitor.visit(*this); }
void CompositionTimecode::accept(Visitors::IMFObjectVisitor& visitor) { visitor.visit(*this); }

bool CompositionTimecode::timecodeDropFrame() const { return m_dropFrame; }
void CompositionTimecode::setTimecodeDropFrame(bool timecodeDropFrame) { m_dropFrame = timecodeDropFrame; }

unsigned char CompositionTimecode::timecodeRate() const { return m_rate; }
// Change the rate before the frames, since setFrames measures its argument against the rate held
// at that moment.
void CompositionTimecode::setTimecodeRate(unsigned char timecodeRate) { m_rate = checkedTimecodeRate(timecodeRate); }

unsigned char CompositionTimecode::hours() const { return m_hours; }

void CompositionTimecode::setHours(unsigned char hours)
{
    // The limit is what two digits can show, not the length of a day, so 24 to 99 are accepted.
    KORVEL_ENFORCE(InvalidValue, hours <= 99, "hours <= 99", L"CompositionTimecode hours value shall be at most 99.");
    m_hours = hours;
}

unsigned char CompositionTimecode::minutes() const { return m_minutes; }

void CompositionTimecode::setMinutes(unsigned char minutes)
{
    KORVEL_ENFORCE(InvalidValue, minutes <= 59, "minutes <= 59",
                   L"CompositionTimecode minutes value shall be less than 59.");
    m_minutes = minutes;
}

unsigned char CompositionTimecode::seconds() const { return m_seconds; }

void CompositionTimecode::setSeconds(unsigned char seconds)
{
    KORVEL_ENFORCE(InvalidValue, seconds <= 59, "seconds <= 59",
                   L"CompositionTimecode seconds value shall be less than 59.");
    m_seconds = seconds;
}

unsigned char CompositionTimecode::frames() const { return m_frames; }

void CompositionTimecode::setFrames(unsigned char frames)
{
    // Frames count from zero: at rate 24 the values 0 to 23 pass and 24 throws. A rate of zero
    // rejects every value.
    if (frames >= m_rate)
        KORVEL_THROW(InvalidValue, L"CompositionTimecode frames value '", frames,
                     L"' shall be less than specified TimecodeRate '", m_rate, L"'.");
    m_frames = frames;
}

Core::WCharString CompositionTimecode::timecodeStartAddress(wchar_t separator) const
{
    using Quarn::ZeroFilled;
    return Quarn::compose(ZeroFilled{m_hours, 2}, separator, ZeroFilled{m_minutes, 2}, separator,
                          ZeroFilled{m_seconds, 2}, separator, ZeroFilled{m_frames, 2})
        .c_str();
}

void CompositionTimecode::setTimecodeStartAddress(const wchar_t* startAddress)
{
    using Quarn::Utilities::StringHelper::twoDigits;
    // A null pointer becomes an empty view, so it fails the length check below instead of being
    // read.
    const std::wstring_view text = startAddress ? startAddress : L"";
    // Four digit pairs and three separators make 11 characters.
    KORVEL_ENFORCE(InvalidFormat, text.size() == 11, "startAddress != nullptr && ::wcslen (startAddress) == 11",
                   L"TimecodeStartAddress shall be in the format of hh:mm:ss:ff.");
    // The pairs start at 0, 3, 6 and 9, so "01:02:03:04" gives 1, 2, 3 and 4. All four are read
    // before the first field is assigned, so an exception while reading leaves the old time
    // intact.
    std::tie(m_hours, m_minutes, m_seconds, m_frames) =
        std::tuple{twoDigits(text, 0), twoDigits(text, 3), twoDigits(text, 6), twoDigits(text, 9)};
}

long long CompositionTimecode::toFrameCounter() const
{
    KORVEL_ENFORCE(InvalidState, m_rate != 0, "m_rate != 0", L"TimecodeRate has not been set.");
    const bool paired = countsFramePairs(m_rate);
    try {
        // Reverses the folding done in the frame-counter constructor: at rate 60, frame 25 is
        // passed as pair 12 with the phase set, and frame 24 as pair 12 with it clear.
        return Murel::Utils::TimeCode(m_rate, m_hours, m_minutes, m_seconds, paired ? m_frames / 2 : m_frames,
                                      m_dropFrame, paired && m_frames % 2 != 0)
            .toFrameCounter();
    } catch (const Murel::Exceptions::BaseException& error) {
        KORVEL_THROW(InvalidValue, error.message());
    }
}

bool CompositionTimecode::operator==(const CompositionTimecode& other) const
{
    // Compares the stored fields, not the moment they denote: one second at rate 24 differs from
    // one second at rate 25.
    return m_dropFrame == other.m_dropFrame && m_rate == other.m_rate && m_hours == other.m_hours &&
           m_minutes == other.m_minutes && m_seconds == other.m_seconds && m_frames == other.m_frames;
}

bool CompositionTimecode::operator!=(const CompositionTimecode& other) const { return !(*this == other); }

} // namespace Korvel::Metadata::CPL
