#pragma once

#include <Quarn/DataIO/Paths.h>

#include <boost/filesystem/path.hpp>

#include <cstddef>

namespace Korvel {

inline constexpr const wchar_t* ASSET_MAP_FILE_NAME = L"ASSETMAP.xml";

/// False for a path that is absolute or climbs out of the delivery's folder with "..". Only the text counts, so a
/// symbolic link may lead anywhere.
inline bool staysInsideDelivery(const boost::filesystem::path& path)
{
    if (path.has_root_path())
        return false;

    std::size_t depth = 0;
    for (const boost::filesystem::path& name : path) {
        if (name == "..") {
            if (depth == 0)
                return false;
            --depth;
        } else if (name != ".") {
            ++depth;
        }
    }
    return true;
}

/// The stricter rule for what is written or renamed: the path must end inside the folder once links are followed.
inline bool leadsIntoDelivery(const boost::filesystem::path& path, const boost::filesystem::path& folder)
{
    using Quarn::DataIO::realPath;
    const boost::filesystem::path relative = realPath(path).lexically_relative(realPath(folder / "."));
    return !relative.empty() && staysInsideDelivery(relative);
}

} // namespace Korvel
