/*
 * Builds small deliveries in a temporary folder, loads them and compares the outcome and the log
 * with what is expected. Tests gather assets with pack and add, then finish writes the Packing
 * List and the Asset Map from the gathered text, so it has to run before load and can run again
 * after changes. The result of load is a single string, either a failure or three counts. The
 * cases separate faults that end the whole load, such as a broken Asset Map, from those that cost
 * one asset and leave a line in the log.
 */
#include <Korvel/Delivery/BasicMapProfileLoader.h>

#include <Korvel/Metadata/Metadata.h>
#include <Korvel/SanityCheck/ValidatorRegistry.h>
#include <Korvel/SanityCheck/Validators/HashAlgorithmValidator.h>
#include <Korvel/Utilities/Cryptography.h>
#include <Quarn/Utilities/StringHelper.h>

#include <support/DocumentText.h>
#include <support/Failure.h>
#include <support/Files.h>
#include <support/LibraryTest.h>
#include <support/LogCapture.h>
#include <support/Reference.h>

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace Korvel::Delivery {
namespace {

using namespace Testing::DocumentText;
namespace fs = std::filesystem;
namespace StringHelper = Quarn::Utilities::StringHelper;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

struct Listener : SanityCheck::SanityCheckListener {
    explicit Listener(bool repairs) : m_repairs(repairs) {}

    void onValidationFailure(SanityCheck::ValidationFailure&, bool& fix) override
    {
        // The flag has to arrive as false, which means no repair unless the listener asks for one.
        // The exchange checks that and stores this listener's answer in one step.
        EXPECT_FALSE(std::exchange(fix, m_repairs));
        ++m_calls;
    }

    bool m_repairs;
    int m_calls = 0;
};

std::string sha1Of(const std::string& bytes)
{
    // The Packing List holds hashes as Base64 text, so the raw digest is encoded before it can go
    // into a Hash element.
    const auto digest = Utilities::Cryptography::computeSHA1(bytes.data(), bytes.size());
    return StringHelper::wcstringToUTF8(StringHelper::encodeBase64(digest.ptr(), digest.size()).c_str());
}

/// How many packages, playlists and Output Profile Lists there are, as in "1 2 0".
std::string contentsOf(BasicMapProfileLoader&& loader)
{
    std::size_t playlists = 0;
    std::size_t outputProfileLists = 0;
    for (std::size_t i = 0; i < loader.interoperableMasterPackageCount(); ++i) {
        playlists += loader.interoperableMasterPackage(i)->compositionPlaylistCount();
        // The comparison yields 0 or 1, so the sum counts the packages that have a list.
        outputProfileLists += loader.interoperableMasterPackage(i)->outputProfileList() != nullptr;
    }
    return std::to_string(loader.interoperableMasterPackageCount()) + " " + std::to_string(playlists) + " " +
           std::to_string(outputProfileLists);
}

class Loader : public Testing::LibraryTest {
protected:
    /// Puts an asset into the Packing List alone.
    void pack(int number, const std::string& bytes, const std::string& algorithm = SHA1, const char* type = "text/xml")
    {
        // Size is written as 1 whatever the length of the bytes, and these documents still load.
        // The hash is a SHA-1 digest even when another algorithm is named, which the test with
        // SHA256 relies on.
        m_packed += element("Asset", element("Id", id(number)) + element("Hash", sha1Of(bytes)) + element("Size", "1") +
                                         element("Type", type) + "<HashAlgorithm Algorithm='" + algorithm + "'/>");
    }

    void add(int number, const std::string& path, const std::string& bytes, const std::string& algorithm = SHA1)
    {
        // An absolute path replaces the delivery folder in this join, and one with dots can climb
        // out of it. The test of paths that leave the folder uses both to place its file outside.
        Testing::writeFile(m_delivery / path, bytes);
        pack(number, bytes, algorithm);
        m_entries += entry(number, {path});
    }

    /// Writes the Packing List and the Asset Map, and returns the folder.
    std::wstring finish(const std::vector<std::string>& packingListPaths = {"pkl.xml"})
    {
        // The file pkl.xml is written whether or not the given paths name it. The paths become the
        // chunks of asset 99, so an empty list gives an asset without chunks and two paths give
        // one with two.
        Testing::writeFile(m_delivery / "pkl.xml", packingList(m_packed));
        Testing::writeFile(m_delivery / "ASSETMAP.xml", assetMap(m_entries + entry(99, packingListPaths, true)));
        return Testing::wide(m_delivery);
    }

    std::string load(const fs::path& path, Listener* listener = nullptr) const
    {
        // One of the two strings is empty: when the constructor throws, contents is not assigned,
        // and without a failure the text of FAILURE_OF is empty. The sum is therefore either the
        // failure or the counts.
        std::string contents;
        const std::string failure =
            FAILURE_OF(contents = contentsOf(BasicMapProfileLoader(Testing::wide(path).c_str(), listener)));
        return failure + contents;
    }

    std::string at(const std::string& path) const { return m_delivery / path; }

    Testing::TemporaryFolder m_folder;
    // Initialised from m_folder, which must stay declared above it. The space and the accent send
    // each path in these tests through the conversion to wide text.
    const fs::path m_delivery = m_folder / "livraison é";
    std::string m_entries;
    std::string m_packed;
    const Testing::LogCapture m_log;
};

TEST_F(Loader, HandsOutReadOnlyPackagesAndAPackagerWithCopiesOfTheAssets)
{
    add(1, "cpl.xml", playlist("2016"));
    add(2, "sub/opl.xml", outputProfileList());
    pack(3, "", SHA1, "application/mxf");
    // Asset 3 is a track file that does not exist on disk. The load must not report it, as the
    // check for an empty error log shows, and its optional fields serve to test the copy further
    // down.
    m_entries += element("Asset", element("Id", id(3)) + "<AnnotationText>note</AnnotationText><PackingList>false"
                                                         "</PackingList><ChunkList><Chunk><Path>absent.mxf</Path>"
                                                         "<VolumeIndex>2</VolumeIndex><Offset>3</Offset><Length>4"
                                                         "</Length></Chunk></ChunkList>");
    m_entries += entry(4, {"second.xml"}, true);
    // The search starts at position 1 to pass over the first Asset tag at position 0, so the text
    // is cut before the second asset. This Packing List holds the playlist alone and comes first
    // in the Asset Map, which makes pkl.xml package 1.
    Testing::writeFile(at("second.xml"), packingList(m_packed.substr(0, m_packed.find("<Asset>", 1))));

    auto loader = std::make_unique<BasicMapProfileLoader>(finish().c_str());
    const auto loaded = loader->assetMap();
    const auto package = loader->interoperableMasterPackage(1);
    const auto packager = loader->imfPackager();
    EXPECT_EQ(
        FAILURE_OF(loader->interoperableMasterPackage(2)),
        "IndexOutOfBounds: Requested out-of-bounds index '2' from Basic Map Profile Loader containing just '2' IMPs.");
    // Whatever the loader handed out must outlive it, so the checks below run after it is gone.
    loader.reset();

    EXPECT_TRUE(package->readOnly());
    EXPECT_EQ(package->packingList().assetCount(), 3u);
    EXPECT_EQ(package->compositionPlaylistCount(), 1u);
    EXPECT_NE(package->outputProfileList(), nullptr);
    EXPECT_EQ(&packager->interoperableMasterPackage(1), package.get());
    EXPECT_THAT(m_log.lines("ERROR"), IsEmpty());
    EXPECT_THAT(m_log.lines("DEBUG"), Not(Contains(StartsWith("DEBUG SanityCheckListener"))));

    const auto& copy = packager->assetMap();
    // Changes the loaded map after the packager was made. The packager's map must still say
    // absent.mxf, which proves that its assets are copies, while the package checked above is the
    // same object in both.
    loaded->asset(2).chunk(0).setPath(L"changed");
    EXPECT_NE(copy.id(), loaded->id());
    EXPECT_STREQ(copy.creator().text(), L"the creator");
    EXPECT_STREQ(copy.issuer().text(), L"the issuer");
    EXPECT_EQ(copy.volumeCount(), 2u);
    ASSERT_EQ(copy.assetCount(), 5u);
    EXPECT_EQ(copy.asset(0).packingList(), nullptr);
    EXPECT_EQ(copy.asset(2).id(), loaded->asset(2).id());
    EXPECT_THAT(copy.asset(2).annotationText(), testing::Pointee(Types::UserText(L"note")));
    EXPECT_THAT(copy.asset(2).packingList(), testing::Pointee(false));
    const auto& chunk = copy.asset(2).chunk(0);
    EXPECT_STREQ(chunk.path(), L"absent.mxf");
    EXPECT_THAT((std::vector{chunk.volumeIndex(), chunk.offset(), chunk.length()}),
                ElementsAre(testing::Pointee(2), testing::Pointee(3), testing::Pointee(4)));
}

TEST_F(Loader, TakesTheFolderOrItsAssetMap)
{
    add(1, "cpl.xml", playlist("2013"));
    finish();

    // The folder itself and its Asset Map are both accepted, and the name of the map is matched
    // without regard to case: the file on disk is ASSETMAP.xml in all three rounds.
    for (const char* path : {"", "ASSETMAP.xml", "assetMap.XML"})
        EXPECT_EQ(load(at(path)), "1 1 0") << path;
    // A path with another name is taken for a folder, so the name of the map is appended to it in
    // the failure.
    EXPECT_EQ(load(at("ASSETMAP.xml.old")),
              "NotFound: Couldn't find Asset at '" + at("ASSETMAP.xml.old/ASSETMAP.xml") + "'.");
    EXPECT_EQ(load("file://" + at("")), "NotImplemented: BasicMapProfileLoader doesn't support handling File URLs.");
    EXPECT_THAT(FAILURE_OF(BasicMapProfileLoader(nullptr)), StartsWith("InvalidValue"));

    Listener listener(true);
    // The current folder belongs to the whole process, so it is put back at the end. A failed
    // EXPECT_EQ does not leave the function and cannot skip that step.
    const fs::path before = fs::current_path();
    fs::current_path(m_delivery);
    // The Asset Map still says cpl.xml while the file is now CPL.xml. The playlist is found all
    // the same, here with a listener that agrees to repairs.
    fs::rename("cpl.xml", "CPL.xml");
    EXPECT_EQ(load("ASSETMAP.xml", &listener), "1 1 0");
    fs::current_path(before);
}

TEST_F(Loader, LogsAndSkipsTheDocumentsThatItCannotUse)
{
    const std::string sound = playlist("2016");
    pack(1, sound);
    add(2, "missing", sound);
    // The hash is taken from these bytes and the file is overwritten below, so the two no longer
    // match.
    add(3, "altered", "<before/>");
    add(4, "invalid", playlist("2016", {"<Unknown/>"}));
    add(5, "empty", "");
    add(6, "foreign", assetMap(entry(1, {"a"})));
    // Its bytes change like those of asset 3, but the entry names SHA256. The mismatch does not
    // keep it out, so it counts as one of the two playlists, next to asset 8.
    add(7, "not hashed", "<before/>", SHA256);
    add(8, "sound", sound);
    fs::remove(at("missing"));
    Testing::writeFile(at("altered"), sound);
    Testing::writeFile(at("not hashed"), sound);
    finish();

    EXPECT_EQ(load(m_delivery), "1 2 0");
    EXPECT_THAT(
        m_log.lines(),
        testing::IsSupersetOf({
            "ERROR AssetMap doesn't contain an Asset with Id '" + id(1) + "' referenced from the PackingList Asset.",
            "ERROR Couldn't find AssetMap's asset referenced from the PackingList having relative-path reference "
            "'missing' from the absolute path '" +
                m_delivery.string() + "'.",
            "ERROR Skipping PackingList Asset with Id '" + id(3) +
                "' as its SHA-1 hash sum doesn't match the computed one: " + sha1Of(sound),
            "ERROR Failed to load PackingList XML asset with Id '" + id(4) + "'.",
            "ERROR Failed to load PackingList XML asset with Id '" + id(5) + "'.",
            "WARN Skipping PackingList Asset with Id '" + id(6) + "' as it has unsupported 'AssetMap' root element.",
        }));
}

TEST_F(Loader, ReadsAFileOnceHoweverOftenItIsNamed)
{
    add(1, "cpl.xml", playlist("2016"));
    // Another spelling of the same path, with the same bytes, so that assets 1 and 2 lead to one
    // file.
    add(2, "./cpl.xml", playlist("2016"));
    pack(1, playlist("2016"));
    // Fourth entry of the Packing List, with a hash that does not fit the file. It is skipped,
    // which leaves three playlists per package.
    pack(1, "another hash");
    for (int number = 10; number < 30; ++number) {
        Testing::writeFile(at(std::to_string(number)), packingList(m_packed));
        // Each round adds a Packing List file of its own and one more reference to pkl.xml, which
        // exists only after finish.
        m_entries += entry(number, {std::to_string(number)}, true) + entry(number + 20, {"./pkl.xml"}, true);
    }
    finish();

    Listener listener(false);
    // Twenty numbered lists, twenty references to ./pkl.xml and the entry from finish make 41
    // packages, and 41 times three playlists is 123.
    EXPECT_EQ(load(m_delivery, &listener), "41 123 0");
    // The validators run once per file read: one Asset Map, 21 Packing Lists (twenty numbered ones
    // and pkl.xml) and one playlist, despite the 123 references to it.
    EXPECT_THAT(m_log.lines(), Contains(StartsWith("DEBUG SanityCheckListener provided")).Times(1 + 21 + 1));
}

TEST_F(Loader, FailsOnABrokenAssetMapOrPackingList)
{
    add(1, "opl.xml", outputProfileList());
    Testing::writeFile(at("broken.xml"), "<PackingList/>");
    // These faults concern the Asset Map or the Packing List itself, so the load fails as a whole
    // instead of skipping something. The empty list makes the Asset Map invalid, since its asset
    // then has no chunk.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "IOError: Couldn't load Asset XML document '" + at("ASSETMAP.xml") + "'."},
        {{"absent.xml"}, "NotFound: Couldn't find Asset at '" + at("absent.xml") + "'."},
        {{"broken.xml"}, "IOError: Couldn't load Asset XML document '" + at("broken.xml") + "'."},
        {{"pkl.xml", "pkl.xml"},
         "InvalidElement: pklAsset -> chunkCount () == 1: AssetMap's PackingList asset shall have a single chunk."},
    };
    for (const auto& [paths, failure] : cases) {
        finish(paths);
        EXPECT_EQ(load(m_delivery), failure);
    }

    add(2, "second.xml", outputProfileList());
    finish();
    EXPECT_EQ(load(m_delivery), "InvalidElement: Loaded PackingList asset with Id '" + id(2) +
                                    "' contains more than 1 OutputProfileList.");

    // The Packing List still names assets 1 and 2, but the first now has two chunks. That ends the
    // load before the second profile list is reached.
    m_entries = entry(1, {"opl.xml", "opl.xml"});
    finish();
    EXPECT_EQ(load(m_delivery),
              "InvalidElement: assetMapAsset.chunkCount () == 1: PackingList's asset shall have a single chunk.");
}

TEST_F(Loader, OpensNoPathThatLeavesTheFolderButFollowsLinks)
{
    // The folder has to exist, or the system could not resolve sub/../../outside.xml when the file
    // is written.
    fs::create_directories(at("sub"));
    add(1, "../outside.xml", playlist("2016"));
    add(2, "sub/../../outside.xml", playlist("2016"));
    add(3, m_folder / "outside.xml", playlist("2016"));
    fs::create_symlink("../outside.xml", at("link.xml"));
    // Writing through the link puts the same bytes into outside.xml once more. The four assets
    // thus share one file with a fitting hash, and the path alone decides which of them load.
    add(4, "link.xml", playlist("2016"));
    finish();

    EXPECT_EQ(load(m_delivery), "1 1 0");
    EXPECT_THAT(m_log.lines("ERROR"), AllOf(SizeIs(3), Each(testing::HasSubstr("leaves the delivery folder"))));

    // Both paths lead to the real Packing List inside the folder and are still refused: the first
    // climbs out before it returns, the second is absolute. For a Packing List this fails the
    // load.
    for (const std::string& path : {std::string("../livraison é/pkl.xml"), at("pkl.xml")}) {
        finish({path});
        EXPECT_THAT(load(m_delivery), StartsWith("InvalidValue: PackingList path '" + path + "' leaves"));
    }
}

TEST_F(Loader, ReadsNothingButRegularFiles)
{
    fs::create_directories(at("folder"));
    // Reading this device would not come to an end, and opening a pipe without a writer would
    // block, so the kind of file has to be checked before it is read.
    fs::create_symlink("/dev/zero", at("device"));
    ASSERT_EQ(mkfifo(at("pipe").c_str(), 0600), 0);

    // Each path serves twice: as the Packing List, where it ends the load, and as an ordinary
    // asset for the load after the loop, where it is logged and skipped.
    for (int number = 0; const char* path : {"folder", "device", "pipe"}) {
        pack(++number, "");
        m_entries += entry(number, {path});
        finish({path});
        EXPECT_EQ(load(m_delivery), "IOError: Asset at '" + at(path) + "' is not a regular file.");
    }
    finish();
    EXPECT_EQ(load(m_delivery), "1 0 0");
    EXPECT_THAT(m_log.lines("ERROR"), AllOf(SizeIs(3), Each(StartsWith("ERROR Failed to open AssetMap asset '"))));
}

TEST_F(Loader, ShowsEveryFindingUntilTheListenerAsksForARepair)
{
    // The registry is shared by the whole process, so the factory has to be cleared at the end, or
    // later tests would meet it.
    SanityCheck::ValidatorRegistry::registerValidatorFactory(
        std::make_shared<SanityCheck::Validators::HashAlgorithmValidatorFactory>());
    const std::string text = playlist("2013", {HASH_OF_20_BYTES + "<HashAlgorithm/>"});
    add(1, "cpl.xml", text);
    finish();

    Listener refusing(false);
    EXPECT_EQ(load(m_delivery, &refusing), "1 0 0");
    // With every repair refused the listener is shown both findings, and the playlist is left out.
    // The log is checked before the next load because its lines add up: three validation runs, one
    // for each document.
    EXPECT_EQ(refusing.m_calls, 2);
    EXPECT_THAT(m_log.lines(),
                Contains("DEBUG SanityCheckListener provided. Going through registered validators.").Times(3));
    EXPECT_THAT(m_log.lines(), Contains(StartsWith("WARN Validator detected issue in the XML document being loaded: "
                                                   "Validation failed with HashAlgorithm node present"))
                                   .Times(2));

    Listener repairing(true);
    EXPECT_EQ(load(m_delivery, &repairing), "1 1 0");
    // After the first accepted repair no second finding is shown, so one call is enough to load
    // the playlist.
    EXPECT_EQ(repairing.m_calls, 1);
    EXPECT_THAT(m_log.lines(), Contains("INFO Fix requested for failed validation. Attempting fix: Offending "
                                        "HashAlgorithm node will be removed before parsing the document.")
                                   .Times(1));
    // The repair applies to the document in memory, and the file keeps its bytes.
    EXPECT_EQ(Testing::readFile(at("cpl.xml")), text);

    // Without the validator nobody offers the repair, so the same willing listener no longer gets
    // the playlist.
    SanityCheck::ValidatorRegistry::clearValidatorFactories();
    EXPECT_EQ(load(m_delivery, &repairing), "1 0 0");
}

TEST_F(Loader, ReferenceDeliveriesLoadAsExpected)
{
    SKIP_WITHOUT_REFERENCE_DATA();
    for (const Testing::Row& row : Testing::expectedRows("deliveries")) {
        const fs::path copy = m_folder / row.at("folder");
        fs::create_directory(copy);
        fs::copy(Testing::referenceFolder() / "deliveries" / row.at("folder"), copy, fs::copy_options::recursive);

        const auto expectOutcome = [&](Listener* listener, const std::string& suffix) {
            const std::string outcome = row.at("outcome" + suffix);
            // The table counts packages only where the delivery loads without repairs.
            const auto count = [&](const char* column) { return row.at(column).empty() ? "[0-9]+" : row.at(column); };
            // The playlist column depends on the suffix, while packages and profile lists have one
            // column each. Where that is empty, a pattern for a number stands in.
            const std::string contents =
                count("packages") + " " + row.at("playlists" + suffix) + " " + count("output_profile_lists");
            // The regular expression has to match the whole text. A row that loads with one
            // package, two playlists and no profile list expects "1 2 0", while one with the
            // outcome IOError expects a text that starts with "IOError:".
            EXPECT_THAT(load(copy, listener), testing::MatchesRegex(outcome == "loads" ? contents : outcome + ":.*"))
                << row.at("folder") << suffix;
        };
        Listener refusing(false);
        Listener repairing(true);
        expectOutcome(nullptr, "");
        // What no repair mends fails alike for every listener.
        expectOutcome(&refusing, row.at("outcome_with_repairs") == "loads" ? "" : "_with_repairs");
        expectOutcome(&repairing, "_with_repairs");
    }
}

} // namespace
} // namespace Korvel::Delivery
