#pragma once

#include "DocumentFile.h"
#include "TrackFileResourceManager.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace Korvel::Delivery {

/// Asks, before the first write, which files a writing will replace, and whether anything that stays in the delivery
/// relies on them. Documents with new Ids and new names make it read nothing.
class OverwriteCheck {
public:
    using Ids = std::set<Types::UUID>;

    /// The documents are in the order of their writing, which the Asset Map follows.
    OverwriteCheck(const std::vector<DocumentFile>& documents, const Metadata::AM::AssetMap& assetMap,
                   const TrackFileResourceManager& trackFiles, const boost::filesystem::path& folder);

    /// Throws InvalidState if the writing would do harm.
    ///
    /// An Output Profile List or a Packing List clashes with an entry that has its Id, unless that is one of the
    /// packager's own and can serve again. Returns the Ids of those that can, each for the first document with it. A
    /// clash is left for the writer to meet, as the writer replaces nothing before it has entered every document.
    Ids run(const Ids& ownEntries);

private:
    using ListedAssets = std::multimap<Types::UUID, const Metadata::PKL::PackingListAsset*>;

    void checkPaths() const;
    void checkPlaylist(const DocumentFile& file, const DocumentFile* earlier);
    bool isMapped(const DocumentFile& file) const;
    bool isReachable(const DocumentFile& file) const;
    bool canServeAgain(const DocumentFile& file, const Ids& ownEntries);
    bool breaksHash(const DocumentFile& file);
    const ListedAssets& stayingAssets();

    const std::vector<DocumentFile>& m_documents;
    const Metadata::AM::AssetMap& m_assetMap;
    const TrackFileResourceManager& m_trackFiles;
    const boost::filesystem::path& m_folder;
    std::vector<Core::KorvelPtr<Metadata::PKL::PackingList>> m_stayingLists;
    std::optional<ListedAssets> m_stayingAssets; // read when they are first needed
};

} // namespace Korvel::Delivery
