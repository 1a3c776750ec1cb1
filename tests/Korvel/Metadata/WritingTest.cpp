/*
 * Builds an Asset Map, a Packing List, a Composition Playlist and an Output Profile List in
 * memory, writes each as XML and compares the text with an expected file. That file is also loaded
 * and written again, which has to give the same text. The builder functions use fixed Ids and
 * dates, as generated values would not match the files. The remaining tests pin down the errors
 * for documents that cannot be written, the use of one visitor for one document, and what a failed
 * save leaves on disk.
 */
#include "Documents.h"

#include <support/Failure.h>
#include <support/LibraryTest.h>
#include <support/Reference.h>

#include <gmock/gmock.h>

namespace Korvel::Metadata {
namespace {

using namespace AM;
using namespace CPL;
using namespace OPL;
using namespace PKL;
using Core::KorvelPtr;
using testing::StartsWith;

// Twenty characters, the length of a SHA-1 digest. The pointer does not carry that length, so
// callers pass 20 beside it.
const auto* const DIGEST = reinterpret_cast<const unsigned char*>("0123456789abcdefghij");

// The number goes into the last of the 16 bytes. Using it twice makes a reference: 5 is the Id of
// the essence descriptor in fullPlaylist() and also appears in the resource of pictureSequence().
Types::UUID numberedId(std::uint8_t number)
{
    Types::UUID id;
    id[15] = number;
    return id;
}

template <typename Object, typename... Arguments>
KorvelPtr<Object> make(std::uint8_t idNumber, const Arguments&... arguments)
{
    KorvelPtr<Object> object(new Object(arguments...));
    object->setId(numberedId(idNumber));
    return object;
}

KorvelPtr<Sequence> markerSequence()
{
    const KorvelPtr<Marker> marker(new Marker(MarkerLabel::FFOC, 12));
    marker->setAnnotation(L"First frame");
    const auto resource = make<MarkerResource>(1, 480u);
    resource->appendMarker(marker);
    resource->appendMarker(new Marker(MarkerLabel::LFDC, 479));
    const auto sequence = make<Sequence>(2, SequenceType::MARKER, numberedId(3));
    sequence->appendResource(resource);
    return sequence;
}

KorvelPtr<Sequence> pictureSequence()
{
    const auto resource = make<TrackFileResource>(4, 250u, numberedId(5), numberedId(6));
    resource->setAnnotation(L"Reel 1");
    resource->setEditRate({24000, 1001});
    // Entry point and source duration use up the whole resource: 10 + 240 = 250, the duration
    // given to the constructor.
    resource->setEntryPoint(10);
    resource->setSourceDuration(240);
    resource->setRepeatCount(2);
    resource->setKeyId(numberedId(7));
    // The hash and its algorithm are set as a pair; RefusesIncompleteDocuments removes one of them
    // at a time and expects writing to fail.
    resource->setHash(DIGEST, 20);
    resource->setHashAlgorithm(CPL::HASH_ALGORITHM_SHA1);
    const auto sequence = make<Sequence>(8, SequenceType::MAIN_IMAGE, numberedId(9));
    sequence->appendResource(resource);
    return sequence;
}

KorvelPtr<CompositionPlaylist> fullPlaylist()
{
    const auto playlist = make<CompositionPlaylist>(10, Types::DateTime(L"2016-03-01T12:00:00.25-05:30"),
                                                    Types::UserText(L"Été 🎬", L"fr"), Types::Rational(24000, 1001),
                                                    APPLICATION_2E_ST_2067_21_2016);
    playlist->setAnnotation(L"<Cut> & \"print\"");
    playlist->setIssuer(L"Issuer");
    playlist->setCreator(L"Creator");
    playlist->setContentOriginator(L"Originator");
    playlist->setContentKind(ContentKind(StandardContentKind::FEATURE));
    playlist->appendContentVersion({L"urn:example:cut:1", L"Theatrical"});
    playlist->setCompositionTimecode({false, 24, 1, 2, 3, 4});
    playlist->setTotalRunningTime({0, 0, 20});

    // The spaces around the name and the element with nothing but a space show that white space in
    // a descriptor is kept. The size passed below counts UTF-8 bytes, not characters.
    const std::string_view xml =
        R"(<r:Descriptor xmlns:r="urn:example"><r:Name> 𝄞 </r:Name><r:Blank> </r:Blank></r:Descriptor>)";
    playlist->appendEssenceDescriptor(
        make<EssenceDescriptor>(5, reinterpret_cast<const unsigned char*>(xml.data()), xml.size()));

    const KorvelPtr<Locale> locale(new Locale);
    locale->setAnnotation(L"Québec");
    locale->appendLanguage(L"fr-CA");
    locale->appendRegion(L"CA");
    locale->appendContentMaturityRating({L"urn:example:agency", L"13+", Audience(L"Teens", L"urn:example:scope")});
    playlist->appendLocale(locale);

    const auto segment = make<Segment>(11);
    segment->setAnnotation(L"Act 1");
    // The order matters: RefusesIncompleteDocuments takes sequence 1 for the picture and casts its
    // first resource to TrackFileResource, which would throw std::bad_cast for a marker resource.
    segment->appendSequence(markerSequence());
    segment->appendSequence(pictureSequence());
    playlist->appendSegment(segment);
    return playlist;
}

class Writing : public Testing::LibraryTest {
protected:
    /// Every member shows in the file, so a document that writes it again has loaded the same values.
    static void expectWrittenAndLoaded(const IMFObject& document, const std::string& kind)
    {
        const std::string expected = Testing::readFile(expectedFile(kind));
        // The load below reads the expected file and not the text just written, so mistakes in
        // writer and loader cannot cancel each other out.
        EXPECT_EQ(xmlOf(document), expected);
        EXPECT_EQ(xmlOf(*load(kind, expectedFile(kind))), expected);
    }

    const Types::DateTime m_date{L"2016-03-01T12:00:00Z"};
    const Types::UserText m_note{L"Été 🎬", L"fr"};
    const Types::UserText m_creator{L"Creator"};
    const Types::UserText m_issuer{L"Issuer"};
    const Testing::TemporaryFolder m_folder;
};

TEST_F(Writing, AnAssetMap)
{
    const auto asset = make<AssetMapAsset>(1, L"bobines/été 1.xml", true);
    asset->setAnnotationText(L"Asset");
    asset->chunk(0).setVolumeIndex(1);
    asset->chunk(0).setOffset(2);
    // This is 2^64 - 1, the largest unsigned 64-bit value, which a detour through a signed or
    // narrower type would change.
    asset->chunk(0).setLength(18446744073709551615u);
    const auto assetMap = make<AssetMap>(2, m_creator, 3u, m_date, m_issuer);
    assetMap->setAnnotationText(m_note);
    assetMap->appendAsset(asset);
    expectWrittenAndLoaded(*assetMap, "AssetMap");
}

TEST_F(Writing, APackingList)
{
    const auto asset =
        make<PackingListAsset>(1, DIGEST, 20u, 1234u, AssetMimeType::APPLICATION_MXF, PKL::HASH_ALGORITHM_SHA1);
    asset->setAnnotationText(L"Asset");
    asset->setOriginalFileName(L"reel.mxf");
    const auto packingList = make<PackingList>(2, m_date, m_issuer, m_creator);
    packingList->setAnnotationText(m_note);
    packingList->setIconId(numberedId(3));
    packingList->setGroupId(numberedId(4));
    packingList->appendAsset(asset);
    expectWrittenAndLoaded(*packingList, "PackingList");
}

TEST_F(Writing, ACompositionPlaylist) { expectWrittenAndLoaded(*fullPlaylist(), "CompositionPlaylist"); }

TEST_F(Writing, AnOutputProfileList)
{
    const auto list = make<OutputProfileList>(1, m_date, numberedId(2));
    list->setAnnotation(m_note);
    list->setIssuer(m_issuer);
    list->setCreator(m_creator);
    list->appendMacro(new PresetMacro(L"Proxy", L"urn:example:preset"));
    list->macro(0).setAnnotation(L"Macro");
    expectWrittenAndLoaded(*list, "OutputProfileList");
}

TEST_F(Writing, TheExpectedFilesPassThePublishedSchemas)
{
    SKIP_WITHOUT_REFERENCE_DATA();
    for (const char* kind : {"AssetMap", "CompositionPlaylist", "OutputProfileList", "PackingList"})
        EXPECT_TRUE(Testing::passesPublishedSchemas(expectedFile(kind))) << kind;
}

TEST_F(Writing, RefusesIncompleteDocuments)
{
    // The cases below pass lambdas without captures, which convert to this function pointer. Each
    // gets a playlist that could be written but for the one change.
    const auto failureAfter = [](void (*change)(Sequence&, TrackFileResource&)) {
        const auto playlist = fullPlaylist();
        Sequence& picture = playlist->segment(0).sequence(1);
        change(picture, dynamic_cast<TrackFileResource&>(*picture.resource(0)));
        return FAILURE_OF(xmlOf(*playlist));
    };
    // Setting the month to 13 raises nothing here; the date is refused only when it is written.
    AssetMap misdated;
    misdated.issueDate().setMonth(13);

    // The first two cases are the halves of one rule: an algorithm needs a hash, and a hash needs
    // an algorithm. Only the start of each message is compared.
    const std::pair<std::string, std::string> cases[] = {
        {failureAfter([](auto&, auto& resource) { resource.clearHash(); }),
         "InvalidState: trackFileResource.hashBufferSize () != 0"},
        {failureAfter([](auto&, auto& resource) { resource.clearHashAlgorithm(); }),
         "InvalidState: trackFileResource.hashBufferSize () == 0"},
        {failureAfter([](auto& sequence, auto&) { sequence.setSequenceType(SequenceType::UNDEFINED); }),
         "InvalidValue: Unknown enumeration entry '9'"},
        {FAILURE_OF(xmlOf(CompositionPlaylist())), "InvalidValue: *compositionPlaylist.applicationIdentification ()"},
        {FAILURE_OF(xmlOf(OutputProfileList())), "InvalidElement: outputProfileList.macrosCount () > 0"},
        {FAILURE_OF(xmlOf(misdated)), "InvalidValue: Unexpected value of '13'"},
        {FAILURE_OF(xmlOf(Segment())), "TypeNotSupported: Cannot serialize an object of type Segment directly"}};
    for (const auto& [failure, start] : cases)
        EXPECT_THAT(failure, StartsWith(start));
}

TEST_F(Writing, TheFacadeTakesOneDocument)
{
    const std::wstring path = Testing::wide(m_folder / "out.xml");
    Visitors::SerializationVisitor visitor;
    // A refused document leaves the visitor empty, so serializeTo() finds nothing to write and the
    // playlist can still be accepted afterwards.
    EXPECT_THAT(FAILURE_OF(CompositionPlaylist().accept(visitor)), StartsWith("InvalidValue"));
    EXPECT_THAT(FAILURE_OF(visitor.serializeTo(path.c_str())),
                StartsWith("InvalidState: m_document.get () != nullptr"));

    // The test keeps no pointer to this playlist, so the visitor must by now hold all that the
    // later serializeTo() needs.
    fullPlaylist()->accept(visitor);
    EXPECT_THAT(FAILURE_OF(AssetMap().accept(visitor)), StartsWith("InvalidState: m_document.get () == nullptr"));
    visitor.serializeTo(path.c_str());
    EXPECT_EQ(Testing::readFile(m_folder / "out.xml"), Testing::readFile(expectedFile("CompositionPlaylist")));
}

TEST_F(Writing, AFailedSaveIsAnIOErrorAndKeepsTheOldFile)
{
    const auto isSaveError = StartsWith("IOError: XMLManager::saveToFile (*m_document, targetPath): Error occurred");
    EXPECT_THAT(FAILURE_OF(save(AssetMap(), m_folder / "missing/out.xml")), isSaveError);

    Testing::writeFile(m_folder / "out.xml", "old");
    // XML 1.0 has no way to hold the bell character, so this save fails over the content and not
    // over the path.
    EXPECT_THAT(FAILURE_OF(save(AssetMap(L"bell \a", 1, m_date, m_issuer), m_folder / "out.xml")), isSaveError);
    EXPECT_EQ(Testing::readFile(m_folder / "out.xml"), "old");
    // Nothing else may remain beside the old file, such as a half-written temporary.
    EXPECT_THAT(Testing::namesIn(m_folder.path()), testing::ElementsAre("out.xml"));
}

} // namespace
} // namespace Korvel::Metadata
