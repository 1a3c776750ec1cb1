#pragma once

#include <Murel/DataIO/ByteReader.h>
#include <Murel/MetaMetadata/Definitions.h>

#include <string>

namespace Murel::XML {

/// A value as it stands between its tags.
struct ValueText {
    std::string m_markup;

    /// Whether a character is written as "$#x…;", which the element must announce.
    bool m_isEscaped = false;
};

/// Reads a value of a type that has no child elements. Throws InvalidFormat.
ValueText readValueText(DataIO::ByteReader& in, const MetaMetadata::TypeDefinition& type);

} // namespace Murel::XML
