#pragma once

#include <Korvel/Core/DataTypes.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace Korvel::Types {

KORVEL_API extern const std::size_t UUID_LENGTH;

/// The 16 bytes that identify a document, an asset or a part of a composition.
class KORVEL_API UUID {
public:
    /// A random identifier that no other call returns.
    static UUID createUnique();
    static const UUID& nullUUID();

    /// All zero.
    UUID() = default;

    /// Throws InvalidValue unless there are UUID_LENGTH bytes.
    UUID(const std::uint8_t* rawBuffer, std::size_t rawBufferSize);

    /// Takes 32 hex digits, with or without "urn:uuid:" and separators. Throws InvalidFormat.
    UUID(const wchar_t* text);

    const std::uint8_t* rawBuffer() const;
    std::size_t rawBufferSize() const;

    /// Throws InvalidValue for an index past the end.
    const std::uint8_t& operator[](std::size_t index) const;
    std::uint8_t& operator[](std::size_t index);

    /// "urn:uuid:" and lower-case digits in groups of 8-4-4-4-12.
    Core::WCharString to_string() const;

    /// Whether the two values agree in every bit that the mask has set.
    bool compareMasked(const UUID& other, const UUID& mask) const;

    bool operator==(const UUID& other) const;
    bool operator!=(const UUID& other) const;
    bool operator<(const UUID& other) const;

private:
    std::array<std::uint8_t, 16> m_bytes{};
};

} // namespace Korvel::Types
