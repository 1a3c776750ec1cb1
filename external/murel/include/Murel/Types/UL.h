#pragma once

#include <Murel/Export.h>

#include <array>
#include <cstdint>

namespace Murel::Types {

/// A SMPTE universal label. Comparisons leave out its 8th byte, a version that writers set differently.
class MUREL_API UL {
public:
    /// The label's first and last eight bytes, as big-endian numbers.
    constexpr UL(std::uint64_t high, std::uint64_t low) : m_high(high), m_low(low) {}

    constexpr std::uint64_t high() const { return m_high; }
    constexpr std::uint64_t low() const { return m_low; }
    std::array<std::uint8_t, 16> bytes() const;

    constexpr bool operator==(const UL& other) const
    {
        return m_low == other.m_low && m_high >> 8 == other.m_high >> 8;
    }
    constexpr bool operator!=(const UL& other) const { return !(*this == other); }

    constexpr bool operator<(const UL& other) const
    {
        return m_low != other.m_low ? m_low < other.m_low : m_high >> 8 < other.m_high >> 8;
    }

private:
    std::uint64_t m_high;
    std::uint64_t m_low;
};

} // namespace Murel::Types
