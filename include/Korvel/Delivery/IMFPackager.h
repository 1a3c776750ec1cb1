#pragma once

#include <Korvel/Core/KorvelPtr.h>
#include <Korvel/Delivery/IMFDeliveryReference.h>
#include <Korvel/Delivery/InteroperableMasterPackage.h>
#include <Korvel/Metadata/AM/AssetMap.h>
#include <Korvel/Metadata/CPL/TrackFileResource.h>
#include <Korvel/Types/UserText.h>

#include <cstddef>
#include <memory>

namespace Korvel::Delivery {

/// Builds a delivery in a folder: register the track files that lie there, put their resources into playlists, append
/// the packages, and call packageDelivery().
///
/// A packager and its packages are for one thread at a time, and a folder is for one packager: two overwrite each
/// other's Asset Map.
class KORVEL_API IMFPackager {
public:
    KORVEL_DECLARE_DYNAMIC_ALLOCATION;

    /// The folder is neither checked nor created; an empty path is the current folder. The names go into the Asset Map.
    IMFPackager(const wchar_t* targetPath, const Types::UserText& creator, const Types::UserText& issuer);

    ~IMFPackager();

    /// Appending a null package is InvalidValue. Clearing the list leaves the Asset Map as it is.
    std::size_t interoperableMasterPackageCount() const;
    const InteroperableMasterPackage& interoperableMasterPackage(std::size_t index) const;
    InteroperableMasterPackage& interoperableMasterPackage(std::size_t index);
    void appendInteroperableMasterPackage(Core::KorvelPtr<InteroperableMasterPackage> package);
    void clearInteroperableMasterPackages();

    const Metadata::AM::AssetMap& assetMap() const;
    Metadata::AM::AssetMap& assetMap();

    /// Enters an MXF file in the Asset Map and returns a new resource that plays all of it. The path is absolute or
    /// relative to the target folder. Only the first call with a path reads and hashes the file.
    ///
    /// Throws InvalidValue for a path that leaves the folder or that an Asset Map cannot hold, such as "100%.mxf", and
    /// InvalidState if the Asset Map has the file's Id under another path. What is no regular file is IOError.
    Core::KorvelPtr<Metadata::CPL::TrackFileResource> registerTrackFileResource(const wchar_t* path);

    /// Adds the registered track files to the Packing Lists and playlists that use them, writes the documents of every
    /// writable package, and last of all ASSETMAP.xml.
    ///
    /// Afterwards each writable package reopens with the documents that it holds now, and every other package is as it
    /// was. A call that could not keep to this is InvalidState, and so is a clash of Ids; either leaves every file of
    /// the delivery untouched. Only what this packager wrote can be changed, so give the documents of a reopened
    /// package new Ids.
    ///
    /// A file that cannot be written is IOError, and so is a name that leads out of the folder or to anything but a
    /// regular file. Nothing is rolled back then, but the call may be repeated and lists nothing twice. A new
    /// package appears all at once, but one that is written again is not whole until the call returns.
    ///
    /// A package with nothing in it gives a Packing List that fails its schema, and then the delivery does not open.
    IMFDeliveryReference packageDelivery();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Korvel::Delivery
