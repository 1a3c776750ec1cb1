/*
 * Reads one value of a given type and returns its text as XML content. readValueText() chooses the
 * reading by the type's form, and strings pass through a decoder for their encoding and then
 * through stringText(), which escapes what XML cannot carry. Each reading moves the caller's
 * reader past what it used, so that the members of a record can be read in turn.
 */
#include <Murel/XML/ValueText.h>

#include <Murel/Throw.h>

#include <algorithm>
#include <array>
#include <bit>

namespace Murel::XML {

using DataIO::ByteReader;
using MetaMetadata::Form;

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xfffd;

/// The smallest code point that UTF-8 writes with this many continuation bytes.
constexpr char32_t FIRST_CODE_POINT[] = {0, 0x80, 0x800, 0x10000};

bool isSurrogate(char32_t value) { return value >= 0xd800 && value <= 0xdfff; }

// Each decoder gives 0 at the end of the value, and the replacement character for what it cannot decode.

char32_t nextASCII(ByteReader& in)
{
    const char32_t value = in.atEnd() ? 0 : in.integer<std::uint8_t>();
    return value < 0x80 ? value : REPLACEMENT_CHARACTER;
}

char32_t nextUTF8(ByteReader& in)
{
    const std::uint8_t lead = in.atEnd() ? 0 : in.integer<std::uint8_t>();
    if (lead < 0x80)
        return lead;
    // The lead byte's leading ones give the length of the sequence: 0xe2 has three, so two bytes
    // follow. A stray continuation byte gives 0 and 0xff gives 7, and both are refused.
    const int continuations = std::countl_one(lead) - 1;
    if (continuations < 1 || continuations > 3)
        return REPLACEMENT_CHARACTER;

    // Keeps the payload bits of the lead. For 0xe2 0x82 0xac the value goes from 2 to 0x82 to
    // 0x20ac.
    char32_t value = lead & (0x3f >> continuations);
    for (int count = 0; count < continuations; ++count) {
        // Looks ahead on a copy, so that a byte that does not continue the sequence is left for
        // the next call.
        if (in.atEnd() || (ByteReader(in).integer<std::uint8_t>() & 0xc0) != 0x80)
            return REPLACEMENT_CHARACTER;
        value = value << 6 | (in.integer<std::uint8_t>() & 0x3f);
    }
    // Refuses values written with more bytes than needed. Without that, 0xc0 0x80 would decode to
    // 0 and pass for the end of the string.
    return value < FIRST_CODE_POINT[continuations] || value > 0x10ffff || isSurrogate(value) ? REPLACEMENT_CHARACTER
                                                                                             : value;
}

char32_t nextUTF16(ByteReader& in)
{
    // A single byte left over at the end is ignored.
    const char32_t first = in.remaining() < 2 ? 0 : in.integer<std::uint16_t>();
    if (!isSurrogate(first))
        return first;
    // A second half without a first, or a first without a second, is replaced. The unit after it
    // stays unread.
    if (first >= 0xdc00 || in.remaining() < 2 || (ByteReader(in).integer<std::uint16_t>() & 0xfc00) != 0xdc00)
        return REPLACEMENT_CHARACTER;
    // Each half carries ten bits: 0xd83d 0xde00 gives 0x10000 + 0xf400 + 0x200 = 0x1f600.
    return 0x10000 + ((first & 0x3ff) << 10) + (in.integer<std::uint16_t>() & 0x3ff);
}

void appendUTF8(std::string& text, char32_t value)
{
    int continuations = 3;
    // Ends at 0 at the latest, since the table's first entry is 0.
    while (value < FIRST_CODE_POINT[continuations])
        --continuations;
    // The shifted constant leaves the length marker in the low byte: for two continuation bytes it
    // is 0xe0, so 0x20ac starts with 0xe2.
    text += static_cast<char>((continuations ? 0xff80 >> continuations : 0) | value >> 6 * continuations);
    while (continuations-- > 0)
        text += static_cast<char>(0x80 | (value >> 6 * continuations & 0x3f));
}

// The dollar sign begins an escape and so must be escaped itself. A carriage return is included
// because an XML parser would turn it into a line feed.
bool needsEscape(char32_t value)
{
    return value == '$' || (value < ' ' && value != '\t' && value != '\n') || value == 0xfffe || value == 0xffff;
}

ValueText stringText(ByteReader& in, char32_t (*next)(ByteReader&))
{
    ValueText text;
    // Stops at the end of the value or at a null character, and leaves whatever follows that
    // unread.
    while (const char32_t value = next(in)) {
        if (needsEscape(value)) {
            char digits[8];
            // Eight digits hold any 32-bit value in hex. A dollar sign comes out as $#x24;.
            const char* end = std::to_chars(digits, std::end(digits), std::uint32_t{value}, 16).ptr;
            Text::append(text.m_markup, "$#x", std::string_view(digits, end), ";");
            text.m_isEscaped = true;
        } else if (value == '&' || value == '<' || value == '>') {
            text.m_markup += value == '&' ? "&amp;" : value == '<' ? "&lt;" : "&gt;";
        } else {
            appendUTF8(text.m_markup, value);
        }
    }
    return text;
}

std::string zeroFilled(unsigned value, std::size_t width)
{
    const std::string digits = Text::compose(value);
    // A number wider than the field is kept whole, and min() keeps the subtraction from wrapping
    // around.
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

std::string dateText(ByteReader& in)
{
    const auto year = in.integer<std::uint16_t>();
    const Bytes fields = in.bytes(2);
    return Text::compose(zeroFilled(year, 4), "-", zeroFilled(fields[0], 2), "-", zeroFilled(fields[1], 2));
}

std::string timeText(ByteReader& in)
{
    constexpr unsigned MILLISECONDS_PER_UNIT = 4;
    const Bytes fields = in.bytes(4);
    // The last byte counts units of four milliseconds, so 125 gives .500. Zero leaves the fraction
    // out.
    const std::string fraction = fields[3] ? Text::compose(".", zeroFilled(fields[3] * MILLISECONDS_PER_UNIT, 3)) : "";
    return Text::compose(zeroFilled(fields[0], 2), ":", zeroFilled(fields[1], 2), ":", zeroFilled(fields[2], 2),
                         fraction, "Z");
}

/// A label, or a UUID whose halves are swapped so that its first bit tells it from one.
std::string auidText(Bytes bytes)
{
    // A standard UUID has the top bit of its ninth byte set, and swapping the halves brings that
    // byte to the front.
    if (bytes[0] < 0x80)
        return Text::labelURN(bytes);
    std::array<std::uint8_t, 16> uuid{};
    // Brings the last eight bytes to the front, which restores the UUID's usual order.
    std::rotate_copy(bytes.begin(), bytes.begin() + 8, bytes.end(), uuid.begin());
    return Text::uuidURN(uuid);
}

} // namespace

ValueText readValueText(ByteReader& in, const MetaMetadata::TypeDefinition& type)
{
    switch (type.m_form) {
    case Form::UNSIGNED:
        return {Text::compose(in.unsignedInteger(type.m_size))};
    case Form::SIGNED:
        return {Text::compose(in.signedInteger(type.m_size))};
    case Form::BOOLEAN:
        return {in.integer<std::uint8_t>() ? "True" : "False"};
    case Form::ENUMERATION: {
        const auto value = type.m_values.find(in.unsignedInteger(type.m_size));
        return {value == type.m_values.end() ? "UNDEFINED" : value->second};
    }
    case Form::RATIONAL: {
        // Read in a statement of its own, because the order in which a call's arguments are
        // evaluated is not fixed.
        const auto numerator = in.integer<std::int32_t>();
        return {Text::compose(numerator, "/", in.integer<std::int32_t>())};
    }
    case Form::UUID:
        return {Text::uuidURN(in.bytes(16))};
    case Form::AUID:
        return {auidText(in.bytes(16))};
    case Form::UMID:
        return {Text::umidURN(in.bytes(32))};
    case Form::BYTES:
        // Takes everything that is left in the reader, so nothing can follow such a value.
        return {Text::hex(in.bytes(in.remaining()))};
    case Form::DATE:
        return {dateText(in)};
    case Form::TIME:
        return {timeText(in)};
    case Form::TIMESTAMP: {
        // The date comes first in the bytes, so it must be read before the call that reads the
        // time.
        const std::string date = dateText(in);
        return {Text::compose(date, "T", timeText(in))};
    }
    case Form::ASCII:
        return stringText(in, nextASCII);
    case Form::UTF8:
        return stringText(in, nextUTF8);
    case Form::UTF16:
        return stringText(in, nextUTF16);
    // Records, arrays, batches and references have no text of their own, and the serializer takes
    // them apart before it calls this.
    default:
        MUREL_THROW(InvalidFormat, "The ", in.what(), " at offset ", in.offset(), " has the type ",
                    type.m_name.m_symbol, ", which cannot be written as RegXML.");
    }
}

} // namespace Murel::XML
