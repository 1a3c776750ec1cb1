#pragma once

#include <Murel/Export.h>
#include <Murel/Types/StringRepresentation.h>

#include <array>
#include <cstdint>
#include <string>

namespace Murel::Types {

class MUREL_API UUID {
public:
    /// Copies 16 bytes.
    explicit UUID(const std::uint8_t* bytes);

    const std::uint8_t* rawBuffer() const;

    /// Lower-case digits in groups of 8-4-4-4-12; URN_TEXT puts "urn:uuid:" in front.
    std::wstring toString(StringRepresentationEncodingType encoding) const;

private:
    std::array<std::uint8_t, 16> m_bytes;
};

namespace Factories::UID {

/// The UUID versions that can be generated.
enum TimeSnapVersion { RANDOM = 4 };

/// Draws on the system's cryptographic source and keeps no state, so threads and forked processes never collide.
MUREL_API UUID generateUUID(TimeSnapVersion version);

} // namespace Factories::UID

} // namespace Murel::Types
