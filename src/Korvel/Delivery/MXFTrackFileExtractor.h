#pragma once

#include "TrackFileResourceData.h"

#include <boost/filesystem/path.hpp>

namespace Korvel::Delivery {

/// Reads and hashes a single-essence MXF file. The relative path only gives the asset its original file name.
TrackFileResourceData createMXFTrackFileResourceData(const boost::filesystem::path& fullPath,
                                                     const boost::filesystem::path& relativePath);

} // namespace Korvel::Delivery
