#pragma once

#include <cstddef>
#include <cstdint>

/// What a document may ask of Xerces. Real ones have some 140 names, 20 declarations in scope, namespaces of 60
/// characters, 2 comments in a row, 9 levels, a weight of 8 for each byte, and no DTD.
namespace Quarn::XML::ParseLimits {

constexpr std::size_t DEPTH = 256;

// Xerces takes quadratic time over the attributes of an element.
constexpr std::size_t ATTRIBUTES = 1024;

// Its tables of names and namespaces do not grow.
constexpr std::size_t DISTINCT_NAMES = 4096;

// It looks through these for every prefix, and goes over the namespace again for every name.
constexpr std::size_t PREFIXES_IN_SCOPE = 1024;
constexpr std::size_t NAMESPACE_LENGTH = 2048;

// It prints a run of comments, instructions and CDATA sections in quadratic time.
constexpr std::size_t COMMENTS_IN_A_ROW = 4096;

// Even an empty entity takes time to expand, and much more of it inside another.
constexpr std::size_t DTD_DECLARATIONS = 512;
constexpr std::uint64_t EXPANSIONS = 20'000;
constexpr std::uint64_t EXPANSIONS_IF_NESTED = 2000;
constexpr std::uint64_t EXPANDED_CHARACTERS = 1 << 23; // if every entity were as long as the longest

// What keeps to each limit can still add up. So every node has a weight, for the work of keeping, copying and printing
// it, which grows with its depth and its namespace. Any document may weigh as much as 150,000 plain nodes; a heavier
// one needs the bytes for it.
constexpr std::uint64_t NODE_WEIGHT = 256;
constexpr std::uint64_t LEVEL_WEIGHT = 4;
constexpr std::uint64_t DTD_CHARACTER_WEIGHT = 16;
constexpr std::uint64_t FREE_WEIGHT = 40 << 20;
constexpr std::uint64_t WEIGHT_PER_BYTE = 20;

} // namespace Quarn::XML::ParseLimits
