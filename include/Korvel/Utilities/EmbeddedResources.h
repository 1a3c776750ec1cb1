/*
 * Declares, from a single list of names, the symbols through which the library's built-in files
 * are reached. The list macro takes another macro and applies it to each name, so the header's own
 * declarations and any other per-resource code can be generated from the same list and cannot
 * drift apart. The list stays defined for files that include this header, while the declaring
 * macro is dropped after its one use.
 */
#pragma once

#include <Korvel/Export.h>

#include <cstdint>

/// Applies a macro to the name of each file that is built into the library.
#define KORVEL_FOR_EACH_RESOURCE(APPLY)                                                                                \
    APPLY(IDR_MXF_REGXML_BIN)                                                                                          \
    APPLY(IDR_W3C_XMLDSGIG_CORE_XSD)                                                                                   \
    APPLY(IDR_IMF_CORE_CONSTRAINTS_2013_XSD)                                                                           \
    APPLY(IDR_IMF_CORE_CONSTRAINTS_XSD)                                                                                \
    APPLY(IDR_IMF_PACKING_LIST_2007_XSD)                                                                               \
    APPLY(IDR_IMF_PACKING_LIST_XSD)                                                                                    \
    APPLY(IDR_IMF_COMPOSITION_PLAYLIST_2013_XSD)                                                                       \
    APPLY(IDR_IMF_COMPOSITION_PLAYLIST_XSD)                                                                            \
    APPLY(IDR_IMF_OUTPUTPROFILELIST_XSD)                                                                               \
    APPLY(IDR_D_CINEMA_ASSET_MAP_XSD)                                                                                  \
    APPLY(IDR_D_CINEMA_XML_DATA_TYPES_XSD)                                                                             \
    APPLY(IDR_IMF_TEST_TYPES_XSD)

/// A resource is exported as its zlib stream, the length of that, and the length once inflated.
#define KORVEL_DECLARE_RESOURCE(name)                                                                                  \
    extern "C" KORVEL_API const unsigned char resource_##name[];                                                       \
    extern "C" KORVEL_API const std::uint64_t resource_##name##_len;                                                   \
    extern "C" KORVEL_API const std::uint64_t resource_##name##_original_len;

// IDR_MXF_REGXML_BIN, for example, becomes resource_IDR_MXF_REGXML_BIN,
// resource_IDR_MXF_REGXML_BIN_len and resource_IDR_MXF_REGXML_BIN_original_len. The array is
// declared without a bound, so sizeof cannot give its size and a reader needs the _len symbol. The
// definitions must have C linkage and exactly these names.
KORVEL_FOR_EACH_RESOURCE(KORVEL_DECLARE_RESOURCE)

#undef KORVEL_DECLARE_RESOURCE
