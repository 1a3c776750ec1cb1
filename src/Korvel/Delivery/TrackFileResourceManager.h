#pragma once

#include "TrackFileResourceData.h"

#include <Korvel/Metadata/AM/AssetMap.h>
#include <Korvel/Metadata/CPL/TrackFileResource.h>

#include <boost/filesystem/path.hpp>

#include <map>
#include <string>

namespace Korvel::Delivery {

/// A packager's register of track files. It reads each file once and enters it in the Asset Map.
class TrackFileResourceManager {
public:
    TrackFileResourceManager(Metadata::AM::AssetMap& assetMap, boost::filesystem::path target);

    /// Returns a new resource on every call. A failure leaves the register and the Asset Map as they were.
    Core::KorvelPtr<Metadata::CPL::TrackFileResource> registerTrackFileResource(const wchar_t* path);

    /// Null for a file that is not registered.
    const TrackFileResourceData* find(const Types::UUID& trackFileId) const;

private:
    boost::filesystem::path relativePathOf(const wchar_t* path) const;
    void enterInAssetMap(const Types::UUID& trackFileId, const std::wstring& chunkPath);

    Metadata::AM::AssetMap& m_assetMap;
    boost::filesystem::path m_target;
    std::map<std::wstring, TrackFileResourceData> m_byPath;
    std::map<Types::UUID, TrackFileResourceData> m_byId;
};

} // namespace Korvel::Delivery
