/*
 * Owns the sets read from a partition and searches them for a property with a given UMID. The sets
 * returned belong to the store, so they must not be used after this object is gone.
 */
#include <Murel/Metadata/PartitionMetadata.h>

#include <Murel/Metadata/SetStore.h>

#include <algorithm>

namespace Murel::Metadata {

PartitionMetadata::PartitionMetadata(std::unique_ptr<const SetStore> store) : m_store(std::move(store)) {}
PartitionMetadata::~PartitionMetadata() = default;

std::vector<const MetadataSet*> PartitionMetadata::findSets(const Types::UL& property, const Types::UMID& value) const
{
    const auto* definition = m_store->definitions().findProperty(property);
    const auto matches = [&](Property candidate) {
        // The size is tested first because bytes() throws on a shorter value. It also moves the
        // reader on, which affects just this copy of the property.
        return candidate.m_definition == definition && candidate.m_value.remaining() >= Types::UMID::SIZE &&
               std::equal(value.rawBuffer(), value.rawBuffer() + Types::UMID::SIZE,
                          candidate.m_value.bytes(Types::UMID::SIZE).begin());
    };

    std::vector<const MetadataSet*> found;
    for (const auto& set : m_store->sets()) {
        if (const auto& properties = set->content().m_distinct;
            std::any_of(properties.begin(), properties.end(), matches))
            found.push_back(set.get());
    }
    return found;
}

} // namespace Murel::Metadata
