#pragma once

#include <Korvel/Metadata/CPL/Constants.h>

#include <cstddef>

namespace Korvel::Metadata {

inline constexpr std::size_t SHA1_SIZE = 20;
inline constexpr std::size_t SHA256_SIZE = 32;

/// The algorithm of a track file's hash that names none; null if its size tells nothing.
inline const wchar_t* algorithmOfHashSize(std::size_t size)
{
    if (size == SHA1_SIZE)
        return CPL::HASH_ALGORITHM_SHA1;
    return size == SHA256_SIZE ? CPL::HASH_ALGORITHM_SHA256 : nullptr;
}

// A track file's Hash and HashAlgorithm come together or not at all, in reading as in writing.

inline constexpr const wchar_t* HASH_WITHOUT_ALGORITHM =
    L"TrackFileResource shall have the HashAlgorithm element present when the Hash value was set.";
inline constexpr const wchar_t* ALGORITHM_WITHOUT_HASH =
    L"TrackFileResource shall have the HashAlgorithm element absent when the Hash value was not set.";

} // namespace Korvel::Metadata
