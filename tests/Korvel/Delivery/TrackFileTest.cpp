/*
 * Checks how a packager registers MXF track files: which id, edit rate, duration and descriptor it
 * reads from them, and which failure it raises for a broken one. Real files come from a table of
 * expected rows and are followed through packaging and loading, while synthetic ones are built in
 * memory, altered in one respect and registered from a temporary folder. Registration yields a
 * resource, and packaging then yields the hash, the size and the written playlist, so the tests on
 * real files must do both in that order.
 */
#include <Korvel/Korvel.h>

#include <support/Failure.h>
#include <support/Files.h>
#include <support/LibraryTest.h>
#include <support/MXFBuilder.h>
#include <support/Outline.h>
#include <support/Reference.h>

#include <gmock/gmock.h>

#include <thread>

namespace Korvel::Delivery {
namespace {

namespace fs = std::filesystem;
using namespace Metadata::CPL;
using Core::KorvelPtr;
using Testing::batchOf;
using Testing::bigEndian;
using testing::HasSubstr;
using Testing::MXFBuilder;
using testing::StartsWith;
using Testing::wide;

// Lays out the numerator and then the denominator as four big-endian bytes each, so 24/1 becomes
// 00 00 00 18 00 00 00 01. Nothing is reduced or checked, which lets the failure cases pass a zero
// or negative denominator.
std::string rate(std::int32_t numerator, std::int32_t denominator)
{
    return bigEndian(numerator, 4) + bigEndian(denominator, 4);
}

/// Packages the one resource, which is how its descriptor and its asset come to light.
KorvelPtr<InteroperableMasterPackage> package(IMFPackager& packager, const KorvelPtr<TrackFileResource>& resource)
{
    const KorvelPtr<CompositionPlaylist> playlist(new CompositionPlaylist({}, L"Title", {24, 1}, L"urn:example"));
    playlist->appendSegment(new Segment);
    // Each level has to be appended before index 0 can reach into it: segment, then sequence, then
    // resource.
    playlist->segment(0).appendSequence(new Sequence(SequenceType::MAIN_IMAGE, {}));
    playlist->segment(0).sequence(0).appendResource(resource);
    const KorvelPtr<InteroperableMasterPackage> package(new InteroperableMasterPackage(L"Issuer", L"Creator"));
    package->appendCompositionPlaylist(playlist);
    packager.appendInteroperableMasterPackage(package);
    packager.packageDelivery();
    return package;
}

// Writes the bytes to a fresh folder and registers them there. The packager is a temporary that
// dies with the return statement, before the folder does, and the returned resource outlives both.
KorvelPtr<TrackFileResource> registerBytes(const std::string& bytes)
{
    const Testing::TemporaryFolder folder;
    Testing::writeFile(folder / "track.mxf", bytes);
    return IMFPackager(wide(folder.path()).c_str(), L"Creator", L"Issuer").registerTrackFileResource(L"track.mxf");
}

using TrackFiles = Testing::LibraryTest;

TEST_F(TrackFiles, RealFilesGiveTheirValuesAndDescriptors)
{
    SKIP_WITHOUT_REFERENCE_DATA();
    for (const auto& row : Testing::expectedRows("tracks")) {
        SCOPED_TRACE(row.at("file"));
        const Testing::TemporaryFolder folder;
        // The path is made absolute because a relative link target would be resolved against the
        // folder that holds the link, not the working directory.
        fs::path file = fs::absolute(Testing::referenceFolder() / "tracks" / row.at("file"));
        fs::create_symlink(file, folder / "track.mxf");
        IMFPackager packager(wide(folder.path()).c_str(), L"Creator", L"Issuer");
        // The outcome column holds either "registers" or the failure class that must open the
        // message, followed by a colon. Rows of the second kind end here, as there is no resource
        // to package.
        if (row.at("outcome") != "registers") {
            EXPECT_THAT(FAILURE_OF(packager.registerTrackFileResource(L"track.mxf")),
                        StartsWith(row.at("outcome") + ":"));
            continue;
        }

        const auto resource = packager.registerTrackFileResource(L"track.mxf");
        EXPECT_EQ(resource->trackFileId(), Types::UUID(wide(row.at("track_file_id")).c_str()));
        EXPECT_EQ(*resource->editRate(), Types::Rational(wide(row.at("edit_rate")).c_str()));
        EXPECT_EQ(std::to_string(resource->intrinsicDuration()), row.at("intrinsic_duration"));

        const auto packed = package(packager, resource);
        const auto& asset = packed->packingList().asset(0);
        const std::string& hash = row.at("sha1");
        using Quarn::Utilities::StringHelper::encodeBase64;
        // The sha1 column holds Base64 text, not hex, so it is only widened for the comparison.
        // The resource and the packing list asset must both carry that hash.
        EXPECT_EQ(encodeBase64(resource->hashBuffer(), resource->hashBufferSize()),
                  std::wstring(hash.begin(), hash.end()));
        EXPECT_EQ(encodeBase64(asset.hashBuffer(), asset.hashBufferSize()), std::wstring(hash.begin(), hash.end()));
        EXPECT_EQ(std::to_string(asset.size()), row.at("size"));

        // Compared after the way through the playlist's file, as a validator sees it.
        BasicMapProfileLoader loader(wide(folder.path()).c_str());
        const auto& descriptor = loader.interoperableMasterPackage(0)->compositionPlaylist(0).essenceDescriptor(0);
        // replace_extension changes the path in place, turning a.mxf into a.descriptor.xml, so the
        // link has to be made from it earlier.
        const auto expected =
            Quarn::XML::XMLManager::loadFromFile(wide(file.replace_extension(".descriptor.xml")).c_str(), {});
        // A failed assertion leaves the whole test, so later rows are not run.
        ASSERT_TRUE(expected);
        EXPECT_EQ(Testing::outline(*descriptor.impl().essenceDescriptorNode()),
                  Testing::outline(*expected->getDocumentElement()));
    }
}

TEST_F(TrackFiles, TheDurationIsExactWhateverItsSize)
{
    // The length must come back unchanged under each rate. 4'000'000'000 exceeds 32 bits, and
    // INT64_MAX would be rounded to 2^63 if it passed through a double.
    const std::tuple<std::int64_t, std::int32_t, std::int32_t> cases[] = {
        {0, 24, 1}, {1000, 24000, 1001}, {INT64_MAX, 48000, 1}, {4'000'000'000, INT32_MAX, INT32_MAX - 1}};
    for (const auto& [length, numerator, denominator] : cases) {
        MXFBuilder file;
        file["Sequence"]["ComponentLength"] = bigEndian(length, 8);
        file["Track"]["EditRate"] = rate(numerator, denominator);
        EXPECT_EQ(registerBytes(file.bytes())->intrinsicDuration(), static_cast<unsigned long long>(length));
    }
}

TEST_F(TrackFiles, EachKindOfBrokenFileHasItsFailure)
{
    // Static storage lets the lambdas use this without capturing it, and only captureless lambdas
    // convert to the function pointer in the table.
    static const auto to = MXFBuilder::referenceTo;
    struct Case {
        void (*m_break)(MXFBuilder&);
        const char* m_class;
        const char* m_text;
    };
    const Case cases[] = {
        {[](auto& file) { file.m_hasFooter = false; }, "IOError", "Couldn't find Footer Partition"},
        {[](auto& file) { file.m_hasFooter = file.m_hasRandomIndex = false; }, "IOError", "Couldn't find Footer"},
        {[](auto& file) { file.m_metadataInHeader = false; }, "InvalidFormat", "Unable to find a partition with"},
        {[](auto& file) { file.erase("Preface"); }, "InvalidFormat", "Preface not found"},
        {[](auto& file) { file.erase("Storage"); }, "InvalidFormat", "No ContentStorage defined"},
        {[](auto& file) { file.erase("Material"); }, "InvalidFormat", "Material Package not found"},
        {[](auto& file) { file.erase("Track"); }, "InvalidFormat", "shall have a single TimelineTrack"},
        {[](auto& file) {
             // Both entries refer to the same track. The count of two is refused with the same
             // text as a missing track.
             file["Material"]["PackageTracks"] = batchOf({to("Track"), to("Track")});
         },
         "InvalidFormat", "shall have a single TimelineTrack"},
        {[](auto& file) { file["Sequence"].m_class = "SourceClip"; }, "InvalidFormat", "Sequence Missing"},
        {[](auto& file) { file["Sequence"]["ComponentObjects"] = batchOf({}); }, "NotImplemented", "Expect 1"},
        {[](auto& file) { file.erase("Clip"); }, "InvalidFormat", "Null StructuralComponent"},
        {[](auto& file) { file["Clip"].m_class = "Filler"; }, "InvalidFormat", "is not a SourceClip"},
        {[](auto& file) { file["Clip"].erase("SourcePackageID"); }, "InvalidFormat", "does not point to Top-Level"},
        {[](auto& file) { file.erase("Source"); }, "InvalidFormat",
         "Could find a package with PackageUID 'urn:smpte:umid:060a2b34.01010105.01010f20.13000000.00112233.44554677.8899aabb.00000001'."},
        {[](auto& file) { file["Material"]["PackageID"] = file.packageId(1); }, "InvalidFormat", "Multiple packages"},
        {[](auto& file) { file["Source"].m_class = "Filler"; }, "InvalidFormat", "set that is not a Package"},
        {[](auto& file) { file["Clip"]["SourcePackageID"] = file["Material"]["PackageID"]; }, "InvalidFormat",
         "Top-Level Source Package not found"},
        {[](auto& file) { file["Descriptor"].m_class = "Filler"; }, "InvalidFormat", "doesn't have a descriptor"},
        {[](auto& file) { file.erase("Descriptor"); }, "InvalidFormat", "doesn't have a descriptor"},
        {[](auto& file) { file["Descriptor"].m_class = "MultipleDescriptor"; }, "InvalidElement",
         "shall not reference a MultipleDescriptor"},
        {[](auto& file) { file["Track"].erase("EditRate"); }, "InvalidElement", "TrackID '2' doesn't have EditRate"},
        {[](auto& file) { file["Descriptor"].m_class = "060e2b34.027f0101.0e7f0000.00000000"; }, "MurelException",
         "Error occured parsing Single-Essence MXF file '"},
        {[](auto& file) { file["Track"]["EditRate"] = rate(24, 0); }, "MurelException", "no positive edit rate"},
        {[](auto& file) { file["Track"]["EditRate"] = rate(INT32_MIN, -1); }, "MurelException", "no positive edit"},
        {[](auto& file) { file["Sequence"]["ComponentLength"] = bigEndian(-1, 8); }, "MurelException", "negative"},
        {[](auto& file) {
             // The length alone is not the trouble: INT64_MAX registers at 48000/1 in the duration
             // test, but is refused together with 24000/1001.
             file["Sequence"]["ComponentLength"] = bigEndian(INT64_MAX, 8);
             file["Track"]["EditRate"] = rate(24000, 1001);
         },
         "MurelException", "does not fit into 64 bits"}};
    // A new builder for each row keeps one row's damage out of the next.
    for (const Case& row : cases) {
        MXFBuilder file;
        row.m_break(file);
        // The class must open the message, while the text may stand anywhere in it, so rows can
        // quote just a fragment.
        EXPECT_THAT(FAILURE_OF(registerBytes(file.bytes())),
                    testing::AllOf(StartsWith(row.m_class), HasSubstr(row.m_text)));
    }
    // An empty file has no partitions at all and gives the same text as one without a footer.
    EXPECT_THAT(FAILURE_OF(registerBytes("")), HasSubstr("Couldn't find Footer Partition"));
}

TEST_F(TrackFiles, ThreadsShareTheDictionary)
{
    // A jthread joins when destroyed, so the end of this vector waits for all four registrations.
    std::vector<std::jthread> threads;
    // Each number goes into its own file and must return as the last byte of that file's id, which
    // would expose results mixed between threads. It is captured by value because the loop goes on
    // changing it. All threads use the name track.mxf, so their temporary folders must differ.
    for (std::uint8_t number = 0; number < 4; ++number)
        threads.emplace_back(
            [number] { EXPECT_EQ(registerBytes(MXFBuilder(number).bytes())->trackFileId()[15], number); });
}

} // namespace
} // namespace Korvel::Delivery
