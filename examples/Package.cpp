// Packages track files that lie in a folder: the first as the picture, any others as sound tracks.

#include "Example.h"

using namespace Korvel;
using namespace Korvel::Metadata::CPL;
using Core::KorvelPtr;

static void package(const Arguments& arguments)
{
    if (arguments.size() < 2)
        throw std::invalid_argument("Usage: Package FOLDER PICTURE.mxf [SOUND.mxf ...]");
    Delivery::IMFPackager packager(arguments[0].c_str(), L"Korvel example", L"Example Studio");

    const KorvelPtr<Segment> segment(new Segment);
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const auto type = i == 1 ? SequenceType::MAIN_IMAGE : SequenceType::MAIN_AUDIO;
        const KorvelPtr<Sequence> sequence(new Sequence(type, Types::UUID::createUnique()));
        sequence->appendResource(packager.registerTrackFileResource(arguments[i].c_str()));
        segment->appendSequence(sequence);
    }

    const Types::Rational editRate = *segment->sequence(0).resource(0)->editRate();
    const KorvelPtr<CompositionPlaylist> playlist(new CompositionPlaylist(
        Types::DateTime::currentDateTime(), L"Example", editRate, APPLICATION_2E_ST_2067_21_2016));
    playlist->appendSegment(segment);

    const KorvelPtr<Delivery::InteroperableMasterPackage> package(
        new Delivery::InteroperableMasterPackage(L"Example Studio", L"Korvel example"));
    package->appendCompositionPlaylist(playlist);
    packager.appendInteroperableMasterPackage(package);

    std::cout << "Wrote " << utf8(packager.packageDelivery().assetMapPath()) << '\n';
}

int main(int argc, char** argv) { return run(package, argc, argv); }
