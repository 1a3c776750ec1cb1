/*
 * Defines the SHA-1 algorithm identifier and the text form of the asset MIME types.
 */
#include <Korvel/Metadata/PKL/Constants.h>

namespace Korvel::Metadata::PKL {

const wchar_t* HASH_ALGORITHM_SHA1 = L"http://www.w3.org/2000/09/xmldsig#sha1";

} // namespace Korvel::Metadata::PKL

namespace Quarn::Basic {

using Korvel::Metadata::PKL::AssetMimeType;

// An enumerator added to AssetMimeType needs an entry here to have a text form.
template <>
const std::map<AssetMimeType, const wchar_t*> EnumToStringMap<AssetMimeType>::s_instance = {
    {AssetMimeType::TEXT_XML, L"text/xml"},
    {AssetMimeType::APPLICATION_MXF, L"application/mxf"},
};

} // namespace Quarn::Basic
