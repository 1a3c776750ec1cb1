#pragma once

#include <Korvel/Metadata/PKL/PackingList.h>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace Korvel::Delivery {

using Digest = std::vector<std::uint8_t>;

/// The hashes that some Packing Lists give their XML assets.
class ListedHashes {
public:
    void add(const Metadata::PKL::PackingList& packingList);

    /// Drops what came from the Packing Lists whose Id the predicate picks.
    void dropPackingLists(const std::function<bool(const Types::UUID&)>& predicate);

    bool contains(const Types::UUID& assetId) const;

    /// Whether every hash of the asset would hold for a file with this SHA-1. One of another algorithm holds only as
    /// long as the file stays as it is.
    bool wouldHold(const Types::UUID& assetId, const Digest& sha1, bool fileChanges) const;

private:
    struct Entry {
        Types::UUID m_packingListId;
        bool m_isSHA1;
        Digest m_hash;
    };

    std::multimap<Types::UUID, Entry> m_byAssetId;
};

} // namespace Korvel::Delivery
