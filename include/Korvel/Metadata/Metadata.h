#pragma once

// Every class of the four IMF documents.

#include <Korvel/Metadata/AM/AssetMap.h>
#include <Korvel/Metadata/AM/AssetMapAsset.h>
#include <Korvel/Metadata/AM/Chunk.h>
#include <Korvel/Metadata/CPL/Audience.h>
#include <Korvel/Metadata/CPL/BaseResource.h>
#include <Korvel/Metadata/CPL/CompositionPlaylist.h>
#include <Korvel/Metadata/CPL/CompositionTimecode.h>
#include <Korvel/Metadata/CPL/ContentKind.h>
#include <Korvel/Metadata/CPL/ContentMaturityRating.h>
#include <Korvel/Metadata/CPL/ContentVersion.h>
#include <Korvel/Metadata/CPL/EssenceDescriptor.h>
#include <Korvel/Metadata/CPL/Locale.h>
#include <Korvel/Metadata/CPL/Marker.h>
#include <Korvel/Metadata/CPL/MarkerResource.h>
#include <Korvel/Metadata/CPL/Segment.h>
#include <Korvel/Metadata/CPL/Sequence.h>
#include <Korvel/Metadata/CPL/TrackFileResource.h>
#include <Korvel/Metadata/IMFObject.h>
#include <Korvel/Metadata/IdentifiableIMFObject.h>
#include <Korvel/Metadata/OPL/Macro.h>
#include <Korvel/Metadata/OPL/OutputProfileList.h>
#include <Korvel/Metadata/OPL/PresetMacro.h>
#include <Korvel/Metadata/PKL/PackingList.h>
#include <Korvel/Metadata/PKL/PackingListAsset.h>
