// Packages track files that lie in a folder: the picture files one after the other, and the sound files beside them.

#include "Example.h"

using namespace Korvel;
using namespace Korvel::Metadata::CPL;
using Core::KorvelPtr;

// Registers the files first, since the sequences are filled with the resources that this returns.
// packageDelivery() comes last, once the playlist is in its package and the package in the
// packager.
static void package(const Arguments& arguments)
{
    if (arguments.size() < 2)
        throw std::invalid_argument("Usage: Package FOLDER TRACK.mxf ...");
    Delivery::IMFPackager packager(arguments[0].c_str(), L"Korvel example", L"Example Studio");

    const KorvelPtr<Sequence> picture(new Sequence(SequenceType::MAIN_IMAGE, Types::UUID::createUnique()));
    const KorvelPtr<Sequence> sound(new Sequence(SequenceType::MAIN_AUDIO, Types::UUID::createUnique()));
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const auto resource = packager.registerTrackFileResource(arguments[i].c_str());
        // Tells sound from picture by the rate: 48,000 samples a second lies above 8000, while
        // 24000/1001 truncates to 23.
        const bool countsSamples = resource->editRate()->trunc() >= 8000;
        (countsSamples ? sound : picture)->appendResource(resource);
    }

    const KorvelPtr<Segment> segment(new Segment);
    // A delivery of sound alone leaves the picture sequence empty, and it is then not added.
    for (const auto& sequence : {picture, sound}) {
        if (sequence->resourceCount() > 0)
            segment->appendSequence(sequence);
    }

    // The picture's rate if there is a picture, because that sequence comes first, and otherwise
    // the sound's. The argument check ensures at least one resource.
    const Types::Rational editRate = *segment->sequence(0).resource(0)->editRate();
    const KorvelPtr<CompositionPlaylist> playlist(new CompositionPlaylist(
        Types::DateTime::currentDateTime(), L"Example", editRate, APPLICATION_2E_ST_2067_21_2016));
    playlist->appendSegment(segment);

    const KorvelPtr<Delivery::InteroperableMasterPackage> package(
        new Delivery::InteroperableMasterPackage(L"Example Studio", L"Korvel example"));
    package->appendCompositionPlaylist(playlist);
    packager.appendInteroperableMasterPackage(package);

    const Delivery::IMFDeliveryReference delivery = packager.packageDelivery();
    std::cout << "Wrote " << utf8(delivery.assetMapPath()) << '\n';
}

int main(int argc, char** argv) { return run(package, argc, argv); }
