#pragma once

#include <Murel/Export.h>
#include <Murel/Types/StringRepresentation.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Murel::Types {

/// The identifier of a package. Its last 16 bytes are the material number.
class MUREL_API UMID {
public:
    static constexpr std::size_t SIZE = 32;

    /// Copies SIZE bytes.
    explicit UMID(const std::uint8_t* bytes);

    const std::uint8_t* rawBuffer() const;

    /// URN_TEXT is "urn:smpte:umid:" and eight groups of eight digits; PLAIN_TEXT is the digits alone.
    std::wstring toString(StringRepresentationEncodingType encoding) const;

private:
    std::array<std::uint8_t, SIZE> m_bytes;
};

} // namespace Murel::Types
