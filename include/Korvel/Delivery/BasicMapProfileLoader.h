#pragma once

#include <Korvel/Core/KorvelPtr.h>
#include <Korvel/Delivery/IMFPackager.h>
#include <Korvel/Delivery/InteroperableMasterPackage.h>
#include <Korvel/Metadata/AM/AssetMap.h>
#include <Korvel/SanityCheck/SanityCheckListener.h>

#include <cstddef>
#include <memory>

namespace Korvel::Delivery {

/// Opens a delivery that lies in one folder: its Asset Map, its Packing Lists and the documents that they list.
///
/// Track files are never opened, nor is a path that leaves the folder. What the loader hands out may outlive it.
class KORVEL_API BasicMapProfileLoader {
public:
    /// Takes the folder, or the ASSETMAP.xml in it. With a listener, each document goes through the registered
    /// validators before it is parsed.
    ///
    /// A missing Asset Map or Packing List is NotFound, and one that fails its schema is IOError. Any other document
    /// that is missing, fails its schema or does not match its SHA-1 is left out of its package, which only the log
    /// tells. A valid document that the model cannot hold fails as it does when it is loaded alone. With a listener, an
    /// invalid document of any kind may instead throw from a validator, as InvalidFormat or InvalidElement.
    explicit BasicMapProfileLoader(const wchar_t* path, SanityCheck::SanityCheckListener* listener = nullptr);
    ~BasicMapProfileLoader();

    Core::KorvelPtr<Metadata::AM::AssetMap> assetMap();

    /// There is one read-only package for each Packing List, in the Asset Map's order. Edits to its playlists are not
    /// written: a changed playlist goes into a new package under a new Id. A file that is listed more than once is read
    /// once, and its packages share the document.
    std::size_t interoperableMasterPackageCount() const;
    Core::KorvelPtr<InteroperableMasterPackage> interoperableMasterPackage(std::size_t index);

    /// A packager over the same folder that holds the packages and a copy of every asset. Append a package to it to
    /// supplement the delivery.
    Core::KorvelPtr<IMFPackager> imfPackager();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Korvel::Delivery
