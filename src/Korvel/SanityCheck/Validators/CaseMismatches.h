#pragma once

#include <Korvel/Metadata/AM/AssetMap.h>
#include <Korvel/SanityCheck/FilePathCaseValidationFailure.h>

#include <boost/filesystem/path.hpp>

#include <vector>

namespace Korvel::SanityCheck::Validators {

using CaseMismatches = std::vector<FilePathCaseValidationFailure::PathMismatch>;

/// The files that have the name of an asset's first chunk, which is missing, in other letter case. No file is named
/// twice, and none that the Asset Map lists as it is.
CaseMismatches findCaseMismatches(const boost::filesystem::path& delivery, const Metadata::AM::AssetMap& assetMap);

} // namespace Korvel::SanityCheck::Validators
