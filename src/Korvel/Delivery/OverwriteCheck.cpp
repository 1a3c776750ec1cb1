#include "OverwriteCheck.h"

#include "AssetFile.h"

#include <Korvel/DeliveryPath.h>
#include <Korvel/ReadObject.h>
#include <Korvel/Throw.h>
#include <Korvel/UniqueAssetIds.h>
#include <Quarn/DataIO/FileHandler.h>
#include <Quarn/DataIO/Paths.h>

#include <algorithm>
#include <map>
#include <optional>

namespace Korvel::Delivery {

namespace fs = boost::filesystem;
using namespace Metadata;
using namespace Quarn::DataIO;
using Types::UUID;

namespace {

/// The sizes are compared first, as the file may be a whole film.
bool holdsContentOf(const fs::path& path, const DocumentFile& document)
{
    const std::string content = document.content();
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

class OverwriteCheck {
public:
    OverwriteCheck(const std::vector<DocumentFile>& documents, const AM::AssetMap& assetMap, const fs::path& folder)
        : m_documents(documents), m_assetMap(assetMap), m_folder(folder)
    {}

    /// No file may be written that the Asset Map gives to another asset, or that links make another document's.
    void checkPaths() const
    {
        std::map<fs::path, const DocumentFile*> writers; // by the real path
        const auto requireUnwritten = [&](const fs::path& path, const UUID& owner) {
            if (const auto writer = writers.find(realPath(path));
                writer != writers.end() && writer->second->id() != owner) {
                KORVEL_THROW(InvalidState, L"Writing '", toWide(writer->second->path()),
                             L"' would replace the file of the asset with Id '", owner, L"'.");
            }
        };
        const auto addWriter = [&](const DocumentFile& file) {
            requireUnwritten(file.path(), file.id());
            if (file.hasPlace())
                writers.emplace(realPath(file.path()), &file);
        };

        const DocumentFile assetMapFile(m_assetMap, m_folder);
        addWriter(assetMapFile);
        std::ranges::for_each(m_documents, addWriter);
        for (std::size_t index = 0; index < m_assetMap.assetCount(); ++index) {
            const AM::AssetMapAsset& entry = m_assetMap.asset(index);
            for (std::size_t chunk = 0; chunk < entry.chunkCount(); ++chunk) {
                if (const fs::path path = toPath(entry.chunk(chunk).path()); staysInsideDelivery(path))
                    requireUnwritten(m_folder / path, entry.id());
            }
        }
    }

    /// Goes through the documents as the writer will.
    std::set<UUID> checkIds(const std::set<UUID>& ownEntries)
    {
        std::set<UUID> keptEntries;
        std::map<UUID, const DocumentFile*> firstWithId;
        bool replacesFiles = false;
        for (const DocumentFile& file : m_documents) {
            // A playlist that cannot be written may say so with InvalidState too.
            if (replacesFiles && file.isPlaylist())
                file.content();
            replacesFiles = replacesFiles || isRegularFile(file.path());

            const DocumentFile& first = *firstWithId.emplace(file.id(), &file).first->second;
            const bool isFirst = &first == &file;
            if (isFirst && !m_assetMap.find(file.id()))
                continue;

            if (file.isPlaylist()) {
                if (isFirst ? !fitsItsEntry(file) : first.content() != file.content())
                    refusePlaylist(file);
            } else if (isFirst && ownEntries.contains(file.id()) && isMapped(file) && fitsItsEntry(file)) {
                keptEntries.insert(file.id());
            } else {
                const bool spoilsFirst = !isFirst && !file.isPackingList() && first.content() != file.content();
                requireUniqueAssetId(!replacesFiles && !spoilsFirst);
                break;
            }
        }
        return keptEntries;
    }

private:
    using ListedAssets = std::multimap<UUID, const PKL::PackingListAsset*>;

    fs::path mappedPathOf(const DocumentFile& file) const { return fileOf(m_assetMap.find(file.id()), m_folder); }

    /// Whether the Asset Map leads to the very file that is written.
    bool isMapped(const DocumentFile& file) const
    {
        const fs::path mapped = mappedPathOf(file);
        return mapped == file.path() || (!realPath(mapped).empty() && realPath(mapped) == realPath(file.path()));
    }

    /// Whether the document's entry will lead readers to it, with every hash holding that holds now.
    bool fitsItsEntry(const DocumentFile& file)
    {
        if (isPackingList(*m_assetMap.find(file.id())) != file.isPackingList())
            return false;
        return (isMapped(file) && !isReliedOn(file)) || holdsContentOf(mappedPathOf(file), file);
    }

    bool isReliedOn(const DocumentFile& file)
    {
        if (!isRegularFile(file.path()))
            return false;
        if (!m_stayingAssets)
            readStayingPackingLists();
        const auto [first, last] = m_stayingAssets->equal_range(file.id());
        if (first == last)
            return false;
        const BufferHolder digest = digestOfFile(file.path());
        return std::any_of(first, last, [&](const auto& item) { return matchesHash(*item.second, digest); });
    }

    /// What stays is on the disk, whatever has become of its package in memory.
    void readStayingPackingLists()
    {
        std::set<fs::path> passed;
        for (const DocumentFile& file : m_documents)
            passed.insert(realPath(file.path()));

        m_stayingAssets.emplace();
        for (std::size_t index = 0; index < m_assetMap.assetCount(); ++index) {
            const AM::AssetMapAsset& entry = m_assetMap.asset(index);
            const fs::path path = fileOf(&entry, m_folder);
            if (!isPackingList(entry) || !isRegularFile(path) || !passed.insert(realPath(path)).second)
                continue;
            const PKL::PackingList& list = *m_stayingLists.emplace_back(readPackingList(path));
            for (std::size_t asset = 0; asset < list.assetCount(); ++asset)
                m_stayingAssets->emplace(list.asset(asset).id(), &list.asset(asset));
        }
    }

    [[noreturn]] void refusePlaylist(const DocumentFile& file) const
    {
        const AM::AssetMapAsset* entry = m_assetMap.find(file.id());
        const fs::path path =
            entry && entry->chunkCount() > 0 ? m_folder / toPath(entry->chunk(0).path()) : file.path();
        KORVEL_THROW(InvalidState, L"The delivery already holds a CompositionPlaylist with Id '", file.id(), L"' at '",
                     toWide(path), L"'. Writing a different one would leave a wrong hash in a PackingList.");
    }

    const std::vector<DocumentFile>& m_documents;
    const AM::AssetMap& m_assetMap;
    const fs::path& m_folder;
    std::vector<Core::KorvelPtr<PKL::PackingList>> m_stayingLists;
    std::optional<ListedAssets> m_stayingAssets; // read when they are first needed
};

} // namespace

std::set<UUID> checkOverwrites(const std::vector<DocumentFile>& documents, const AM::AssetMap& assetMap,
                               const std::set<UUID>& ownEntries, const fs::path& folder)
{
    OverwriteCheck check(documents, assetMap, folder);
    check.checkPaths();
    return check.checkIds(ownEntries);
}

} // namespace Korvel::Delivery
