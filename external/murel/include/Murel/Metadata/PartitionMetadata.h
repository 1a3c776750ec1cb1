#pragma once

#include <Murel/Metadata/MetadataSet.h>
#include <Murel/Types/UL.h>
#include <Murel/Types/UMID.h>

#include <memory>
#include <vector>

namespace Murel::Metadata {

class SetStore;

/// The header metadata of one partition. It needs neither the file nor the reader any more.
class MUREL_API PartitionMetadata {
public:
    explicit PartitionMetadata(std::unique_ptr<const SetStore> store);
    ~PartitionMetadata();

    /// The sets in which that property has that value, in file order.
    std::vector<const MetadataSet*> findSets(const Types::UL& property, const Types::UMID& value) const;

    const SetStore& store() const { return *m_store; }

private:
    std::unique_ptr<const SetStore> m_store;
};

} // namespace Murel::Metadata
