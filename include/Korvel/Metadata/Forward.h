#pragma once

namespace Korvel::Metadata {

class IMFObject;
class IdentifiableIMFObject;

namespace AM {
class AssetMap;
class AssetMapAsset;
class Chunk;
} // namespace AM

namespace CPL {
class Audience;
class BaseResource;
class CompositionPlaylist;
class CompositionTimecode;
class ContentKind;
class ContentMaturityRating;
class ContentVersion;
class EssenceDescriptor;
class Locale;
class Marker;
class MarkerResource;
class Segment;
class Sequence;
class TrackFileResource;
} // namespace CPL

namespace OPL {
class Macro;
class OutputProfileList;
class PresetMacro;
} // namespace OPL

namespace PKL {
class PackingList;
class PackingListAsset;
} // namespace PKL

} // namespace Korvel::Metadata
