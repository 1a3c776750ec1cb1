#pragma once

#include "ListedHashes.h"

#include <Korvel/Delivery/IMFDeliveryReference.h>
#include <Korvel/Delivery/InteroperableMasterPackage.h>
#include <Korvel/ItemList.h>
#include <Korvel/Metadata/AM/AssetMap.h>

#include <boost/filesystem/path.hpp>

#include <set>
#include <string>

namespace Korvel::Delivery {

using Packages = ChildList<InteroperableMasterPackage>;

/// What a packager remembers from one writing to the next.
struct PackagingHistory {
    /// The documents that it has entered in the Asset Map. Meeting one of them there again is no clash of Ids.
    std::set<std::wstring> m_enteredFileNames;

    /// A package that is taken from the packager stays in the Asset Map, and so in the delivery.
    ListedHashes m_hashesOfRemovedPackages;
};

/// Writes the documents of the writable packages, enters them in their Packing Lists and the Asset Map, and writes the
/// Asset Map last, so that a delivery gains nothing until all of it is there.
IMFDeliveryReference writeDelivery(const boost::filesystem::path& folder, const Packages& packages,
                                   Metadata::AM::AssetMap& assetMap, PackagingHistory& history);

} // namespace Korvel::Delivery
