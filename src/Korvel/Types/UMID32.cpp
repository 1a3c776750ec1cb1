/*
 * Stores a 32-byte identifier, copied from a raw buffer or parsed from hex text with an optional
 * 'urn:smpte:umid:' in front. Both ways end in the constructor that checks the size, and access by
 * index is bounds-checked.
 */
#include <Korvel/Types/UMID32.h>

#include "IdentifierText.h"

namespace Korvel::Types {

using namespace Quarn::Utilities::StringHelper;

// Has to stay a compile-time constant, since it sizes a std::array and initializes the constexpr
// TEXT_FORM.
const std::size_t UMID32_LENGTH = 32;

namespace {

constexpr IdentifierText TEXT_FORM{L"UMID32", L"urn:smpte:umid:", UMID32_LENGTH};

std::size_t checked(std::size_t index)
{
    KORVEL_ENFORCE(InvalidValue, index < UMID32_LENGTH, "index < UMID32_LENGTH", L"Invalid UMID32 byte index.");
    return index;
}

} // namespace

const UMID32& UMID32::nullUMID32()
{
    // Built once, on first use. The temporary array lives until the end of the statement, long
    // enough for the constructor to copy it.
    static const UMID32 s_null(std::array<std::uint8_t, UMID32_LENGTH>{}.data(), UMID32_LENGTH);
    return s_null;
}

UMID32::UMID32(const std::uint8_t* rawBuffer, std::size_t rawBufferSize)
{
    KORVEL_ENFORCE(InvalidValue, rawBufferSize == UMID32_LENGTH, "rawBufferSize == UMID32_LENGTH",
                   L"Invalid UMID32 buffer size.");
    std::copy_n(requireText(rawBuffer), UMID32_LENGTH, m_bytes.begin());
}

UMID32::UMID32(const wchar_t* text) : UMID32(fromString<UMID32, wchar_t>(requireText(text))) {}

// Points into this object, so the pointer must not outlive it.
const std::uint8_t* UMID32::rawBuffer() const { return m_bytes.data(); }
std::size_t UMID32::rawBufferSize() const { return UMID32_LENGTH; }

const std::uint8_t& UMID32::operator[](std::size_t index) const { return m_bytes[checked(index)]; }
std::uint8_t& UMID32::operator[](std::size_t index) { return m_bytes[checked(index)]; }

bool UMID32::operator==(const UMID32& other) const { return m_bytes == other.m_bytes; }
bool UMID32::operator!=(const UMID32& other) const { return m_bytes != other.m_bytes; }
bool UMID32::operator<(const UMID32& other) const { return m_bytes < other.m_bytes; }

} // namespace Korvel::Types

namespace Quarn::Utilities::StringHelper::impl {

template <>
UMID32 fromStringImpl<wchar_t, UMID32>::convert(const wchar_t* text, std::size_t length)
{
    // The parser has already made sure of 32 bytes, written as 64 hex digits. The buffer needs a
    // name here because both its pointer and its size are used.
    const auto bytes = Korvel::Types::TEXT_FORM.parse(givenText(text, length), L".");
    return {bytes.ptr(), bytes.size()};
}

} // namespace Quarn::Utilities::StringHelper::impl
