/*
 * Keeps a copy of a UUID's 16 bytes, writes it as text and generates new ones from the system's
 * random source.
 */
#include <Murel/Types/UUID.h>

#include <Murel/Throw.h>

#include <algorithm>
#include <cerrno>
#include <sys/random.h>

namespace Murel::Types {

UUID::UUID(const std::uint8_t* bytes) { std::copy_n(bytes, m_bytes.size(), m_bytes.begin()); }

const std::uint8_t* UUID::rawBuffer() const { return m_bytes.data(); }

std::wstring UUID::toString(StringRepresentationEncodingType encoding) const
{
    return Platform::stringToWstring(encoding == URN_TEXT ? Text::uuidURN(m_bytes) : Text::plainUUID(m_bytes));
}

UUID Factories::UID::generateUUID(TimeSnapVersion version)
{
    constexpr int VARIANT = 0x80;
    std::uint8_t bytes[16];
    if (::getentropy(bytes, sizeof bytes) != 0)
        MUREL_THROW(SystemError, "The system gave no random bytes for a UUID (error ", errno, ").");
    // The version goes into the upper four bits of the seventh byte, and the lower four stay
    // random.
    bytes[6] = static_cast<std::uint8_t>(version << 4 | (bytes[6] & 0x0f));
    // The top two bits become 10, so 0xff turns into 0xbf and 0x00 into 0x80.
    bytes[8] = static_cast<std::uint8_t>(VARIANT | (bytes[8] & 0x3f));
    return UUID(bytes);
}

} // namespace Murel::Types
