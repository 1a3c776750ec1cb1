/*
 * Defines the identifier strings used with composition playlists and the tables that give sequence
 * types, content kinds and marker labels their text. The scope strings are picked by ContentKind
 * and Marker, which choose between the two editions by comparing enumerators. The tables
 * specialise a Quarn template, so they sit in its namespace, and Marker and ContentKind reach text
 * through Quarn's enum helpers.
 */
#include <Korvel/Metadata/CPL/Constants.h>

namespace Korvel::Metadata::CPL {

// These strings are identifiers to be compared character by character, so even a changed slash or
// letter case makes a different one.
const wchar_t* APPLICATION_2_ST_2067_20_2016 = L"http://www.smpte-ra.org/schemas/2067-20/2016";
const wchar_t* APPLICATION_2E_ST_2067_21_2016 = L"http://www.smpte-ra.org/schemas/2067-21/2016";
const wchar_t* APPLICATION_3_ST_2067_30_2013 = L"http://www.smpte-ra.org/schemas/2067-30/2013";
const wchar_t* APPLICATION_4_CINEMA_MEZZANINE_ST_2067_40_2016 = L"http://www.smpte-ra.org/schemas/2067-40/2016";
// The year in the name differs from the year in the URI. The string is what identifies the
// application, so it must not be adjusted to match the name.
const wchar_t* APPLICATION_5_ACES_ST_2067_50_2018 = L"http://www.smpte-ra.org/ns/2067-50/2017";
// This one is a tag URI, which only names something, so code must not expect every identifier here
// to start with http.
const wchar_t* APPLICATION_PRORES_RDD_45_2017 = L"tag:apple.com,2017:imf:rdd45:2017";

// The part after # separates content kinds from markers, as both share the same base for a given
// edition.
const wchar_t* STANDARD_CONTENT_KIND_SCOPE_2013 = L"http://www.smpte-ra.org/schemas/2067-3/2013#content-kind";
const wchar_t* STANDARD_CONTENT_KIND_SCOPE_2016 = L"http://www.smpte-ra.org/schemas/2067-3/2016#content-kind";
const wchar_t* STANDARD_MARKERS_SCOPE_2013 = L"http://www.smpte-ra.org/schemas/2067-3/2013#standard-markers";
const wchar_t* STANDARD_MARKERS_SCOPE_2016 = L"http://www.smpte-ra.org/schemas/2067-3/2016#standard-markers";

// The two algorithms come from different W3C namespaces, XML Signature and XML Encryption, so one
// URI cannot be formed from the other by swapping the ending.
const wchar_t* HASH_ALGORITHM_SHA1 = L"http://www.w3.org/2000/09/xmldsig#sha1";
const wchar_t* HASH_ALGORITHM_SHA256 = L"http://www.w3.org/2001/04/xmlenc#sha256";

} // namespace Korvel::Metadata::CPL

namespace Quarn::Basic {

using Korvel::Metadata::CPL::MarkerLabel;
using Korvel::Metadata::CPL::SequenceType;
using Korvel::Metadata::CPL::StandardContentKind;

// The map orders its entries by enumerator value, whatever order they are listed in. It is filled
// during dynamic initialisation, so static initialisers in other source files cannot count on it
// being ready.
template <>
const std::map<SequenceType, const wchar_t*> EnumToStringMap<SequenceType>::s_instance = {
    {SequenceType::MAIN_IMAGE, L"MainImageSequence"},
    {SequenceType::MAIN_AUDIO, L"MainAudioSequence"},
    {SequenceType::SUBTITLES, L"SubtitlesSequence"},
    {SequenceType::HEARING_IMPAIRED_CAPTIONS, L"HearingImpairedCaptionsSequence"},
    {SequenceType::VISUALLY_IMPAIRED_TEXT, L"VisuallyImpairedTextSequence"},
    {SequenceType::COMMENTARY, L"CommentarySequence"},
    {SequenceType::KARAOKE, L"KaraokeSequence"},
    {SequenceType::ANCILLARY_DATA, L"AncillaryDataSequence"},
    {SequenceType::MARKER, L"MarkerSequence"},
};

// Moving a row here has no effect on a kind's scope; ContentKind derives that from the order of
// the enumerators themselves.
template <>
const std::map<StandardContentKind, const wchar_t*> EnumToStringMap<StandardContentKind>::s_instance = {
    {StandardContentKind::ADVERTISEMENT, L"advertisement"},
    {StandardContentKind::FEATURE, L"feature"},
    {StandardContentKind::PSA, L"psa"},
    {StandardContentKind::RATING, L"rating"},
    {StandardContentKind::SHORT, L"short"},
    {StandardContentKind::TEASER, L"teaser"},
    {StandardContentKind::TEST, L"test"},
    {StandardContentKind::TRAILER, L"trailer"},
    {StandardContentKind::TRANSITIONAL, L"transitional"},
    {StandardContentKind::EPISODE, L"episode"},
    {StandardContentKind::HIGHLIGHTS, L"highlights"},
    {StandardContentKind::EVENT, L"event"},
    {StandardContentKind::SUPPLEMENTAL, L"supplemental"},
    {StandardContentKind::DOCUMENTARY, L"documentary"},
};

// Marker turns a label into text and later back into a label, so the texts have to stay distinct
// for the same label to return. UNDEFINED is the value for which Marker assigns no scope.
template <>
const std::map<MarkerLabel, const wchar_t*> EnumToStringMap<MarkerLabel>::s_instance = {
    {MarkerLabel::FFBT, L"FFBT"},  {MarkerLabel::FFCB, L"FFCB"}, {MarkerLabel::FFCL, L"FFCL"},
    {MarkerLabel::FFDL, L"FFDL"},  {MarkerLabel::FFEC, L"FFEC"}, {MarkerLabel::FFHS, L"FFHS"},
    {MarkerLabel::FFMC, L"FFMC"},  {MarkerLabel::FFOB, L"FFOB"}, {MarkerLabel::FFOC, L"FFOC"},
    {MarkerLabel::FFOI, L"FFOI"},  {MarkerLabel::FFSP, L"FFSP"}, {MarkerLabel::FFTC, L"FFTC"},
    {MarkerLabel::FFTS, L"FFTS"},  {MarkerLabel::FTXC, L"FTXC"}, {MarkerLabel::FTXE, L"FTXE"},
    {MarkerLabel::FTXM, L"FTXM"},  {MarkerLabel::LFBT, L"LFBT"}, {MarkerLabel::LFCB, L"LFCB"},
    {MarkerLabel::LFCL, L"LFCL"},  {MarkerLabel::LFDL, L"LFDL"}, {MarkerLabel::LFEC, L"LFEC"},
    {MarkerLabel::LFHS, L"LFHS"},  {MarkerLabel::LFMC, L"LFMC"}, {MarkerLabel::LFOB, L"LFOB"},
    {MarkerLabel::LFOC, L"LFOC"},  {MarkerLabel::LFOI, L"LFOI"}, {MarkerLabel::LFSP, L"LFSP"},
    {MarkerLabel::LFTC, L"LFTC"},  {MarkerLabel::LFTS, L"LFTS"}, {MarkerLabel::LTXC, L"LTXC"},
    {MarkerLabel::LTXE, L"LTXE"},  {MarkerLabel::LTXM, L"LTXM"}, {MarkerLabel::FPCI, L"FPCI"},
    {MarkerLabel::FFCO, L"FFCO"},  {MarkerLabel::LFCO, L"LFCO"}, {MarkerLabel::FFOA, L"FFOA"},
    {MarkerLabel::LFOA, L"LFOA"},  {MarkerLabel::FFDC, L"FFDC"}, {MarkerLabel::LFDC, L"LFDC"},
    {MarkerLabel::UNDEFINED, L""},
};

} // namespace Quarn::Basic
