#pragma once

namespace Korvel::Metadata::Visitors {

// A track file's Hash and HashAlgorithm come together or not at all, in reading as in writing.

inline constexpr const wchar_t* HASH_WITHOUT_ALGORITHM =
    L"TrackFileResource shall have the HashAlgorithm element present when the Hash value was set.";
inline constexpr const wchar_t* ALGORITHM_WITHOUT_HASH =
    L"TrackFileResource shall have the HashAlgorithm element absent when the Hash value was not set.";

} // namespace Korvel::Metadata::Visitors
