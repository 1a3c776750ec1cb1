/*
 * Holds an Asset Map in memory: its header fields and its assets. The assets stand in a list,
 * which keeps their order and owns them, and in an index by Id, which holds plain pointers to the
 * same objects. Whatever adds or removes assets must therefore change both. The constructor that
 * takes a path starts from default values and lets loadDocument fill them in.
 */
#include <Korvel/Metadata/AM/AssetMap.h>

#include "../LoadDocument.h"

#include <Korvel/ItemList.h>
#include <Korvel/Metadata/Visitors/IMFObjectVisitor.h>
#include <Korvel/Optional.h>
#include <Korvel/Throw.h>
#include <Korvel/UniqueAssetIds.h>
#include <Korvel/Utilities/SchemaHelper.h>

#include <map>

namespace Korvel::Metadata::AM {

struct AssetMap::Impl {
    // Returns a pointer to a mutable asset although it is const, so that both public overloads of
    // find can use it.
    AssetMapAsset* find(const Types::UUID& id) const
    {
        const auto entry = m_assetsById.find(id);
        return entry == m_assetsById.end() ? nullptr : entry->second;
    }

    std::optional<Types::UserText> m_annotationText;
    Types::UserText m_creator;
    unsigned long long m_volumeCount;
    Types::DateTime m_issueDate;
    Types::UserText m_issuer;
    ChildList<AssetMapAsset> m_assets{L"AssetMap", L"Assets"};
    // Owns nothing. An entry must go when its asset leaves m_assets, or find would return a
    // dangling pointer.
    std::map<Types::UUID, AssetMapAsset*> m_assetsById;
};

AssetMap::AssetMap() : AssetMap(L"", 1, {}, L"") {}

// The members not named here keep their defaults: no annotation and no assets.
AssetMap::AssetMap(const Types::UserText& creator, unsigned long long volumeCount, const Types::DateTime& issueDate,
                   const Types::UserText& issuer)
    : m_impl(new Impl{.m_creator = creator, .m_volumeCount = volumeCount, .m_issueDate = issueDate, .m_issuer = issuer})
{}

// Once the delegated constructor is done the object counts as built, so loadDocument has a
// complete map to fill, and the destructor runs if it throws.
AssetMap::AssetMap(const wchar_t* path) : AssetMap()
{
    loadDocument(*this, path, Utilities::SchemaHelper::assetMap_readSchemas(), L"Asset Map");
}

AssetMap::~AssetMap() = default;

void AssetMap::accept(Visitors::IMFObjectConstVisitor& visitor) const { visitor.visit(*this); }
void AssetMap::accept(Visitors::IMFObjectVisitor& visitor) { visitor.visit(*this); }

const Types::UserText* AssetMap::annotationText() const { return pointerTo(m_impl->m_annotationText); }
void AssetMap::setAnnotationText(const Types::UserText& annotationText) { m_impl->m_annotationText = annotationText; }
void AssetMap::clearAnnotationText() { m_impl->m_annotationText.reset(); }

const Types::UserText& AssetMap::creator() const { return m_impl->m_creator; }
Types::UserText& AssetMap::creator() { return m_impl->m_creator; }
void AssetMap::setCreator(const Types::UserText& creator) { m_impl->m_creator = creator; }

unsigned long long AssetMap::volumeCount() const { return m_impl->m_volumeCount; }
void AssetMap::setVolumeCount(unsigned long long volumeCount) { m_impl->m_volumeCount = volumeCount; }

const Types::DateTime& AssetMap::issueDate() const { return m_impl->m_issueDate; }
Types::DateTime& AssetMap::issueDate() { return m_impl->m_issueDate; }
void AssetMap::setIssueDate(const Types::DateTime& issueDate) { m_impl->m_issueDate = issueDate; }

const Types::UserText& AssetMap::issuer() const { return m_impl->m_issuer; }
Types::UserText& AssetMap::issuer() { return m_impl->m_issuer; }
void AssetMap::setIssuer(const Types::UserText& issuer) { m_impl->m_issuer = issuer; }

std::size_t AssetMap::assetCount() const { return m_impl->m_assets.size(); }
const AssetMapAsset& AssetMap::asset(std::size_t index) const { return *m_impl->m_assets.at(index); }
AssetMapAsset& AssetMap::asset(std::size_t index) { return *m_impl->m_assets.at(index); }

// Both checks come before any change, and the null check comes first because the next line reads
// the Id. The asset is indexed under the Id it has now.
void AssetMap::appendAsset(Core::KorvelPtr<AssetMapAsset> asset)
{
    KORVEL_ENFORCE(InvalidValue, asset, "asset.get () != nullptr", L"Cannot append a nullptr Asset to an AssetMap.");
    requireUniqueAssetId(!find(asset->id()));

    // Merging needs no memory, so the list and the index get the asset together or not at all.
    decltype(Impl::m_assetsById) entry{{asset->id(), asset.get()}};
    // If this throws, only the local entry is lost and the map is as before. The merge then surely
    // takes the entry, as its Id was found to be absent.
    m_impl->m_assets.push_back(asset);
    m_impl->m_assetsById.merge(entry);
}

void AssetMap::clearAssets()
{
    m_impl->m_assets.clear();
    m_impl->m_assetsById.clear();
}

// Shortens the list to its first index assets, from the back. With 5 assets and index 3, numbers 4
// and 3 go and 0 to 2 stay. An index at or beyond the count removes nothing.
void AssetMap::removeAssetsFrom(std::size_t index)
{
    while (m_impl->m_assets.size() > index) {
        const AssetMapAsset* last = m_impl->m_assets.at(m_impl->m_assets.size() - 1).get();
        // Searches by pointer and not by Id, which finds the entry even if the asset's Id was
        // changed after the append.
        std::erase_if(m_impl->m_assetsById, [&](const auto& entry) { return entry.second == last; });
        m_impl->m_assets.remove(m_impl->m_assets.size() - 1);
    }
}

const AssetMapAsset* AssetMap::find(const Types::UUID& id) const { return m_impl->find(id); }
AssetMapAsset* AssetMap::find(const Types::UUID& id) { return m_impl->find(id); }

} // namespace Korvel::Metadata::AM
