/*
 * Checks the value types of the library: the text and random generation of UUIDs, the split of a
 * moment into calendar fields, and time codes. The time code tests work in both directions. A
 * frame count is turned into hours, minutes, seconds, frames and field phase, and those fields are
 * turned back into a count. Known points fix the arithmetic, a full day of counts checks the round
 * trip, and the last test lists inputs that must throw.
 */
#include <Murel/Exceptions.h>
#include <Murel/Types/Timestamp.h>
#include <Murel/Types/UUID.h>
#include <Murel/Utils/TimeCode.h>

#include <gmock/gmock.h>

#include <set>
#include <tuple>

namespace {

using namespace Murel;
using Exceptions::InvalidValue;
using Utils::TimeCode;

// One tuple lets a single comparison cover the five fields, and a mismatch prints them together.
auto fieldsOf(const TimeCode& code)
{
    return std::tuple<int, int, int, int, bool>(code.hours(), code.minutes(), code.seconds(), code.frames(),
                                                code.fieldPhase());
}

TEST(MurelUUID, PrintsBothTextForms)
{
    const std::uint8_t bytes[] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                                  0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    EXPECT_EQ(Types::UUID(bytes).toString(Types::PLAIN_TEXT), L"00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(Types::UUID(bytes).toString(Types::URN_TEXT), L"urn:uuid:00112233-4455-6677-8899-aabbccddeeff");
}

TEST(MurelUUID, GeneratesDistinctVersion4Values)
{
    std::set<std::wstring> seen;
    for (int round = 0; round < 1000; ++round) {
        const Types::UUID id = Types::Factories::UID::generateUUID(Types::Factories::UID::RANDOM);
        // The high half of byte 6 holds the version, which is 4 for random UUIDs. The top two bits
        // of byte 8 hold the variant, binary 10.
        ASSERT_EQ(id.rawBuffer()[6] >> 4, 4);
        ASSERT_EQ(id.rawBuffer()[8] >> 6, 2);
        ASSERT_TRUE(seen.insert(id.toString(Types::PLAIN_TEXT)).second);
    }
}

TEST(MurelTimestamp, SplitsAMomentInUTC)
{
    // The digit separator splits whole seconds from microseconds. The 987654 microseconds must be
    // cut to 987 milliseconds, not rounded to 988.
    const Types::Timestamp stamp(std::chrono::system_clock::time_point(std::chrono::microseconds(1456790338'987654)));
    EXPECT_EQ(std::tuple(stamp.year(), stamp.month(), stamp.day()), std::tuple(2016, 2, 29));
    EXPECT_EQ(std::tuple(stamp.hour(), stamp.minute(), stamp.second(), stamp.milliSecond()),
              std::tuple(23, 58, 58, 987));
}

TEST(MurelTimeCode, MeetsKnownPoints)
{
    // Drop frame at rate 30 skips labels 0 and 1 in each minute except every tenth, so count 1800
    // reads 0:01:00 frame 2, and ten minutes hold 18000 - 9 * 2 = 17982 frames. At 24 the flag
    // changes nothing. At 50 and 60 a label covers two frames told apart by the phase: count 99 at
    // rate 50 is second 1, frame 49 of it, hence label 24 with the phase set.
    const struct {
        std::uint8_t m_rate;
        bool m_dropFrame;
        std::int64_t m_count;
        std::tuple<int, int, int, int, bool> m_fields;
    } points[] = {
        {24, false, 86'400, {1, 0, 0, 0, false}},
        {24, true, 1'440, {0, 1, 0, 0, false}},
        {25, false, 8'999'999, {99, 59, 59, 24, false}},
        {30, false, 1'800, {0, 1, 0, 0, false}},
        {30, true, 1'799, {0, 0, 59, 29, false}},
        {30, true, 1'800, {0, 1, 0, 2, false}},
        {30, true, 17'982, {0, 10, 0, 0, false}},
        {30, true, 107'892, {1, 0, 0, 0, false}},
        {50, false, 99, {0, 0, 1, 24, true}},
        {60, true, 3'600, {0, 1, 0, 2, false}},
        {60, true, 215'785, {1, 0, 0, 0, true}},
    };
    for (const auto& point : points)
        EXPECT_EQ(fieldsOf(TimeCode(point.m_rate, point.m_count, point.m_dropFrame)), point.m_fields) << point.m_count;
}

TEST(MurelTimeCode, ConvertsAWholeDayBothWays)
{
    // The upper bound is included, so the label with hour 24 is tested too.
    for (const auto& [rate, dropFrame, framesPerHour] : {std::tuple(24, false, 86'400),
                                                         {25, false, 90'000},
                                                         {30, true, 107'892},
                                                         {50, false, 180'000},
                                                         {60, true, 215'784}})
        for (std::int64_t count = 0; count <= 24 * framesPerHour; ++count) {
            const TimeCode code(rate, count, dropFrame);
            const TimeCode back(rate, code.hours(), code.minutes(), code.seconds(), code.frames(), dropFrame,
                                code.fieldPhase());
            // A plain condition keeps the millions of passes cheap, and FAIL leaves the test at
            // the first mismatch.
            if (back.toFrameCounter() != count || code.hours() != count / framesPerHour)
                FAIL() << "frame " << count << " at rate " << rate;
        }
}

TEST(MurelTimeCode, RefusesWhatHasNoLabel)
{
    EXPECT_THROW(TimeCode(0, 0, false), InvalidValue);
    EXPECT_THROW(TimeCode(25, -1, false), InvalidValue);
    // Hours stop at 99, so the first refused count is 100 * 90000 at rate 25, and 100 * 107892 at
    // rate 30 with drop frame.
    EXPECT_THROW(TimeCode(25, 9'000'000, false), InvalidValue);
    EXPECT_THROW(TimeCode(30, 10'789'200, true), InvalidValue);
    EXPECT_THROW(TimeCode(25, 100, 0, 0, 0, false, false), InvalidValue);
    EXPECT_THROW(TimeCode(25, 0, 60, 0, 0, false, false), InvalidValue);
    EXPECT_THROW(TimeCode(25, 0, 0, 60, 0, false, false), InvalidValue);
    EXPECT_THROW(TimeCode(25, 0, 0, 0, 25, false, false), InvalidValue);
    // A field phase needs a rate with two frames to a label, which 25 lacks. At rate 50 the frame
    // label therefore ends at 24 as well.
    EXPECT_THROW(TimeCode(25, 0, 0, 0, 0, false, true), InvalidValue);
    EXPECT_THROW(TimeCode(50, 0, 0, 0, 25, false, false), InvalidValue);
    // Labels 0 and 1 do not exist at the start of minute 1 in drop frame, whichever phase is
    // given.
    EXPECT_THROW(TimeCode(30, 0, 1, 0, 1, true, false), InvalidValue);
    EXPECT_THROW(TimeCode(60, 0, 1, 0, 1, true, true), InvalidValue);
}

} // namespace
