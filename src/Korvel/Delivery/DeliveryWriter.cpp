#include "DeliveryWriter.h"

#include "AssetFile.h"
#include "DocumentFile.h"
#include "OverwriteCheck.h"

#include <Korvel/Throw.h>
#include <Quarn/DataIO/Paths.h>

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

} // namespace

DeliveryWriter::DeliveryWriter(AM::AssetMap& assetMap, const TrackFileResourceManager& trackFiles, fs::path folder)
    : m_assetMap(assetMap), m_trackFiles(trackFiles), m_folder(std::move(folder))
{}

IMFDeliveryReference DeliveryWriter::write(const ChildList<InteroperableMasterPackage>& packages)
{
    std::vector<DocumentFile> files;
    Ids ownEntries = m_enteredIds;
    for (const auto& package : packages) {
        if (package->readOnly()) {
            ownEntries.erase(package->packingList().id());
        } else {
            requireContent(*package);
            std::ranges::copy(filesOf(*package, m_folder), std::back_inserter(files));
        }
    }
    const DocumentFile assetMap(m_assetMap, m_folder);
    for (const DocumentFile& file : files)
        file.requireReplaceable();
    assetMap.requireReplaceable();
    Ids keptEntries = OverwriteCheck(files, m_assetMap, m_trackFiles, m_folder).run(ownEntries);

    // The Asset Map holds what its file says, as the next call relies on it: until that file is put in place, last of
    // all, a failure takes the entries of this call out again.
    const std::size_t entryCount = m_assetMap.assetCount();
    const Ids enteredIds = m_enteredIds;
    Quarn::DataIO::FileReplacement replacement;
    IMFDeliveryReference reference;
    try {
        for (const auto& package : packages) {
            const std::vector<DocumentFile> packageFiles = filesOf(*package, m_folder);
            if (!package->readOnly())
                writePackage(*package, packageFiles, keptEntries, replacement);
            report(*package, packageFiles, reference);
        }
        assetMap.stage(replacement);
        reference.setAssetMapPath(toWide(assetMap.path()).c_str());
        putInPlace(replacement);
    } catch (...) {
        m_assetMap.removeAssetsFrom(entryCount);
        m_enteredIds = enteredIds;
        throw;
    }
    flushFolders(replacement);
    return reference;
}

/// A Packing List without assets fails its schema, and then no package of the delivery opens.
void DeliveryWriter::requireContent(const InteroperableMasterPackage& package) const
{
    const PKL::PackingList& packingList = package.packingList();
    for (std::size_t index = 0; index < packingList.assetCount(); ++index) {
        if (!isPackedDocument(packingList.asset(index)))
            return;
    }
    if (package.compositionPlaylistCount() == 0 && !package.outputProfileList())
        KORVEL_THROW(InvalidState, L"Writing '", toWide(DocumentFile(packingList, m_folder).path()),
                     L"' would give a PackingList that lists no asset, and the delivery would not open.");
}

void DeliveryWriter::writePackage(InteroperableMasterPackage& package, const std::vector<DocumentFile>& files,
                                  Ids& keptEntries, Quarn::DataIO::FileReplacement& replacement)
{
    Ids toPack; // a playlist that the package holds twice is listed once
    for (const DocumentFile& file : files) {
        if (!file.isPackingList())
            toPack.insert(file.id());
    }
    unpackDocuments(package.packingList(), toPack);

    for (const DocumentFile& file : files) {
        const fs::path written = file.stage(replacement);
        if (toPack.erase(file.id()) > 0)
            package.packingList().appendAsset(file.newPackingListAsset(written));
        enter(file, keptEntries);
    }
}

/// A playlist shares any entry with its Id. For the others a kept entry serves once, and any other is a clash, which
/// the Asset Map reports.
void DeliveryWriter::enter(const DocumentFile& file, Ids& keptEntries)
{
    const bool isEntered = m_assetMap.find(file.id());
    if (file.isPlaylist() && isEntered)
        return;
    if (!file.isPlaylist() && keptEntries.erase(file.id()) > 0)
        return;
    if (!isEntered)
        m_enteredIds.insert(file.id());
    m_assetMap.appendAsset(file.newAssetMapAsset());
}

/// Takes all playlists and Output Profile Lists out, so that the list ends up with those that its package holds now.
void DeliveryWriter::unpackDocuments(PKL::PackingList& packingList, const Ids& heldIds) const
{
    for (std::size_t index = packingList.assetCount(); index-- > 0;) {
        const PKL::PackingListAsset& asset = packingList.asset(index);
        if (heldIds.contains(asset.id()) || isPackedDocument(asset))
            packingList.removeAsset(index);
    }
}

bool DeliveryWriter::isPackedDocument(const PKL::PackingListAsset& asset) const
{
    return DocumentFile::isPackedDocument(asset, fileOf(m_assetMap.find(asset.id()), m_folder));
}

void DeliveryWriter::report(const InteroperableMasterPackage& package, const std::vector<DocumentFile>& files,
                            IMFDeliveryReference& reference) const
{
    for (const DocumentFile& file : files) {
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
