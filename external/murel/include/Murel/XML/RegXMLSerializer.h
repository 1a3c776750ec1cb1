#pragma once

#include <Murel/DataIO/Slice.h>
#include <Murel/Metadata/PartitionMetadata.h>

#include <memory>

namespace Murel::XML {

/// Writes a set, with all the sets that it owns, as the RegXML of SMPTE ST 2001-1 in UTF-8.
///
/// A property or an owned set that the dictionary lacks, and a reference without a target, leave a comment.
class MUREL_API RegXMLSerializer {
public:
    void setRootMetadataSet(const Metadata::MetadataSet* set) { m_root = set; }

    /// Null without a root. Throws InvalidFormat for a root of an unknown class, a value that is too short or of a type
    /// that has no RegXML, a set that is reached twice, and sets that are nested too deeply.
    std::unique_ptr<DataIO::Slice> serialize(const Metadata::PartitionMetadata& metadata) const;

private:
    const Metadata::MetadataSet* m_root = nullptr;
};

} // namespace Murel::XML
