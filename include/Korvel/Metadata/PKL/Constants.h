#pragma once

#include <Quarn/Basic/EnumHelper.h>

#include <cstdint>

namespace Korvel::Metadata::PKL {

/// The `Type` of an asset.
enum class KORVEL_API AssetMimeType : std::int32_t { TEXT_XML, APPLICATION_MXF };

// The algorithm of an asset's hash.
KORVEL_API extern const wchar_t* HASH_ALGORITHM_SHA1;

} // namespace Korvel::Metadata::PKL

namespace Quarn::Basic {

template <>
const std::map<Korvel::Metadata::PKL::AssetMimeType, const wchar_t*>
    EnumToStringMap<Korvel::Metadata::PKL::AssetMimeType>::s_instance;

} // namespace Quarn::Basic
