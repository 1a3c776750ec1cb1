#pragma once

#include <Korvel/Throw.h>

namespace Korvel {

/// How an Asset Map refuses a second asset with an Id, and the packager when it sees that coming.
inline void requireUniqueAssetId(bool isUnique, SourceLocation where = {})
{
    enforce<Exceptions::InvalidState>(isUnique, "m_impl -> find (asset -> id ()) == nullptr",
                                      L"AssetMap already has an AssetMapAsset with the same Id.", where);
}

} // namespace Korvel
