#pragma once

#include <boost/filesystem/path.hpp>

namespace Korvel::SanityCheck::Validators {

/// Renames a file to another spelling of its name, unless another file has that one. Returns whether it did.
bool changeLetterCase(const boost::filesystem::path& from, const boost::filesystem::path& to);

} // namespace Korvel::SanityCheck::Validators
