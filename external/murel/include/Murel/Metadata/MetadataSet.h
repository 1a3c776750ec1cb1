#pragma once

#include <Murel/Export.h>

namespace Murel::Metadata {

struct SetContent;

/// One set of a file's header metadata. A set of a structural class is an object of that class, which dynamic_cast
/// tells. It lives as long as its PartitionMetadata.
class MUREL_API MetadataSet {
public:
    explicit MetadataSet(const SetContent& content) : m_content(content) {}
    virtual ~MetadataSet() = default;

    const SetContent& content() const { return m_content; }

private:
    const SetContent& m_content;
};

} // namespace Murel::Metadata
