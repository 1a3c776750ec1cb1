/*
 * Checks the value types UUID, UMID32, DateTime, Rational, TotalRunningTime and UserText through
 * their public interface: how text becomes a value, how a value prints, how values compare, and
 * how bad input fails. FAILURE_OF turns a failing expression into text that begins with the kind
 * of failure, so the tests pin both the kind and, often, the wording. Malformed text is mostly
 * InvalidFormat, while out-of-range numbers, indexes and sizes are InvalidValue. Changing a
 * message in one of these types can therefore break a test here. The tests share no mutable state
 * and can run in any order.
 */
#include <Korvel/Types/DateTime.h>
#include <Korvel/Types/Rational.h>
#include <Korvel/Types/TotalRunningTime.h>
#include <Korvel/Types/UMID32.h>
#include <Korvel/Types/UUID.h>
#include <Korvel/Types/UserText.h>
#include <Quarn/Utilities/StringHelper.h>

#include <support/Failure.h>

#include <gmock/gmock.h>

#include <climits>
#include <ctime>

namespace Korvel::Types {
namespace {

using Quarn::Utilities::StringHelper::fromString;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

/// A text, and how the failure that it causes begins.
using Refusal = std::pair<const wchar_t*, const char*>;

// Value must be constructible from a wide C string. Expected texts are matched as prefixes, so a
// case may give just the kind of failure or spell out the whole message.
template <typename Value>
void expectRefused(std::initializer_list<Refusal> refusals)
{
    for (const Refusal& refusal : refusals)
        EXPECT_THAT(FAILURE_OF(Value(refusal.first)), StartsWith(refusal.second)) << refusal.first;
    // Each type passed here also gets the null pointer case. The cast gives the null the type of a
    // wide text, so that overload resolution picks the text constructor.
    EXPECT_THAT(FAILURE_OF(Value(static_cast<const wchar_t*>(nullptr))), StartsWith("InvalidValue"));
}

constexpr const wchar_t* COUNTING_UUID = L"urn:uuid:00010203-0405-0607-0809-0a0b0c0d0e0f";

TEST(UUID, ReadsEverySpellingAndPrintsOne)
{
    const std::uint8_t bytes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const UUID counting(bytes, sizeof bytes);

    EXPECT_STREQ(counting.to_string().c_str(), COUNTING_UUID);
    // Prefix, hyphens, full stops and upper case digits don't change the value. The last spelling
    // has 33 digits: the lone 7 after the sixteenth byte is ignored, whereas two extra digits, a
    // whole further byte, are refused in the next test.
    for (const wchar_t* text : {COUNTING_UUID, L"00010203-0405-0607-0809-0A0B0C0D0E0F",
                                L"0001.0203040506070809.0a0b0c0d0e0f", L"000102030405060708090a0b0c0d0e0f7"})
        EXPECT_EQ(UUID(text), counting) << text;
    EXPECT_EQ(fromString<UUID>(std::u16string_view(u"urn:uuid:000102030405060708090a0b0c0d0e0f")), counting);
}

TEST(UUID, RefusesWhatIsNotSixteenBytes)
{
    // The prefix is recognised in lower case only. In upper case it is read as digits, so the
    // failure names 'U' instead of the format.
    expectRefused<UUID>({
        {L"", "InvalidFormat: Invalid UUID string '' format."},
        {L"urn:uuid:0001", "InvalidFormat: Invalid UUID string 'urn:uuid:0001' format."},
        {L"000102030405060708090a0b0c0d0e0f10", "InvalidFormat: Invalid UUID string"},
        {L"URN:UUID:000102030405060708090a0b0c0d0e0f", "InvalidFormat: Invalid hex character received: 'U'."},
    });
    EXPECT_EQ(FAILURE_OF(UUID(UUID().rawBuffer(), 15)),
              "InvalidValue: rawBufferSize == UUID_LENGTH: Invalid UUID buffer size.");
    EXPECT_EQ(FAILURE_OF(UUID()[16]), "InvalidValue: index < UUID_LENGTH: Invalid UUID byte index.");
}

TEST(UUID, ComparesUnsignedBytesFromTheFirst)
{
    // The first byte decides: 0x7F is below 0x80, although the last bytes are the other way round.
    // Compared as signed bytes, 0x80 would be negative and the order would flip.
    UUID low, high, mask;
    low[0] = 0x7F;
    low[15] = 0xFF;
    high[0] = 0x80;
    high[15] = 0x0F;
    mask[15] = 0x0F;

    EXPECT_TRUE(low < high);
    EXPECT_FALSE(high < low);
    // Just the bits set in the mask count. With 0x0F both last bytes give 0x0F and the differing
    // first bytes are masked out; with 0x1F they give 0x1F and 0x0F, so the match fails.
    EXPECT_TRUE(low.compareMasked(high, mask));
    mask[15] = 0x1F;
    EXPECT_FALSE(low.compareMasked(high, mask));
    EXPECT_EQ(UUID(), UUID::nullUUID());
    EXPECT_NE(UUID::createUnique(), UUID::createUnique());
}

TEST(UMID32, TakesThirtyTwoBytesBetweenFullStops)
{
    // Eight groups of eight digits make 32 bytes. The prefix is optional, as for UUID, but a
    // hyphen is refused here.
    const std::wstring digits = L"060a2b34.01010105.01010f20.13000000.00010203.04050607.08090a0b.0c0d0eff";
    const UMID32 umid((L"urn:smpte:umid:" + digits).c_str());

    EXPECT_EQ(umid[0], 0x06);
    EXPECT_EQ(umid[31], 0xFF);
    EXPECT_EQ(umid, UMID32(digits.c_str()));
    EXPECT_TRUE(UMID32::nullUMID32() < umid);
    EXPECT_EQ(FAILURE_OF(umid[32]), "InvalidValue: index < UMID32_LENGTH: Invalid UMID32 byte index.");
    EXPECT_EQ(FAILURE_OF(UMID32(umid.rawBuffer(), 16)),
              "InvalidValue: rawBufferSize == UMID32_LENGTH: Invalid UMID32 buffer size.");
    expectRefused<UMID32>({{L"060a2b34", "InvalidFormat: Invalid UMID32 string '060a2b34' format."},
                           {L"060a-2b34", "InvalidFormat: Invalid hex character received: '-'."}});
}

TEST(DateTime, PrintsWhatItParsed)
{
    // Each text must come back unchanged. Fractions print without trailing zeros but keep leading
    // ones, an offset of +00:00 isn't turned into Z, and 31 February passes because the day isn't
    // checked against the month.
    for (const std::wstring tail : {L"", L".5Z", L".05", L".007", L".12+01:00", L".999-05:30", L"+00:00"}) {
        const std::wstring text = L"0216-02-31T02:03:04" + tail;
        EXPECT_EQ(DateTime(text.c_str()).to_string().c_str(), text);
    }
    // The fraction is a decimal part of a second, so .050 is 50 milliseconds. A value with a Z
    // differs from the same clock time without a time zone.
    EXPECT_EQ(DateTime(L"2016-03-01T12:13:14.050"), DateTime(2016, 3, 1, 12, 13, 14, 50));
    EXPECT_NE(DateTime(L"2016-03-01T12:13:14Z"), DateTime(2016, 3, 1, 12, 13, 14, 0));
    EXPECT_STREQ(DateTime().to_string().c_str(), L"0001-01-01T00:00:00");
}

TEST(DateTime, WritesZOnlyForAnOffsetOfZero)
{
    // The UTC flag stays set throughout, but Z appears only while the offset is zero: with one
    // hour it prints +01:00. Turning the time zone display off drops the suffix altogether.
    DateTime value(L"2016-03-01T12:00:00+00:00");
    value.setDisplayUTC(true);
    EXPECT_STREQ(value.to_string().c_str(), L"2016-03-01T12:00:00Z");
    value.setTimezoneHour(1);
    EXPECT_STREQ(value.to_string().c_str(), L"2016-03-01T12:00:00+01:00");
    value.setDisplayTimezone(false);
    EXPECT_STREQ(value.to_string().c_str(), L"2016-03-01T12:00:00");
}

TEST(DateTime, SaysWhatIsWrongWithAText)
{
    // The shortest valid text has 19 characters, and the first case has 18. Positions in messages
    // count from zero: in the case ending in Zx, Z is at 19 and x at 20.
    expectRefused<DateTime>({
        {L"2016-03-01T12:00:0", "InvalidFormat: Failed to parse DateTime from a string '2016-03-01T12:00:0'. Expected "
                                "DateTime format 'yyyy-mm-ddThh:mm:ss(.s+)([+-]hh:mm)'."},
        {L"2016/03/01T12:00:00", "InvalidFormat: Invalid separator after Year in a DateTime string '"},
        {L"2016-03/01T12:00:00", "InvalidFormat: Invalid separator after Month"},
        {L"2016-03-01t12:00:00", "InvalidFormat: Invalid Time separator"},
        {L"2016-03-01T12.00:00", "InvalidFormat: Invalid separator after Hour"},
        {L"2016-03-01T12:00.00", "InvalidFormat: Invalid separator after Minute"},
        {L"2016-03-01T12:00:00.", "InvalidFormat: Incorrect fractional seconds"},
        {L"2016-03-01T12:00:00.1234", "InvalidFormat: Incorrect fractional seconds"},
        {L"2016-03-01T12:00:00+01", "InvalidFormat: Invalid separator after TimeZone hour"},
        {L"2016-03-01T12:00:00+01:0", "InvalidFormat"},
        {L"2016-03-01T12:00:00Zx", "InvalidFormat: Invalid character detected at position '20'"},
        {L"2016-13-01T12:00:00", "InvalidValue: Unexpected value of '13' for IMF::DateTime::m_month."},
        {L"2016-03-01T12:00:00-13:00", "InvalidValue: Unexpected value of '-13' for IMF::DateTime::m_timezoneHour."},
    });
}

TEST(DateTime, ChecksWhatWasSetOnlyWhenItIsPrinted)
{
    const DateTime original;
    DateTime copy = original;
    // The setter accepts 24 without complaint; the range check comes with to_string. The original
    // must keep its hour, so a copy may not share changes with it.
    copy.setHour(24);

    EXPECT_EQ(FAILURE_OF(copy.to_string()), "InvalidValue: Unexpected value of '24' for IMF::DateTime::m_hour.");
    EXPECT_EQ(original.hour(), 0);
}

TEST(DateTime, TheCurrentTimeIsUniversal)
{
    const std::time_t before = std::time(nullptr);
    const DateTime now = DateTime::currentDateTime();
    // std::tm counts years from 1900 and months from zero. timegm reads the fields as UTC, so a
    // local time would miss the window unless the zone's offset were zero. The upper bound allows
    // one second of slack.
    std::tm fields{};
    fields.tm_year = now.year() - 1900;
    fields.tm_mon = now.month() - 1;
    fields.tm_mday = now.day();
    fields.tm_hour = now.hour();
    fields.tm_min = now.minute();
    fields.tm_sec = now.second();

    EXPECT_GE(timegm(&fields), before);
    EXPECT_LE(timegm(&fields), std::time(nullptr) + 1);
}

TEST(ValueTypes, ParsersStopAtTheLengthTheyAreGiven)
{
    // A shortened view is still followed in memory by the rest of the text, so a parser that
    // looked for a terminator would read too far. Length 19 ends before the fraction and 21 ends
    // at .2, which is 200 milliseconds. The refused lengths cut the text after the point or inside
    // the offset.
    const std::wstring_view date = L"2016-03-01T12:00:00.25+01:30";
    EXPECT_EQ(fromString<DateTime>(date.substr(0, 19)), DateTime(2016, 3, 1, 12, 0, 0, 0));
    EXPECT_EQ(fromString<DateTime>(date.substr(0, 21)).milliSeconds(), 200);
    for (const std::size_t length : {20, 23, 24, 25, 26, 27})
        EXPECT_THAT(FAILURE_OF(fromString<DateTime>(date.substr(0, length))), StartsWith("InvalidFormat")) << length;

    EXPECT_EQ(fromString<Rational>(std::wstring_view(L"24 1001", 4)), Rational(24, 1));
    EXPECT_EQ(fromString<Rational>(std::u16string_view(u"24 1001", 4)), Rational(24, 1));
    EXPECT_THAT(FAILURE_OF(fromString<Rational>(std::wstring_view(L"24 1", 2))), StartsWith("InvalidFormat"));
}

TEST(Rational, StaysInLowestTerms)
{
    // The sign moves to the numerator, and zero becomes 0/1, but a zero denominator is kept as
    // given. The last two cases have results that fit in 64 bits although a step on the way, such
    // as doubling LLONG_MAX or negating LLONG_MIN, does not.
    const std::pair<Rational, const wchar_t*> cases[] = {
        {{-2, -4}, L"1 2"},
        {{2, -4}, L"-1 2"},
        {{0, 5}, L"0 1"},
        {{6, 0}, L"6 0"},
        {L"48/2", L"24 1"},
        {L"1 -2", L"-1 2"},
        {Rational(1, 2) + Rational(1, 3), L"5 6"},
        {Rational(1, 2) - Rational(1, 2), L"0 1"},
        {Rational(2, 3) * Rational(3, 4), L"1 2"},
        {Rational(1, 2) / Rational(-1, 4), L"-2 1"},
        {Rational(LLONG_MAX, 2) + Rational(LLONG_MAX, 2), L"9223372036854775807 1"},
        {Rational(LLONG_MIN, 1) - Rational(LLONG_MIN, 1), L"0 1"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_STREQ(value.to_string().c_str(), text);
}

TEST(Rational, Rounds)
{
    // Halves round away from zero: -7/2 gives -4, while ceil and trunc both give -3. LLONG_MAX/2
    // is half below 2^62, and adding to the numerator before dividing would overflow.
    const struct {
        Rational m_value;
        long long m_ceil, m_trunc, m_round;
    } cases[] = {{{7, 2}, 4, 3, 4},
                 {{-7, 2}, -3, -3, -4},
                 {{7, 3}, 3, 2, 2},
                 {{4, 1}, 4, 4, 4},
                 {{LLONG_MAX, 2}, 1LL << 62, (1LL << 62) - 1, 1LL << 62}};
    for (const auto& [value, ceil, trunc, round] : cases)
        EXPECT_EQ(std::tuple(value.ceil(), value.trunc(), value.round()), std::tuple(ceil, trunc, round));
}

TEST(Rational, OrdersExactlyWhereProductsExceed64Bits)
{
    // The list is strictly ascending, so comparing two values must agree with comparing their
    // indexes. The two fractions just below 1 have cross products that differ by 1, which neither
    // 64-bit integers nor doubles could tell apart.
    const std::vector<Rational> ascending = {
        {LLONG_MIN, 1}, {-1, 2}, {-1, 3}, {0, 1}, {LLONG_MAX - 2, LLONG_MAX - 1}, {LLONG_MAX - 1, LLONG_MAX},
        {LLONG_MAX, 1}};
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        for (std::size_t j = 0; j < ascending.size(); ++j) {
            EXPECT_EQ(ascending[i] < ascending[j], i < j);
            EXPECT_EQ(ascending[i] <= ascending[j], i <= j);
            EXPECT_EQ(ascending[i] > ascending[j], i > j);
            EXPECT_EQ(ascending[i] >= ascending[j], i >= j);
        }
    }
}

TEST(Rational, OverflowAndDivisionByZeroFailAndChangeNothing)
{
    // The list is evaluated from left to right on the same value, and the final check shows that
    // no failed assignment altered it. LLONG_MIN over -1 fails because its positive counterpart
    // doesn't fit. A zero denominator may be constructed, but rounding or arithmetic with it is
    // refused.
    Rational value(LLONG_MAX, 1);
    for (const std::string& failure :
         {FAILURE_OF(value += Rational(1, 1)), FAILURE_OF(value -= Rational(-1, 1)),
          FAILURE_OF(value *= Rational(2, 1)), FAILURE_OF(value /= Rational(1, 2)), FAILURE_OF(value /= Rational(0, 1)),
          FAILURE_OF(Rational(LLONG_MIN, -1)), FAILURE_OF(Rational(3, 0).round()),
          FAILURE_OF(Rational(1, 0) + Rational(1, 0)), FAILURE_OF(Rational(0, 1) * Rational(1, 0))})
        EXPECT_THAT(failure, StartsWith("InvalidValue"));
    EXPECT_EQ(value, Rational(LLONG_MAX, 1));
}

TEST(Rational, SaysWhatIsWrongWithAText)
{
    expectRefused<Rational>({
        {L"", "InvalidValue: str != nullptr && *str != 0: Cannot create Rational from an empty string."},
        {L"24", "InvalidFormat: Failed to parse rational from string '24."},
        {L"24/", "InvalidFormat"},
    });
    EXPECT_THAT(FAILURE_OF(Rational(L"/5")), AllOf(StartsWith("InvalidFormat"), HasSubstr("'/5'")));
    // After a complete fraction nothing may follow; the message quotes the text from the second
    // number on.
    EXPECT_THAT(FAILURE_OF(Rational(L"24 1 2")), AllOf(StartsWith("InvalidFormat"), HasSubstr("'1 2'")));
}

TEST(TotalRunningTime, KeepsItsFieldsInRange)
{
    // Starts at the largest value allowed, so the refused setters must leave all three fields as
    // they were.
    TotalRunningTime time(L"99:59:59");
    EXPECT_EQ(FAILURE_OF(time.setMinutes(60)), "InvalidValue: TotalRunningTime minutes value shall be less than 59.");
    EXPECT_THAT(FAILURE_OF(time.setHours(100)), StartsWith("InvalidValue"));
    EXPECT_EQ(time, TotalRunningTime(99, 59, 59));
    EXPECT_STREQ(TotalRunningTime(1, 2, 3).to_string().c_str(), L"01:02:03");

    EXPECT_THAT(FAILURE_OF(TotalRunningTime(100, 0, 0)), StartsWith("InvalidValue: hours <= 99: "));
    expectRefused<TotalRunningTime>({
        {L"1:30:00", "InvalidFormat: Received TotalRunningTime string '1:30:00' but expected the format 'hh:mm:ss'."},
        {L"0a:00:00", "InvalidFormat"},
        {L"00:60:00", "InvalidValue: minutes <= 59: TotalRunningTime minutes value shall be less than 59."},
        {L"00:00:60", "InvalidValue: seconds <= 59: TotalRunningTime seconds value shall be less than 59."},
    });
}

TEST(TotalRunningTime, CountsWholeSecondsOfTimecode)
{
    // 3723 seconds are 1:02:03, and the 23 frames left over are less than a second, so they are
    // dropped.
    EXPECT_EQ(TotalRunningTime::fromFrameCounter(24, false, 24 * 3723 + 23), TotalRunningTime(1, 2, 3));
    // Drop-frame counting at 30 skips two numbers in each minute except every tenth: 108000 - 54 *
    // 2 = 107892 frames make exactly one hour.
    EXPECT_EQ(TotalRunningTime::fromFrameCounter(30, true, 107892), TotalRunningTime(1, 0, 0));
    EXPECT_THAT(FAILURE_OF(TotalRunningTime::fromFrameCounter(0, false, 0)), StartsWith("InvalidValue"));
    // The count gives far more than 99 hours, so it must fail and not wrap round to a small value.
    EXPECT_THAT(FAILURE_OF(TotalRunningTime::fromFrameCounter(24, false, ULLONG_MAX)), StartsWith("InvalidValue"));
}

TEST(UserText, TheLanguageIsPartOfTheValue)
{
    UserText text(L"abc", L"en");
    // Having no language differs from having one, and the tags are compared with regard to case.
    EXPECT_NE(text, UserText(L"abc"));
    EXPECT_NE(text, UserText(L"abc", L"EN"));

    for (const std::string& failure : {FAILURE_OF(text.setText(nullptr)), FAILURE_OF(text.setLanguage(nullptr)),
                                       FAILURE_OF(UserText(L"abc", nullptr))})
        EXPECT_THAT(failure, StartsWith("InvalidValue"));
    EXPECT_EQ(text, UserText(L"abc", L"en"));

    // A null language is refused by the setter and the constructor, so clearLanguage is what
    // removes it; afterwards language() returns null and the value equals one made without a
    // language.
    text.clearLanguage();
    EXPECT_EQ(text.language(), nullptr);
    EXPECT_EQ(text, UserText(L"abc"));
}

} // namespace
} // namespace Korvel::Types
