/*
 * Completes a package so that its playlists' track files are accounted for. For each track file
 * resource, it adds the registered file's asset to the packing list if it is not there, and its
 * essence descriptor to the playlist if nothing there serves the resource. Sets of Ids and
 * descriptor texts, built first and updated with every addition, prevent duplicates. Resources
 * whose file is neither listed nor registered are logged and left alone.
 */
#include "TrackFileLinks.h"

#include <Korvel/Log.h>
#include <Korvel/Throw.h>

#include <set>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Korvel::Delivery {

using namespace Metadata;

namespace {

using Ids = std::set<Types::UUID>;

// Collects the Ids and at the same time refuses duplicates, as an Id must lead to one asset.
Ids assetIdsOf(const PKL::PackingList& packingList)
{
    Ids ids;
    for (std::size_t index = 0; index < packingList.assetCount(); ++index) {
        const Types::UUID& id = packingList.asset(index).id();
        if (!ids.insert(id).second)
            KORVEL_THROW(InvalidElement, L"IMP has two PackingList Assets with the same Id '", id, L"'.");
    }
    return ids;
}

Ids descriptorIdsOf(const CPL::CompositionPlaylist& playlist)
{
    Ids ids;
    for (std::size_t index = 0; index < playlist.essenceDescriptorsCount(); ++index) {
        const Types::UUID& id = playlist.essenceDescriptor(index).id();
        if (!ids.insert(id).second)
            KORVEL_THROW(InvalidElement, L"CompositionPlaylist has two Essence Descriptors with the same Id '", id,
                         L"'.");
    }
    return ids;
}

// A view into the descriptor's own buffer, valid only while the descriptor lives.
std::string_view textOf(const CPL::EssenceDescriptor& descriptor)
{
    return {reinterpret_cast<const char*>(descriptor.xmlBuffer()), descriptor.xmlBufferSize()};
}

std::unordered_set<std::string_view> descriptorTextsOf(const CPL::CompositionPlaylist& playlist)
{
    std::unordered_set<std::string_view> texts;
    for (std::size_t index = 0; index < playlist.essenceDescriptorsCount(); ++index)
        texts.insert(textOf(playlist.essenceDescriptor(index)));
    return texts;
}

// Flattens segments, sequences and resources into one list in playlist order, leaving out
// resources of other kinds.
std::vector<const CPL::TrackFileResource*> trackFileResourcesOf(const CPL::CompositionPlaylist& playlist)
{
    std::vector<const CPL::TrackFileResource*> resources;
    for (std::size_t segmentIndex = 0; segmentIndex < playlist.segmentsCount(); ++segmentIndex) {
        const CPL::Segment& segment = playlist.segment(segmentIndex);
        for (std::size_t sequenceIndex = 0; sequenceIndex < segment.sequenceCount(); ++sequenceIndex) {
            const CPL::Sequence& sequence = segment.sequence(sequenceIndex);
            for (std::size_t index = 0; index < sequence.resourceCount(); ++index)
                if (const auto* resource = dynamic_cast<const CPL::TrackFileResource*>(sequence.resource(index).get()))
                    resources.push_back(resource);
        }
    }
    return resources;
}

} // namespace

void linkTrackFiles(InteroperableMasterPackage& package, const TrackFileResourceManager& trackFiles,
                    const AM::AssetMap& assetMap)
{
    // One set for the whole package, so a track file used by several playlists gets a single
    // asset. The descriptor sets are made afresh for each playlist.
    Ids assetIds = assetIdsOf(package.packingList());
    for (std::size_t index = 0; index < package.compositionPlaylistCount(); ++index) {
        CPL::CompositionPlaylist& playlist = package.compositionPlaylist(index);
        Ids descriptorIds = descriptorIdsOf(playlist);
        std::unordered_set<std::string_view> descriptorTexts = descriptorTextsOf(playlist);

        for (const CPL::TrackFileResource* resource : trackFileResourcesOf(playlist)) {
            const Types::UUID& id = resource->trackFileId();
            const TrackFileResourceData* file = trackFiles.find(id);
            if (assetIds.contains(id)) {
                // A listed asset must already be in the Asset Map, even if its file is also
                // registered with the manager.
                if (!assetMap.find(id))
                    KORVEL_THROW(InvalidState, L"TrackFileResource with ID ", id,
                                 L" is registered in PackingList but not in AssetMap.");
            } else if (file) {
                package.packingList().appendAsset(file->packingListAsset);
                assetIds.insert(id);
            } else {
                KORVEL_LOG(INFO,
                           L"Sequence contains a Track File Resource that was neither added to the corresponding "
                           L"Packing List nor registered in the IMFPackager. Assuming this is a supplemental IMP.");
            }

            // The two Ids differ for a resource that the caller made, or that another packager read. Such a resource
            // names none of the playlist's descriptors in any case, so one of the same text serves it: each reading
            // gives the file's descriptor a new Id, and the playlist would gain one at every reopening.
            if (file && !descriptorIds.contains(resource->sourceEncoding())) {
                const CPL::EssenceDescriptor& descriptor = *file->essenceDescriptor;
                const bool isNamed = descriptor.id() == resource->sourceEncoding();
                // Equal text suffices only if the resource names some other Id. If it names A, the
                // file's descriptor is A and the playlist holds the same text as B, A is still
                // appended, or the reference would lead nowhere. If it names C, B serves and
                // nothing is added.
                const bool isHeld = descriptorIds.contains(descriptor.id()) ||
                                    (!isNamed && descriptorTexts.contains(textOf(descriptor)));
                if (!isHeld) {
                    playlist.appendEssenceDescriptor(file->essenceDescriptor);
                    descriptorIds.insert(descriptor.id());
                    descriptorTexts.insert(textOf(descriptor));
                }
                // Marks this Id as settled even when the serving descriptor has another, so later
                // resources in the playlist with the same source encoding skip the step.
                descriptorIds.insert(resource->sourceEncoding());
            }
        }
    }
}

} // namespace Korvel::Delivery
