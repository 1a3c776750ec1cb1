#include "OverwriteCheck.h"

#include "AssetFile.h"

#include <Korvel/ReadObject.h>
#include <Korvel/Throw.h>
#include <Korvel/Utilities/Cryptography.h>
#include <Quarn/DataIO/FileHandler.h>
#include <Quarn/DataIO/Paths.h>

#include <algorithm>
#include <utility>

namespace Korvel::Delivery {

namespace fs = boost::filesystem;
using namespace Metadata;
using namespace Quarn::DataIO;
using Types::UUID;

namespace {

/// The sizes are compared first, as the file may be a whole film.
bool holds(const fs::path& path, const std::string& content)
{
    return isRegularFile(path) && FileIO::file_size(toWide(path)) == content.size() &&
           FileHandler::readAll(toWide(path).c_str()) == content;
}

/// Without schemas, as it is the hashes that matter here.
Core::KorvelPtr<PKL::PackingList> readPackingList(const fs::path& path)
{
    const auto xml = Quarn::XML::XMLManager::loadFromFile(toWide(path).c_str(), {});
    if (!xml)
        KORVEL_THROW(IOError, L"Couldn't load Asset XML document '", toWide(path), L"'.");
    return readObject<PKL::PackingList>(*xml->getDocumentElement());
}

[[noreturn]] void refuseToReplace(const DocumentFile& file, const UUID& owner)
{
    KORVEL_THROW(InvalidState, L"Writing '", toWide(file.path()), L"' would replace the file of the asset with Id '",
                 owner, L"'.");
}

} // namespace

OverwriteCheck::OverwriteCheck(const std::vector<DocumentFile>& documents, const AM::AssetMap& assetMap,
                               const TrackFileResourceManager& trackFiles, const fs::path& folder)
    : m_documents(documents), m_assetMap(assetMap), m_trackFiles(trackFiles), m_folder(folder)
{}

OverwriteCheck::Ids OverwriteCheck::run(const Ids& ownEntries)
{
    checkPaths();

    Ids keptEntries;
    std::map<UUID, const DocumentFile*> written;
    for (const DocumentFile& file : m_documents) {
        const DocumentFile* earlier = std::exchange(written[file.id()], &file);
        const bool isEntered = earlier || m_assetMap.find(file.id()); // before, or by an earlier document

        if (file.isPlaylist()) {
            checkPlaylist(file, earlier);
        } else if (!isEntered) {
            if (breaksHash(file))
                refuseToReplace(file, file.id());
        } else if (!earlier && canServeAgain(file, ownEntries)) {
            keptEntries.insert(file.id());
        } else {
            break; // a clash, where the writer stops
        }
    }
    return keptEntries;
}

/// No file may be written that the Asset Map gives to another asset, or that a link makes another document's.
void OverwriteCheck::checkPaths() const
{
    std::map<std::string, const DocumentFile*> writers;
    const auto requireUnwritten = [&](const fs::path& path, const UUID& owner) {
        const auto writer = writers.find(identityOf(path));
        if (writer != writers.end() && (writer->second->id() != owner || m_trackFiles.find(owner)))
            refuseToReplace(*writer->second, owner);
    };
    const auto addWriter = [&](const DocumentFile& file) {
        requireUnwritten(file.path(), file.id());
        writers.emplace(identityOf(file.path()), &file);
    };

    const DocumentFile assetMapFile(m_assetMap, m_folder);
    addWriter(assetMapFile);
    std::ranges::for_each(m_documents, addWriter);
    for (std::size_t index = 0; index < m_assetMap.assetCount(); ++index) {
        const AM::AssetMapAsset& entry = m_assetMap.asset(index);
        for (std::size_t chunk = 0; chunk < entry.chunkCount(); ++chunk) { // however the path is spelt
            const fs::path path = toPath(entry.chunk(chunk).path());
            requireUnwritten(path.is_absolute() ? path : m_folder / path, entry.id());
        }
    }
}

/// Packages may share a playlist, as long as its Id stands for one text.
void OverwriteCheck::checkPlaylist(const DocumentFile& file, const DocumentFile* earlier)
{
    if (earlier ? earlier->content() == file.content() : isReachable(file) && !breaksHash(file))
        return;
    const AM::AssetMapAsset* entry = m_assetMap.find(file.id());
    const fs::path path = entry && entry->chunkCount() > 0 ? m_folder / toPath(entry->chunk(0).path()) : file.path();
    KORVEL_THROW(InvalidState, L"The delivery already holds a CompositionPlaylist with Id '", file.id(), L"' at '",
                 toWide(path), L"'. Writing a different one would leave a wrong hash in a PackingList.");
}

/// Whether the Asset Map has the document's Id, and for it the very file that is written.
bool OverwriteCheck::isMapped(const DocumentFile& file) const
{
    const fs::path mapped = fileOf(m_assetMap.find(file.id()), m_folder);
    return !mapped.empty() && identityOf(mapped) == identityOf(file.path());
}

/// Whether the packager's own entry for the document leads to it, and every hash for it still holds.
bool OverwriteCheck::canServeAgain(const DocumentFile& file, const Ids& ownEntries)
{
    return ownEntries.contains(file.id()) && isMapped(file) && isReachable(file) && !breaksHash(file);
}

/// Whether a reader who follows the Asset Map will come to the document, or to a copy of it.
bool OverwriteCheck::isReachable(const DocumentFile& file) const
{
    const AM::AssetMapAsset* entry = m_assetMap.find(file.id());
    return !entry || (isPackingList(*entry) == file.isPackingList() &&
                      (isMapped(file) || holds(fileOf(entry, m_folder), file.content())));
}

/// Whether the file changes, and a Packing List that stays has a hash for it that is not the SHA-1 it will have.
bool OverwriteCheck::breaksHash(const DocumentFile& file)
{
    const bool isEntered = m_assetMap.find(file.id());
    if (isEntered && !isMapped(file))
        return false; // the hashes are for the file that the Asset Map names, which is not written
    if (!isEntered && !isRegularFile(file.path()))
        return false; // nothing is replaced
    const auto [first, last] = stayingAssets().equal_range(file.id());
    if (first == last)
        return false;
    const std::string content = file.content();
    const BufferHolder sha1 = Utilities::Cryptography::computeSHA1(content.data(), content.size());
    return !holds(file.path(), content) &&
           !std::all_of(first, last, [&](const auto& listed) { return hasHash(*listed.second, sha1); });
}

/// What stays is on the disk, whatever has become of its package in memory.
const OverwriteCheck::ListedAssets& OverwriteCheck::stayingAssets()
{
    if (m_stayingAssets)
        return *m_stayingAssets;

    std::set<std::string> passed;
    for (const DocumentFile& file : m_documents)
        passed.insert(identityOf(file.path()));

    ListedAssets& assets = m_stayingAssets.emplace();
    for (std::size_t index = 0; index < m_assetMap.assetCount(); ++index) {
        const AM::AssetMapAsset& entry = m_assetMap.asset(index);
        const fs::path path = fileOf(&entry, m_folder);
        if (!isPackingList(entry) || !isRegularFile(path) || !passed.insert(identityOf(path)).second)
            continue;
        const PKL::PackingList& list = *m_stayingLists.emplace_back(readPackingList(path));
        for (std::size_t asset = 0; asset < list.assetCount(); ++asset)
            assets.emplace(list.asset(asset).id(), &list.asset(asset));
    }
    return assets;
}

} // namespace Korvel::Delivery
