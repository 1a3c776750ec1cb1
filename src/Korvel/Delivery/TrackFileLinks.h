#pragma once

#include "TrackFileResourceManager.h"

#include <Korvel/Delivery/InteroperableMasterPackage.h>

namespace Korvel::Delivery {

/// Adds each registered track file that the package plays to its Packing List, and the file's descriptor to the
/// playlists that play it. What is there already is not added again.
///
/// Throws InvalidElement for an Id that stands twice in one of those lists, and InvalidState for a track file that is
/// played and packed but not in the Asset Map.
void linkTrackFiles(InteroperableMasterPackage& package, const TrackFileResourceManager& trackFiles,
                    const Metadata::AM::AssetMap& assetMap);

} // namespace Korvel::Delivery
