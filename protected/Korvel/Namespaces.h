#pragma once

namespace Korvel {

// The namespaces by which the editions of a document are told apart.

inline constexpr const wchar_t* CPL_NAMESPACE_URI_2067_3_2013 = L"http://www.smpte-ra.org/schemas/2067-3/2013";
inline constexpr const wchar_t* CPL_NAMESPACE_URI_2067_3_2016 = L"http://www.smpte-ra.org/schemas/2067-3/2016";
inline constexpr const wchar_t* PKL_NAMESPACE_URI_429_8_2007 = L"http://www.smpte-ra.org/schemas/429-8/2007/PKL";

} // namespace Korvel
