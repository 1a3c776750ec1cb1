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
/// A packager and its packages are for one thread at a time, and a folder is for one packager. A new one knows nothing
/// of a delivery that is already there: it replaces its ASSETMAP.xml, so that the old packages drop out, and overwrites
/// a document of the same Id, with a warning, even where another Packing List hashes it. Reopen a delivery with
/// BasicMapProfileLoader to add to it.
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
    /// relative to the target folder. Only the first call with a path reads and hashes the file, so a file that has
    /// changed since is registered again with a new packager.
    ///
    /// Throws InvalidValue for a path that leaves the folder or that an Asset Map cannot hold, such as "100%.mxf", and
    /// InvalidState if the Asset Map has the file's Id under another path. What is no regular file is IOError.
    /// So is a file that cannot be opened or that has no footer partition, such as one that is no MXF at all. An MXF
    /// file that is no track file of one essence is InvalidFormat, or for a few faults InvalidElement or
    /// NotImplemented, and one that the MXF library fails to read is MurelException.
    Core::KorvelPtr<Metadata::CPL::TrackFileResource> registerTrackFileResource(const wchar_t* path);

    /// Adds the registered track files to the Packing Lists and playlists that use them, writes the documents of every
    /// writable package, and last of all ASSETMAP.xml. Nothing is checked against the schemas on writing.
    ///
    /// Afterwards each writable package reopens with the documents that it holds now, but for those that fail their
    /// schemas, such as a playlist without segments, and every other package is as it was. A call that could not keep
    /// to this is InvalidState, and so is a clash of Ids, a package whose Packing List would list nothing, and a
    /// registered track file whose size, modification time or identity has changed. A track file that cannot be
    /// examined is IOError. Only what this packager wrote can be changed, so give the documents of a reopened package
    /// new Ids.
    ///
    /// The call writes in three steps, and its IOError tells which one failed:
    /// - Every document is written in full beside its file. A file that cannot be replaced is refused before the
    ///   first write, with "Couldn't write '<path>': <cause>. No file has changed.": a name that leads out of the
    ///   folder or to anything but a regular file, a file that the process may not write, a file or folder that is
    ///   immutable or append-only, and a file that belongs to another user in a folder with the sticky bit, unless the
    ///   process is privileged over its owner, as root is outside a user namespace of its own. A
    ///   failed write is "Error occurred while trying to serialize an IdentifiableIMFObject into XML. Please see the
    ///   logs for more details.", and a file that cannot be examined or read back is named. Up to here a failure or a
    ///   refusal leaves every file of the folder as it was, and the Asset Map too.
    /// - The documents are renamed into place, the Asset Map last, so that a new package appears all at once. A
    ///   failed rename is "Couldn't put '<path>' in place: <cause>.", which lists the files that are in place and those
    ///   that are as they were: a package that is written again may not reopen whole until the call is repeated.
    /// - The folder is flushed. A failure is "Couldn't flush the folder '<path>': <cause>.", with every document in
    ///   place.
    ///
    /// After a failure the Packing Lists and playlists keep the track files that were added to them, and a writable
    /// package's Packing List the hashes of what was to be written. The call may be repeated, and lists nothing twice.
    ///
    /// A kill while the documents are put in place can leave the same mix as a failed rename, and a temporary
    /// ".korvel-<digits>.tmp" file that nothing lists, which is the caller's to remove while no packaging runs. A new
    /// process cannot mend a package left half written by packaging the same change again, as the reopened package
    /// lacks any playlist whose hash no longer holds, and its Packing List's Id clashes: it reopens the delivery and
    /// makes the change again under new Ids.
    IMFDeliveryReference packageDelivery();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Korvel::Delivery
