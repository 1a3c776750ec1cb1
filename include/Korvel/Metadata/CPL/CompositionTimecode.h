#pragma once

#include <Korvel/Core/DataTypes.h>
#include <Korvel/Metadata/IMFObject.h>

namespace Korvel::Metadata::CPL {

/// The timecode of a composition's first frame: `TimecodeDropFrame`, `TimecodeRate` and `TimecodeStartAddress`.
///
/// A field out of range is InvalidValue.
class KORVEL_API CompositionTimecode : public IMFObject {
public:
    CompositionTimecode();

    /// The timecode at that frame count. Throws MurelException if there is none.
    CompositionTimecode(bool timecodeDropFrame, unsigned char timecodeRate, long long frameCounter);

    CompositionTimecode(bool timecodeDropFrame, unsigned char timecodeRate, unsigned char hours, unsigned char minutes,
                        unsigned char seconds, unsigned char frames);
    CompositionTimecode(bool timecodeDropFrame, unsigned char timecodeRate, const wchar_t* startAddress);

    void accept(Visitors::IMFObjectConstVisitor& visitor) const override;
    void accept(Visitors::IMFObjectVisitor& visitor) override;

    bool timecodeDropFrame() const;
    void setTimecodeDropFrame(bool timecodeDropFrame);

    /// Frames a second, from 1 to 60; 0 until it is set.
    unsigned char timecodeRate() const;
    void setTimecodeRate(unsigned char timecodeRate);

    unsigned char hours() const;
    void setHours(unsigned char hours);

    unsigned char minutes() const;
    void setMinutes(unsigned char minutes);

    unsigned char seconds() const;
    void setSeconds(unsigned char seconds);

    /// The frame within the second, below the rate.
    unsigned char frames() const;
    void setFrames(unsigned char frames);

    /// "hh:mm:ss:ff". The setter takes any separators, checks no range, and throws InvalidFormat.
    Core::WCharString timecodeStartAddress(wchar_t separator) const;
    void setTimecodeStartAddress(const wchar_t* startAddress);

    /// Throws InvalidState without a rate, and InvalidValue for a timecode that does not exist at the rate.
    long long toFrameCounter() const;

    bool operator==(const CompositionTimecode& other) const;
    bool operator!=(const CompositionTimecode& other) const;

private:
    bool m_dropFrame = false;
    unsigned char m_rate = 0;
    unsigned char m_hours = 0;
    unsigned char m_minutes = 0;
    unsigned char m_seconds = 0;
    unsigned char m_frames = 0;
};

} // namespace Korvel::Metadata::CPL
