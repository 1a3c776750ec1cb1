#pragma once

#include <Korvel/Delivery/IMFDeliveryReference.h>
#include <Korvel/Delivery/InteroperableMasterPackage.h>
#include <Korvel/ItemList.h>
#include <Korvel/Metadata/AM/AssetMap.h>
#include <Quarn/DataIO/OpenFile.h>

#include <boost/filesystem/path.hpp>

#include <set>
#include <vector>

namespace Korvel::Delivery {

class DocumentFile;
class TrackFileResourceManager;

/// Writes a packager's documents, as often as it is asked to.
class DeliveryWriter {
public:
    DeliveryWriter(Metadata::AM::AssetMap& assetMap, const TrackFileResourceManager& trackFiles,
                   boost::filesystem::path folder);

    /// Writes the documents of the writable packages beside their files, enters them in their Packing Lists and the
    /// Asset Map, and only then puts them in place, the Asset Map last, so that a delivery gains nothing until all of
    /// it is there. A failure before that leaves every file as it was.
    IMFDeliveryReference write(const ChildList<InteroperableMasterPackage>& packages);

private:
    using Ids = std::set<Types::UUID>;

    void requireContent(const InteroperableMasterPackage& package) const;
    void writePackage(InteroperableMasterPackage& package, const std::vector<DocumentFile>& files, Ids& keptEntries,
                      Quarn::DataIO::FileReplacement& replacement);
    void enter(const DocumentFile& file, Ids& keptEntries);
    void unpackDocuments(Metadata::PKL::PackingList& packingList, const Ids& heldIds) const;
    bool isPackedDocument(const Metadata::PKL::PackingListAsset& asset) const;
    void report(const InteroperableMasterPackage& package, const std::vector<DocumentFile>& files,
                IMFDeliveryReference& reference) const;

    Metadata::AM::AssetMap& m_assetMap;
    const TrackFileResourceManager& m_trackFiles;
    boost::filesystem::path m_folder;
    Ids m_enteredIds; // of the documents that it has entered in the Asset Map
};

} // namespace Korvel::Delivery
