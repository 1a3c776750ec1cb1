#pragma once

#include <algorithm>
#include <cstdint>

/// What one document may ask of Xerces. Real ones have some 140 names, 20 declarations in scope, namespaces of 60
/// characters, 2 comments in a row, 9 levels, and no DTD.
namespace Quarn::XML::ParseLimits {

/// Something that makes every node slower to read or to print as it grows.
struct Limit {
    std::uint64_t m_usual;
    std::uint64_t m_most;
    const wchar_t* m_finding;
    const wchar_t* m_weighed; // what weighs, where the whole is out of proportion

    constexpr std::uint64_t excess(std::uint64_t count) const { return std::max(count, m_usual) - m_usual; }
};

constexpr Limit DEPTH{16, 256, L"elements are nested deeper than allowed", L"the depth of its elements"};
constexpr Limit ATTRIBUTES{32, 1024, L"an element has too many attributes", L"the attributes of its elements"};
constexpr Limit DISTINCT_NAMES{2048, 12288, L"there are too many distinct names and namespaces",
                               L"the number of its names and namespaces"};
constexpr Limit NAME_LENGTH{128, 1024, L"a name or a namespace is too long", L"the length of its names and namespaces"};
constexpr Limit PREFIXES_IN_SCOPE{1024, 1024, L"too many namespace declarations are in scope",
                                  L"its declarations in scope"};
constexpr Limit COMMENTS_IN_A_ROW{16, 2048, L"too many comments, instructions or CDATA sections stand in a row",
                                  L"its runs of comments, instructions or CDATA sections"};
constexpr Limit DTD_DECLARATIONS{0, 512, L"the DTD has too many declarations", L"its DTD"};

constexpr const Limit* WEIGHED[] = {
    &DEPTH, &ATTRIBUTES, &DISTINCT_NAMES, &NAME_LENGTH, &PREFIXES_IN_SCOPE, &COMMENTS_IN_A_ROW, &DTD_DECLARATIONS};

// What keeps to each limit can still add up. So each node weighs what is beyond the usual where it stands, and the
// whole must be in proportion to the bytes. A real document weighs nothing, however long it is.
constexpr std::uint64_t allowedWeight(std::uint64_t bytes)
{
    return std::min<std::uint64_t>(128 * bytes, 1 << 22) + 2 * bytes;
}

constexpr std::uint64_t NAMES_PER_WEIGHT = 32;    // as Xerces spreads them over the rows of its tables
constexpr std::uint64_t DTD_CHARACTER_WEIGHT = 8; // as a few of them make a node

// Even an empty entity takes time to expand, and much more of it inside another.
constexpr std::uint64_t EXPANSIONS = 20'000;
constexpr std::uint64_t EXPANSIONS_IF_NESTED = 2000;
constexpr std::uint64_t EXPANDED_CHARACTERS = 1 << 23; // if every entity were as long as the longest

// A playlist's descriptors are also copied and printed. They may have this many nodes, or else must have so many
// characters of names and text for each; real ones have 16 or more.
constexpr std::uint64_t FREE_DESCRIPTOR_NODES = 100'000;
constexpr std::uint64_t CHARACTERS_PER_DESCRIPTOR_NODE = 8;
constexpr std::uint64_t NODES_PER_DESCRIPTOR = 64; // for the document of its own that each becomes

} // namespace Quarn::XML::ParseLimits
