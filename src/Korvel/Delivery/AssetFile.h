#pragma once

#include <Korvel/Metadata/AM/AssetMapAsset.h>
#include <Korvel/Metadata/PKL/PackingListAsset.h>
#include <Quarn/DataIO/BufferHolder.h>

#include <boost/filesystem/path.hpp>

#include <string>

// The file behind an entry of the Asset Map, as the loader sees it.

namespace Korvel::Delivery {

/// Empty unless there is an entry, and it has a single chunk whose path stays inside the delivery.
boost::filesystem::path fileOf(const Metadata::AM::AssetMapAsset* entry, const boost::filesystem::path& folder);

bool isPackingList(const Metadata::AM::AssetMapAsset& entry);

// These follow links, and throw IOError if the system cannot examine what the path names, for a cause other than its
// absence.

bool isRegularFile(const boost::filesystem::path& path);

/// Whether something else is there: opening a pipe would wait for its other end, and a device may have no end.
bool isSpecialFile(const boost::filesystem::path& path);

/// Throws IOError for such a file. A missing one is left to whoever opens it.
void refuseSpecialFile(const boost::filesystem::path& path);

/// The same for all the paths that lead to one file, or would once it is made.
std::string identityOf(const boost::filesystem::path& path);

/// SHA-1 is the one algorithm that is checked.
bool usesSHA1(const Metadata::PKL::PackingListAsset& asset);
bool hasHash(const Metadata::PKL::PackingListAsset& asset, const Quarn::DataIO::BufferHolder& sha1);

} // namespace Korvel::Delivery
