/*
 * Keeps a copy of a UMID's bytes and writes it as a URN or as bare hex.
 */
#include <Murel/Types/UMID.h>

#include <Murel/Platform.h>
#include <Murel/Text.h>

#include <algorithm>

namespace Murel::Types {

// The pointer must give SIZE readable bytes.
UMID::UMID(const std::uint8_t* bytes) { std::copy_n(bytes, SIZE, m_bytes.begin()); }

const std::uint8_t* UMID::rawBuffer() const { return m_bytes.data(); }

std::wstring UMID::toString(StringRepresentationEncodingType encoding) const
{
    return Platform::stringToWstring(encoding == URN_TEXT ? Text::umidURN(m_bytes) : Text::hex(m_bytes));
}

} // namespace Murel::Types
