#pragma once

#include <Quarn/Basic/EnumHelper.h>

#include <cstdint>

namespace Korvel::Metadata::CPL {

/// The kind of a sequence, whose text is its element's name. UNDEFINED has no text.
enum class KORVEL_API SequenceType : std::int32_t {
    MAIN_IMAGE,
    MAIN_AUDIO,
    SUBTITLES,
    HEARING_IMPAIRED_CAPTIONS,
    VISUALLY_IMPAIRED_TEXT,
    COMMENTARY,
    KARAOKE,
    ANCILLARY_DATA,
    MARKER,
    UNDEFINED
};

/// The content kinds of SMPTE ST 2067-3; those from SUPPLEMENTAL on came with its 2016 edition.
enum class KORVEL_API StandardContentKind : std::uint32_t {
    ADVERTISEMENT,
    FEATURE,
    PSA,
    RATING,
    SHORT,
    TEASER,
    TEST,
    TRAILER,
    TRANSITIONAL,
    EPISODE,
    HIGHLIGHTS,
    EVENT,
    SUPPLEMENTAL,
    DOCUMENTARY
};

/// The marker labels of SMPTE ST 2067-3; FFDC and LFDC came with its 2016 edition. The text of UNDEFINED is empty.
enum class KORVEL_API MarkerLabel : std::uint16_t {
    FFBT,
    FFCB,
    FFCL,
    FFDL,
    FFEC,
    FFHS,
    FFMC,
    FFOB,
    FFOC,
    FFOI,
    FFSP,
    FFTC,
    FFTS,
    FTXC,
    FTXE,
    FTXM,
    LFBT,
    LFCB,
    LFCL,
    LFDL,
    LFEC,
    LFHS,
    LFMC,
    LFOB,
    LFOC,
    LFOI,
    LFSP,
    LFTC,
    LFTS,
    LTXC,
    LTXE,
    LTXM,
    FPCI,
    FFCO,
    LFCO,
    FFOA,
    LFOA,
    FFDC,
    LFDC,
    UNDEFINED
};

// Application identifications.
KORVEL_API extern const wchar_t* APPLICATION_2_ST_2067_20_2016;
KORVEL_API extern const wchar_t* APPLICATION_2E_ST_2067_21_2016;
KORVEL_API extern const wchar_t* APPLICATION_3_ST_2067_30_2013;
KORVEL_API extern const wchar_t* APPLICATION_4_CINEMA_MEZZANINE_ST_2067_40_2016;
KORVEL_API extern const wchar_t* APPLICATION_5_ACES_ST_2067_50_2018;
KORVEL_API extern const wchar_t* APPLICATION_PRORES_RDD_45_2017;

// The scopes of the standard content kinds and marker labels.
KORVEL_API extern const wchar_t* STANDARD_CONTENT_KIND_SCOPE_2013;
KORVEL_API extern const wchar_t* STANDARD_CONTENT_KIND_SCOPE_2016;
KORVEL_API extern const wchar_t* STANDARD_MARKERS_SCOPE_2013;
KORVEL_API extern const wchar_t* STANDARD_MARKERS_SCOPE_2016;

// The algorithms of a track file's hash.
KORVEL_API extern const wchar_t* HASH_ALGORITHM_SHA1;
KORVEL_API extern const wchar_t* HASH_ALGORITHM_SHA256;

} // namespace Korvel::Metadata::CPL

namespace Quarn::Basic {

template <>
const std::map<Korvel::Metadata::CPL::SequenceType, const wchar_t*>
    EnumToStringMap<Korvel::Metadata::CPL::SequenceType>::s_instance;
template <>
const std::map<Korvel::Metadata::CPL::StandardContentKind, const wchar_t*>
    EnumToStringMap<Korvel::Metadata::CPL::StandardContentKind>::s_instance;
template <>
const std::map<Korvel::Metadata::CPL::MarkerLabel, const wchar_t*>
    EnumToStringMap<Korvel::Metadata::CPL::MarkerLabel>::s_instance;

} // namespace Quarn::Basic
