/*
 * Stores a 16-byte identifier that is generated at random, copied from a raw buffer or parsed from
 * hex text with an optional 'urn:uuid:' in front. Each of these ways goes through the constructor
 * that checks the size and copies the bytes, so no object depends on a foreign buffer. Writing is
 * left to the Murel UUID type.
 */
#include <Korvel/Types/UUID.h>

#include "IdentifierText.h"

#include <Murel/Types/UUID.h>

namespace Korvel::Types {

using namespace Quarn::Utilities::StringHelper;

const std::size_t UUID_LENGTH = 16;

namespace {

constexpr UUID g_null_uuid;
constexpr IdentifierText TEXT_FORM{L"UUID", L"urn:uuid:", UUID_LENGTH};

template <typename CharT>
UUID parse(const CharT* text, std::size_t length)
{
    // Spelled as an array because a string literal would have one fixed character type, while this
    // template serves two. The 0 ends the list.
    constexpr CharT SEPARATORS[] = {'-', '.', 0};
    // The temporary buffer lives until the constructor has copied from it. Passing UUID_LENGTH is
    // correct because the parser throws on another size.
    return {TEXT_FORM.parse(givenText(text, length), SEPARATORS).ptr(), UUID_LENGTH};
}

std::size_t checked(std::size_t index)
{
    KORVEL_ENFORCE(InvalidValue, index < UUID_LENGTH, "index < UUID_LENGTH", L"Invalid UUID byte index.");
    return index;
}

} // namespace

UUID UUID::createUnique()
{
    namespace UID = Murel::Types::Factories::UID;
    return {UID::generateUUID(UID::RANDOM).rawBuffer(), UUID_LENGTH};
}

const UUID& UUID::nullUUID() { return g_null_uuid; }

UUID::UUID(const std::uint8_t* rawBuffer, std::size_t rawBufferSize)
{
    KORVEL_ENFORCE(InvalidValue, rawBufferSize == UUID_LENGTH, "rawBufferSize == UUID_LENGTH",
                   L"Invalid UUID buffer size.");
    std::copy_n(requireText(rawBuffer), UUID_LENGTH, m_bytes.begin());
}

UUID::UUID(const wchar_t* text) : UUID(fromString<UUID, wchar_t>(requireText(text))) {}

const std::uint8_t* UUID::rawBuffer() const { return m_bytes.data(); }
std::size_t UUID::rawBufferSize() const { return UUID_LENGTH; }

const std::uint8_t& UUID::operator[](std::size_t index) const { return m_bytes[checked(index)]; }
std::uint8_t& UUID::operator[](std::size_t index) { return m_bytes[checked(index)]; }

Core::WCharString UUID::to_string() const { return toString<wchar_t>(*this).c_str(); }

// XOR marks the bits that differ and the mask keeps those that count. Bytes 0x12 and 0x13 differ
// in 0x01, so they match under mask 0xFE but not under 0xFF. A mask of zeros matches any pair.
bool UUID::compareMasked(const UUID& other, const UUID& mask) const
{
    for (std::size_t i = 0; i < UUID_LENGTH; ++i) {
        if ((m_bytes[i] ^ other.m_bytes[i]) & mask.m_bytes[i])
            return false;
    }
    return true;
}

bool UUID::operator==(const UUID& other) const { return m_bytes == other.m_bytes; }
bool UUID::operator!=(const UUID& other) const { return m_bytes != other.m_bytes; }
// Orders by the first byte that differs, which lets a UUID serve as a key in sorted containers.
bool UUID::operator<(const UUID& other) const { return m_bytes < other.m_bytes; }

} // namespace Korvel::Types

namespace Quarn::Utilities::StringHelper::impl {

template <>
UUID fromStringImpl<wchar_t, UUID>::convert(const wchar_t* text, std::size_t length)
{
    return Korvel::Types::parse(text, length);
}

template <>
UUID fromStringImpl<char16_t, UUID>::convert(const char16_t* text, std::size_t length)
{
    return Korvel::Types::parse(text, length);
}

template <>
std::wstring toStringImpl<wchar_t, UUID>::convert(const UUID& value)
{
    return Murel::Types::UUID(value.rawBuffer()).toString(Murel::Types::URN_TEXT);
}

} // namespace Quarn::Utilities::StringHelper::impl
