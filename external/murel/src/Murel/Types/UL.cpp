/*
 * Writes a label's two 64-bit halves as 16 bytes, most significant first, whatever the machine's
 * own byte order.
 */
#include <Murel/Types/UL.h>

namespace Murel::Types {

std::array<std::uint8_t, 16> UL::bytes() const
{
    std::array<std::uint8_t, 16> bytes;
    for (int index = 0; index < 8; ++index) {
        bytes[index] = static_cast<std::uint8_t>(m_high >> (56 - 8 * index));
        bytes[8 + index] = static_cast<std::uint8_t>(m_low >> (56 - 8 * index));
    }
    return bytes;
}

} // namespace Murel::Types
