#pragma once

#include <Korvel/Delivery/IMFDeliveryReference.h>
#include <Korvel/Delivery/InteroperableMasterPackage.h>
#include <Korvel/ItemList.h>
#include <Korvel/Metadata/AM/AssetMap.h>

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

    /// Writes the documents of the writable packages, enters them in their Packing Lists and the Asset Map, and writes
    /// the Asset Map last, so that a delivery gains nothing until all of it is there.
    IMFDeliveryReference write(const ChildList<InteroperableMasterPackage>& packages);

private:
    using Ids = std::set<Types::UUID>;

    void writePackage(InteroperableMasterPackage& package, const std::vector<DocumentFile>& files, Ids& keptEntries);
    void enter(const DocumentFile& file, Ids& keptEntries);
    void unpackDocuments(Metadata::PKL::PackingList& packingList, const Ids& heldIds) const;
    void report(const InteroperableMasterPackage& package, const std::vector<DocumentFile>& files,
                IMFDeliveryReference& reference) const;

    Metadata::AM::AssetMap& m_assetMap;
    const TrackFileResourceManager& m_trackFiles;
    boost::filesystem::path m_folder;
    Ids m_enteredIds; // of the documents that it has entered in the Asset Map
};

} // namespace Korvel::Delivery
