/*
 * Tests the metadata classes without any XML. The object tests cover which arguments and indexes
 * are refused, with what text, and whether copies are independent of their source. The timecode
 * tests convert between frame counts and addresses in both directions and check that a refused
 * change leaves the value as it was. Tests that use the Model fixture run on the library's test
 * base, while the timecode tests and the last Locale test do without it.
 */
#include <Korvel/Metadata/Metadata.h>
#include <Korvel/Metadata/Visitors/DelegateIMFObjectVisitor.h>

#include <support/Failure.h>
#include <support/LibraryTest.h>

#include <gmock/gmock.h>

namespace Korvel::Metadata {
namespace {

using namespace AM;
using namespace CPL;
using namespace OPL;
using namespace PKL;
using Core::KorvelPtr;
using testing::StartsWith;

using Model = Testing::LibraryTest;

TEST_F(Model, IndexErrorsNameTheList)
{
    CompositionPlaylist playlist;
    // Index 3 is past the end of every list here. An AssetMapAsset made from a path already holds
    // one chunk, which is why its text says "1" where the others say "0".
    const std::pair<std::string, std::string> cases[] = {
        {FAILURE_OF(AssetMap().asset(3)), "AssetMap containing just '0' Assets."},
        {FAILURE_OF(AssetMapAsset(L"a").chunk(3)), "Asset containing just '1' chunks."},
        {FAILURE_OF(PackingList().removeAsset(3)), "PackingList containing just '0' assets."},
        {FAILURE_OF(playlist.contentVersion(3)), "CompositionPlaylist containing just '0' content versions."},
        {FAILURE_OF(playlist.essenceDescriptor(3)), "CompositionPlaylist containing just '0' essence descriptors."},
        {FAILURE_OF(playlist.removeLocale(3)), "CompositionPlaylist containing just '0' locales."},
        {FAILURE_OF(playlist.segment(3)), "CompositionPlaylist containing just '0' segments."},
        {FAILURE_OF(Segment().sequence(3)), "Segment containing just '0' elements."},
        {FAILURE_OF(Sequence().resource(3)), "Sequence containing just '0' elements."},
        {FAILURE_OF(MarkerResource().marker(3)), "MarkerResource containing just '0' elements."},
        {FAILURE_OF(OutputProfileList().removeMacro(3)), "OutputProfileList containing just '0' macros."}};
    for (const auto& [failure, ending] : cases)
        EXPECT_EQ(failure, "IndexOutOfBounds: Requested out-of-bounds index '3' from " + ending);

    // Regions are checked by a condition whose source text becomes part of the message, so this
    // failure doesn't fit the common wording above. Index 0 is out of range as well when the list
    // is empty.
    EXPECT_EQ(FAILURE_OF(Locale().removeRegion(0)),
              "IndexOutOfBounds: index < m_impl -> m_regions.size (): Specified region index is out of Regions count.");
}

TEST_F(Model, RefusesWhatNoDocumentCanHold)
{
    // A lone "<" serves twice: as XML that can't be parsed, and as a valid pointer for the hash
    // row, so that the zero size alone causes that refusal.
    const unsigned char byte = '<';
    CompositionPlaylist playlist;
    Segment segment;
    // Gives the segment its one allowed marker sequence, so that the second one in the table is
    // refused.
    segment.appendSequence(new Sequence(SequenceType::MARKER, {}));

    // Labels are matched by case, hence "ffoc" is unknown. That row also contains the enum's
    // encoded type name, so renaming the enum or one of its namespaces changes the expected text.
    // The value 14 lies outside the named content kinds, although the cast to the enum compiles.
    const std::pair<std::string, std::string> cases[] = {
        {FAILURE_OF(AssetMap().appendAsset({})), "InvalidValue: asset.get () != nullptr: Cannot append"},
        {FAILURE_OF(playlist.appendSegment({})), "InvalidValue: segment.get () != nullptr: Cannot append"},
        {FAILURE_OF(OutputProfileList().appendMacro({})), "InvalidValue: alias.get () != nullptr: Cannot append"},
        {FAILURE_OF(Sequence().appendResource({})), "InvalidElement: resource.get () != nullptr: Requested"},
        {FAILURE_OF(playlist.appendEssenceDescriptor({})), "IndexOutOfBounds: Requested to append 'null'"},
        {FAILURE_OF(playlist.appendEssenceDescriptor(new EssenceDescriptor)),
         "IndexOutOfBounds: Requested to append empty"},
        {FAILURE_OF(segment.appendSequence(new Sequence(SequenceType::MARKER, {}))),
         "InvalidValue: m_impl -> m_sequences.empty ()"},
        {FAILURE_OF(TrackFileResource().setHash(nullptr, 20)), "InvalidValue: hashBufferSize > 0 && hashBuffer"},
        {FAILURE_OF(PackingListAsset().setHash(&byte, 0)), "InvalidValue: hashBufferSize > 0: Cannot set"},
        {FAILURE_OF(ContentMaturityRating(L"agency", nullptr)), "InvalidValue: cstr != nullptr"},
        {FAILURE_OF(EssenceDescriptor(&byte, 1)), "ParseError: m_descriptorDocument.get () != nullptr: Failed"},
        {FAILURE_OF(Marker(L"ffoc", 0)),
         "InvalidValue: Unknown enumeration string 'ffoc' received for enum 'N6Korvel8Metadata3CPL11MarkerLabelE', cannot convert to enumeration entry."},
        {FAILURE_OF(ContentKind(StandardContentKind{14})), "InvalidValue: Unknown enumeration entry '14' received"}};
    for (const auto& [failure, start] : cases)
        EXPECT_THAT(failure, StartsWith(start));
    EXPECT_EQ(FAILURE_OF(BaseResource(1).setRepeatCount(0)),
              "InvalidValue: Cannot set repeatCount value to '0' as it is defined as a positive (non-zero) integer by "
              "Section 6.11 @ SMPTE ST 2067-3:2016.");
}

TEST_F(Model, AnAssetMapKnowsItsAssetsByTheIdTheyWereAppendedWith)
{
    AssetMap assetMap;
    const KorvelPtr<AssetMapAsset> asset(new AssetMapAsset(L"reel.mxf"));
    // Copied before the asset's id changes below, since the test needs the old value for the
    // lookups.
    const Types::UUID id = asset->id();
    assetMap.appendAsset(asset);
    EXPECT_THAT(FAILURE_OF(assetMap.appendAsset(asset)), StartsWith("InvalidState: m_impl -> find (asset -> id ())"));
    // The refused duplicate must not have been added.
    EXPECT_EQ(assetMap.assetCount(), 1u);

    // The map goes on using the id from the time of appending: the old id still finds the asset
    // and the new one finds nothing. Changing an id later therefore doesn't re-register the asset.
    asset->setId(Types::UUID::createUnique());
    EXPECT_EQ(assetMap.find(id), asset.get());
    EXPECT_EQ(assetMap.find(asset->id()), nullptr);

    // Clearing must also empty the lookup by id, or find() would return an asset that the map no
    // longer lists.
    assetMap.clearAssets();
    EXPECT_EQ(assetMap.find(id), nullptr);
}

TEST_F(Model, ValuesAreCopiedAndRemovedInOrder)
{
    Locale locale;
    for (const wchar_t* language : {L"en", L"fr", L"de"})
        locale.appendLanguage(language);
    locale.appendContentMaturityRating({L"agency", L"12", Audience(L"teens", L"scope")});

    Locale copy;
    // Assigns to an existing object on purpose, which exercises the assignment operator and not
    // the copy constructor.
    copy = locale;
    // Removing index 1 from en, fr, de moves "de" into its place in the copy, while the source
    // keeps "fr" there.
    copy.removeLanguage(1);
    // The audience is reached through a pointer inside the rating, so this shows that the copy
    // goes down to nested objects.
    copy.contentMaturityRating(0).audience()->setValue(L"adults");
    EXPECT_STREQ(copy.language(1), L"de");
    EXPECT_STREQ(locale.language(1), L"fr");
    EXPECT_STREQ(locale.contentMaturityRating(0).audience()->value(), L"teens");
}

TEST_F(Model, StandardTextsBringTheScopeOfTheirEdition)
{
    // The scope follows the edition that introduced the text: EVENT gets the 2013 scope and
    // SUPPLEMENTAL the 2016 one.
    EXPECT_TRUE(*ContentKind(StandardContentKind::EVENT).scope() == STANDARD_CONTENT_KIND_SCOPE_2013);
    EXPECT_TRUE(*ContentKind(StandardContentKind::SUPPLEMENTAL).scope() == STANDARD_CONTENT_KIND_SCOPE_2016);

    Marker marker(MarkerLabel::LFOA, 0);
    EXPECT_TRUE(*marker.labelScope() == STANDARD_MARKERS_SCOPE_2013);
    // A plain string that equals a standard label updates the scope just as the enum value does.
    marker.setLabel(L"FFDC");
    EXPECT_TRUE(*marker.labelScope() == STANDARD_MARKERS_SCOPE_2016);
    // UNDEFINED stands for no standard text, so setting it leaves a scope chosen by the caller
    // alone.
    marker.setLabelScope(L"mine");
    marker.setLabel(MarkerLabel::UNDEFINED);
    EXPECT_TRUE(*marker.labelScope() == L"mine");
}

TEST_F(Model, DelegatingVisitorsReachTheBaseClass)
{
    // The using declaration keeps the inherited overloads visible, which the override would
    // otherwise hide. Calls for more derived types are passed on by the base visitor until they
    // reach this overload.
    struct IdCounter : Visitors::DelegateIMFObjectConstVisitor {
        using DelegateIMFObjectConstVisitor::visit;
        void visit(const IdentifiableIMFObject&) override { ++m_count; }
        int m_count = 0;
    } counter;

    TrackFileResource().accept(counter);
    PresetMacro().accept(counter);
    Marker().accept(counter);
    // Three objects are visited but just one of them may arrive as an identifiable object, and
    // once only, not once per level of its class hierarchy.
    EXPECT_EQ(counter.m_count, 1);
}

TEST(CompositionTimecode, ConvertsToFrameCountsAndBack)
{
    // Without drop-frame the count divides evenly: 86401 = 3600 * 24 + 1 gives 01:00:00:01. With
    // drop-frame at rate 30, two frame numbers are skipped each minute except every tenth, so an
    // hour has 108000 - 2 * 54 = 107892 frames, and frame 1800 is shown as 00:01:00:02. At rate 60
    // four numbers are skipped, so frame 3600 is 00:01:00:04 and 3601 is 00:01:00:05.
    const std::tuple<bool, unsigned char, long long, const wchar_t*> cases[] = {{false, 24, 86401, L"01:00:00:01"},
                                                                                {true, 30, 107892, L"01:00:00:00"},
                                                                                {true, 30, 1800, L"00:01:00:02"},
                                                                                {false, 50, 99, L"00:00:01:49"},
                                                                                {true, 60, 3601, L"00:01:00:05"}};
    for (const auto& [dropFrame, rate, count, address] : cases) {
        EXPECT_STREQ(CompositionTimecode(dropFrame, rate, count).timecodeStartAddress(L':').c_str(), address);
        EXPECT_EQ(CompositionTimecode(dropFrame, rate, address).toFrameCounter(), count);
    }
}

TEST(CompositionTimecode, ARefusalChangesNothing)
{
    const CompositionTimecode original(true, 30, 1, 2, 3, 4);
    CompositionTimecode timecode = original;
    // The limits are tested one step outside: rate 61, minute 60, and frame 30 at rate 30. In
    // "09:09:09:x9" the first three fields are valid and differ from the original, so storing them
    // before the last one is parsed would show in the final comparison. In drop-frame the address
    // 00:01:00:00 is one of the skipped numbers and has no frame count.
    const std::pair<std::string, std::string> cases[] = {
        {FAILURE_OF(timecode.setTimecodeRate(0)), "InvalidValue: timecodeRate != 0: Invalid TimecodeRate '0'"},
        {FAILURE_OF(timecode.setTimecodeRate(61)), "InvalidValue: Korvel doesn't support TimecodeRate value '61'"},
        {FAILURE_OF(timecode.setMinutes(60)), "InvalidValue: minutes <= 59: CompositionTimecode minutes"},
        {FAILURE_OF(timecode.setFrames(30)), "InvalidValue: CompositionTimecode frames value '30' shall"},
        {FAILURE_OF(timecode.setTimecodeStartAddress(nullptr)), "InvalidFormat: startAddress != nullptr"},
        {FAILURE_OF(timecode.setTimecodeStartAddress(L"09:09:09:x9")), "InvalidFormat: Failed to convert string 'x9'"},
        {FAILURE_OF(CompositionTimecode().toFrameCounter()), "InvalidState: m_rate != 0: TimecodeRate has not"},
        {FAILURE_OF(CompositionTimecode(false, 24, -1LL)), "MurelException"},
        {FAILURE_OF(CompositionTimecode(true, 30, 0, 1, 0, 0).toFrameCounter()), "InvalidValue"}};
    for (const auto& [failure, start] : cases)
        EXPECT_THAT(failure, StartsWith(start));
    EXPECT_TRUE(timecode == original);
}

TEST(Locale, OwnsItsRatingsAndKeepsThemInPlace)
{
    Locale locale;
    locale.appendContentMaturityRating({L"agency", L"first"});
    // Held across a hundred further appends, so the ratings must be stored in a way that doesn't
    // move them when the list grows.
    const ContentMaturityRating* first = &locale.contentMaturityRating(0);
    for (int count = 0; count < 100; ++count)
        locale.appendContentMaturityRating({L"agency", L"later"});
    Locale copy;
    copy = locale;
    copy.contentMaturityRating(0).setRating(L"changed");

    // Has to stop the test on a mismatch, because the next line reads through the old pointer,
    // which would dangle if the rating had moved.
    ASSERT_EQ(&locale.contentMaturityRating(0), first);
    EXPECT_STREQ(first->rating(), L"first");
}

} // namespace
} // namespace Korvel::Metadata
