#pragma once

#include <Quarn/DataIO/Paths.h>

#include <boost/filesystem/path.hpp>

#include <cstddef>
#include <string>

namespace Korvel {

inline constexpr const wchar_t* ASSET_MAP_FILE_NAME = L"ASSETMAP.xml";

/// False for a path that is absolute or climbs out of the delivery's folder with "..". Only the text counts, so a
/// symbolic link may lead anywhere.
inline bool staysInsideDelivery(const boost::filesystem::path& path)
{
    if (path.has_root_path())
        return false;

    // Boost ends the program if it runs out of memory while it compares paths, so it is their texts that are compared.
    std::size_t depth = 0;
    for (const boost::filesystem::path& name : path) {
        if (name.native() == "..") {
            if (depth == 0)
                return false;
            --depth;
        } else if (name.native() != ".") {
            ++depth;
        }
    }
    return true;
}

/// The stricter rule for what is written or renamed: the path must end inside the folder once links are followed.
inline bool leadsIntoDelivery(const boost::filesystem::path& path, const boost::filesystem::path& folder)
{
    using Quarn::DataIO::realPath;
    const std::string real = realPath(path).native();
    const std::string root = realPath(folder / ".").native();
    return !real.empty() && !root.empty() && (root == "/" || (real + '/').starts_with(root + '/'));
}

} // namespace Korvel
