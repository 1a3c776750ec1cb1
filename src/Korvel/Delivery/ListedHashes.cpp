/*
 * Indexes the hashes of XML assets by asset Id, remembering for each the packing list it came
 * from, so that one list's entries can be dropped later. Once lists are added, callers can ask
 * whether a given SHA-1 agrees with what they say.
 */
#include "ListedHashes.h"

#include <algorithm>
#include <string_view>

namespace Korvel::Delivery {

using namespace Metadata;

void ListedHashes::add(const PKL::PackingList& packingList)
{
    for (std::size_t index = 0; index < packingList.assetCount(); ++index) {
        const PKL::PackingListAsset& asset = packingList.asset(index);
        if (asset.type() != PKL::AssetMimeType::TEXT_XML)
            continue;
        const bool isSHA1 = std::wstring_view(asset.hashAlgorithm()) == PKL::HASH_ALGORITHM_SHA1;
        const Digest hash(asset.hashBuffer(), asset.hashBuffer() + asset.hashBufferSize());
        // The multimap keeps one entry per listing, so two packing lists may give the same asset
        // different hashes.
        m_byAssetId.emplace(asset.id(), Entry{packingList.id(), isSHA1, hash});
    }
}

void ListedHashes::dropPackingLists(const std::function<bool(const Types::UUID&)>& predicate)
{
    std::erase_if(m_byAssetId, [&](const auto& item) { return predicate(item.second.m_packingListId); });
}

bool ListedHashes::contains(const Types::UUID& assetId) const { return m_byAssetId.contains(assetId); }

bool ListedHashes::wouldHold(const Types::UUID& assetId, const Digest& sha1, bool fileChanges) const
{
    const auto [first, last] = m_byAssetId.equal_range(assetId);
    // An asset with no entries gives true, as all_of does for an empty range.
    return std::all_of(first, last, [&](const auto& item) {
        return item.second.m_isSHA1 ? item.second.m_hash == sha1 : !fileChanges;
    });
}

} // namespace Korvel::Delivery
