#pragma once

#include "TrackFileResourceData.h"

#include <Korvel/Metadata/AM/AssetMap.h>
#include <Korvel/Metadata/CPL/TrackFileResource.h>

#include <boost/filesystem/path.hpp>

#include <cstdint>
#include <map>
#include <optional>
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

    /// Throws InvalidState for a file that is not as its registration found it, by its size, its modification time
    /// and its identity, as what was read of it no longer holds, and IOError for one that cannot be examined. Reads no
    /// file.
    void requireUnchanged() const;

private:
    struct Stamp {
        std::uint64_t m_device;
        std::uint64_t m_inode;
        std::uint64_t m_size;
        std::int64_t m_modificationSeconds;
        std::int64_t m_modificationNanoseconds;

        bool operator==(const Stamp&) const = default;
    };

    struct RegisteredFile {
        TrackFileResourceData m_data;
        std::optional<Stamp> m_stamp; // taken before the file was read
    };

    static std::optional<Stamp> stampOf(const boost::filesystem::path& path);
    boost::filesystem::path relativePathOf(const wchar_t* path) const;
    void enterInAssetMap(const Types::UUID& trackFileId, const std::wstring& chunkPath);

    Metadata::AM::AssetMap& m_assetMap;
    boost::filesystem::path m_target;
    std::map<std::wstring, RegisteredFile> m_byPath;
    std::map<Types::UUID, TrackFileResourceData> m_byId;
};

} // namespace Korvel::Delivery
