// Reopens a delivery with the sanity checks on and prints what it holds. Given a title, it then adds a supplemental
// package: a new playlist that plays the track files of the first one again.

#include "Example.h"

using namespace Korvel;
using namespace Korvel::Metadata::CPL;
using Core::KorvelPtr;
using Delivery::InteroperableMasterPackage;

// Accepts each repair it is offered: fix is a reference, so setting it answers the caller.
struct Repairer : SanityCheck::SanityCheckListener {
    void onValidationFailure(SanityCheck::ValidationFailure& failure, bool& fix) override
    {
        std::cout << "Repairing: " << utf8(failure.fixDescription()) << '\n';
        fix = true;
    }
};

static void print(const InteroperableMasterPackage& package, const Metadata::AM::AssetMap& assetMap)
{
    const auto& packingList = package.packingList();
    std::cout << "Package " << utf8(packingList.id().to_string().c_str()) << '\n';
    for (std::size_t i = 0; i < package.compositionPlaylistCount(); ++i)
        std::cout << "  playlist \"" << utf8(package.compositionPlaylist(i).contentTitle().text()) << "\"\n";
    for (std::size_t i = 0; i < packingList.assetCount(); ++i) {
        // An asset may lack an entry in the map, or the entry a chunk, and both print as missing.
        // Of several chunks the first alone is shown.
        const auto* entry = assetMap.find(packingList.asset(i).id());
        const wchar_t* path = entry && entry->chunkCount() > 0 ? entry->chunk(0).path() : L"(missing)";
        std::cout << "  file " << utf8(path) << ", " << packingList.asset(i).size() << " bytes\n";
    }
}

// Builds new segments and sequences around the old resources, so the new playlist plays the same
// files in the same order. The edit rate and the application are taken from the original, while
// the date and the title are new.
static KorvelPtr<CompositionPlaylist> retitled(const CompositionPlaylist& original, const wchar_t* title)
{
    const KorvelPtr<CompositionPlaylist> playlist(new CompositionPlaylist(
        Types::DateTime::currentDateTime(), title, original.editRate(), original.applicationIdentification()));
    for (std::size_t i = 0; i < original.essenceDescriptorsCount(); ++i) {
        const EssenceDescriptor& descriptor = original.essenceDescriptor(i);
        const KorvelPtr<EssenceDescriptor> copy(
            new EssenceDescriptor(descriptor.xmlBuffer(), descriptor.xmlBufferSize()));
        // Resources name their descriptor by its id, so a copy under another id would leave them
        // without one.
        copy->setId(descriptor.id());
        playlist->appendEssenceDescriptor(copy);
    }
    for (std::size_t i = 0; i < original.segmentsCount(); ++i) {
        const KorvelPtr<Segment> segment(new Segment);
        for (std::size_t j = 0; j < original.segment(i).sequenceCount(); ++j) {
            const Sequence& track = original.segment(i).sequence(j);
            // Keeps the track id, by which sequences in successive segments form one track.
            const KorvelPtr<Sequence> sequence(new Sequence(track.sequenceType(), track.trackId()));
            for (std::size_t k = 0; k < track.resourceCount(); ++k)
                sequence->appendResource(track.resource(k));
            segment->appendSequence(sequence);
        }
        playlist->appendSegment(segment);
    }
    return playlist;
}

static void reopen(const Arguments& arguments)
{
    if (arguments.empty() || arguments.size() > 2)
        throw std::invalid_argument("Usage: Reopen FOLDER [TITLE]");

    // Declared before the loader, which is given its address, so it is destroyed after it.
    Repairer repairer;
    Delivery::BasicMapProfileLoader loader(arguments[0].c_str(), &repairer);
    for (std::size_t i = 0; i < loader.interoperableMasterPackageCount(); ++i)
        print(*loader.interoperableMasterPackage(i), *loader.assetMap());
    // Without a title no package is added, though loading may already have made repairs.
    if (arguments.size() == 1)
        return;

    const KorvelPtr<InteroperableMasterPackage> supplement(
        new InteroperableMasterPackage(L"Example Studio", L"Korvel example"));
    // Copies the first playlist of the first package, so the delivery must hold one.
    supplement->appendCompositionPlaylist(
        retitled(loader.interoperableMasterPackage(0)->compositionPlaylist(0), arguments[1].c_str()));

    // The loader's packager knows the old packages and writes only the new one, and the Asset Map.
    loader.imfPackager()->appendInteroperableMasterPackage(supplement);
    loader.imfPackager()->packageDelivery();
    // Reads the packager's map after packaging, so that the entries of the new files can be found.
    print(*supplement, loader.imfPackager()->assetMap());
}

int main(int argc, char** argv) { return run(reopen, argc, argv); }
