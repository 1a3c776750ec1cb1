#pragma once

#include <Korvel/Export.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace Korvel::Types {

KORVEL_API extern const std::size_t UMID32_LENGTH;

/// A basic SMPTE Unique Material Identifier.
class KORVEL_API UMID32 {
public:
    static const UMID32& nullUMID32();

    /// Throws InvalidValue unless there are UMID32_LENGTH bytes.
    UMID32(const std::uint8_t* rawBuffer, std::size_t rawBufferSize);

    /// Takes 64 hex digits, with or without "urn:smpte:umid:" and full stops. Throws InvalidFormat.
    UMID32(const wchar_t* text);

    const std::uint8_t* rawBuffer() const;
    std::size_t rawBufferSize() const;

    /// Throws InvalidValue for an index past the end.
    const std::uint8_t& operator[](std::size_t index) const;
    std::uint8_t& operator[](std::size_t index);

    bool operator==(const UMID32& other) const;
    bool operator!=(const UMID32& other) const;
    bool operator<(const UMID32& other) const;

private:
    std::array<std::uint8_t, 32> m_bytes{};
};

} // namespace Korvel::Types
