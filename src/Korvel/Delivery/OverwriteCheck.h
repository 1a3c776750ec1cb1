#pragma once

#include "DocumentFile.h"

#include <set>
#include <vector>

namespace Korvel::Delivery {

/// Asks, before the first write, which files the documents and then the Asset Map will replace, and whether anything
/// that stays in the delivery relies on them. If so, throws InvalidState. Only Ids that the Asset Map has already
/// make it read a file.
///
/// An Output Profile List or a Packing List clashes with an entry that has its Id, unless that is one of the
/// packager's own and can serve again. Returns the Ids of those that can. A clash that comes before anything is
/// replaced does no harm, and is left for the writer to meet.
std::set<Types::UUID> checkOverwrites(const std::vector<DocumentFile>& documents,
                                      const Metadata::AM::AssetMap& assetMap, const std::set<Types::UUID>& ownEntries,
                                      const boost::filesystem::path& folder);

} // namespace Korvel::Delivery
