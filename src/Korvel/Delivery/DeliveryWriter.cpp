#include "DeliveryWriter.h"

#include "AssetFile.h"
#include "DocumentFile.h"
#include "OverwriteCheck.h"

#include <Quarn/DataIO/Paths.h>
#include <Quarn/XML/XMLUtils.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace Korvel::Delivery {

namespace fs = boost::filesystem;
using namespace Metadata;
using Quarn::DataIO::toWide;

namespace {

/// In the order in which they are written.
std::vector<DocumentFile> filesOf(const InteroperableMasterPackage& package, const fs::path& folder)
{
    std::vector<DocumentFile> files;
    for (std::size_t index = 0; index < package.compositionPlaylistCount(); ++index)
        files.emplace_back(package.compositionPlaylist(index), folder);
    if (const OPL::OutputProfileList* list = package.outputProfileList())
        files.emplace_back(*list, folder);
    files.emplace_back(package.packingList(), folder);
    return files;
}

template <typename Predicate>
void removeAssetsIf(PKL::PackingList& packingList, Predicate predicate)
{
    for (std::size_t index = packingList.assetCount(); index-- > 0;) {
        if (predicate(packingList.asset(index)))
            packingList.removeAsset(index);
    }
}

/// The new asset takes the place of an older one for the same document.
void pack(const DocumentFile& file, PKL::PackingList& packingList)
{
    const auto asset = file.newPackingListAsset();
    removeAssetsIf(packingList, [&](const PKL::PackingListAsset& older) { return older.id() == file.id(); });
    packingList.appendAsset(asset);
}

} // namespace

DeliveryWriter::DeliveryWriter(AM::AssetMap& assetMap, fs::path folder)
    : m_assetMap(assetMap), m_folder(std::move(folder))
{}

IMFDeliveryReference DeliveryWriter::write(const ChildList<InteroperableMasterPackage>& packages)
{
    std::vector<DocumentFile> files;
    Ids ownEntries = m_enteredIds;
    for (const auto& package : packages) {
        if (package->readOnly())
            ownEntries.erase(package->packingList().id());
        else
            std::ranges::copy(filesOf(*package, m_folder), std::back_inserter(files));
    }
    Ids keptEntries = checkOverwrites(files, m_assetMap, ownEntries, m_folder);
    for (const DocumentFile& file : files)
        m_documentIds.insert(file.id());

    IMFDeliveryReference reference;
    for (const auto& package : packages) {
        if (!package->readOnly())
            writePackage(*package, keptEntries);
        report(*package, reference);
    }

    const DocumentFile assetMap(m_assetMap, m_folder);
    assetMap.save();
    reference.setAssetMapPath(toWide(assetMap.path()).c_str());
    return reference;
}

void DeliveryWriter::writePackage(InteroperableMasterPackage& package, Ids& keptEntries)
{
    dropFormerDocuments(package);
    for (const DocumentFile& file : filesOf(package, m_folder)) {
        file.save();
        if (!file.isPackingList())
            pack(file, package.packingList());
        enter(file, keptEntries);
    }
}

/// A playlist shares any entry with its Id. For the others a kept entry serves once, and any other is a clash, which
/// the Asset Map reports.
void DeliveryWriter::enter(const DocumentFile& file, Ids& keptEntries)
{
    const bool isEntered = m_assetMap.find(file.id());
    if (file.isPlaylist() ? isEntered : keptEntries.erase(file.id()) > 0)
        return;
    if (!isEntered)
        m_enteredIds.insert(file.id());
    m_assetMap.appendAsset(file.newAssetMapAsset());
}

/// Takes the documents that the package no longer holds out of its Packing List. Their files stay.
void DeliveryWriter::dropFormerDocuments(InteroperableMasterPackage& package) const
{
    Ids held;
    for (const DocumentFile& file : filesOf(package, m_folder))
        held.insert(file.id());
    removeAssetsIf(package.packingList(), [&](const PKL::PackingListAsset& asset) {
        return asset.type() == PKL::AssetMimeType::TEXT_XML && !held.contains(asset.id()) &&
               (m_documentIds.contains(asset.id()) || loadsAsDocument(asset));
    });
}

/// Whether reopening would put the asset into its package, as a playlist or an Output Profile List.
bool DeliveryWriter::loadsAsDocument(const PKL::PackingListAsset& asset) const
{
    const fs::path path = fileOf(m_assetMap.find(asset.id()), m_folder);
    if (!isRegularFile(path) || !matchesHash(asset, digestOfFile(path)))
        return false;
    const auto xml = Quarn::XML::XMLManager::loadFromFile(toWide(path).c_str(), {});
    const std::wstring root =
        xml ? Quarn::XML::XMLUtils::fromXMLString(xml->getDocumentElement()->getLocalName()) : L"";
    return root == L"CompositionPlaylist" || root == L"OutputProfileList";
}

void DeliveryWriter::report(const InteroperableMasterPackage& package, IMFDeliveryReference& reference) const
{
    for (const DocumentFile& file : filesOf(package, m_folder)) {
        const fs::path mapped = fileOf(m_assetMap.find(file.id()), m_folder);
        const std::wstring path = toWide(package.readOnly() && !mapped.empty() ? mapped : file.path());
        if (file.isPlaylist())
            reference.appendCompositionPlaylistPath(path.c_str());
        else if (file.isPackingList())
            reference.appendPackingListPath(path.c_str());
        else
            reference.appendOutputProfileListPath(path.c_str());
    }
}

} // namespace Korvel::Delivery
