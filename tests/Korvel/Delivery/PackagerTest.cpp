/*
 * Registers track files, puts playlists into packages, lets packageDelivery write the documents
 * and checks the result on disk. The fixture supplies a delivery folder and a packager for it,
 * while reopen gives a new packager that starts from the written files. Many tests make a call
 * fail and then look at the folder, because a refused or interrupted delivery must leave the
 * earlier one usable. Several turn on the difference between writable packages, whose documents
 * may be written again, and read-only ones, whose files must keep fitting their hashes.
 */
#include "Packaging.h"

#include <Korvel/Logger.h>

#include <log4cplus/spi/loggingevent.h>

#include <csignal>
#include <cstdlib>

#include <sys/resource.h>
#include <sys/stat.h>

namespace Korvel::Delivery::Packaging {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

/// Lets no file grow beyond a few bytes once the packager announces the document with this index.
class FullDisk {
public:
    // SIGXFSZ would end the process at the first write beyond the limit; once it is ignored, the
    // write fails with an error instead. The limit is saved before the appender is added, because
    // from then on a log line can lower it.
    explicit FullDisk(int documentIndex)
        : m_trigger(new Trigger(documentIndex)), m_handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        Logger::instance().getLogger().addAppender(m_trigger);
    }

    ~FullDisk()
    {
        // The limit goes back up before the handler is restored. In the other order a write in
        // between could still hit the low limit and end the process.
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
        Logger::instance().removeAppender(m_trigger);
    }

private:
    struct Trigger : Testing::RecordingAppender {
        explicit Trigger(int countdown) : m_countdown(countdown) {}

        void append(const log4cplus::spi::InternalLoggingEvent& event) override
        {
            // Other messages do not touch the countdown. With a start of 2, the first two
            // documents lower it to 0, and the third finds 0 and sets the limit. After that it is
            // negative, so the trigger fires once.
            if (!event.getMessage().starts_with("Serializing") || m_countdown-- != 0)
                return;
            rlimit limit;
            getrlimit(RLIMIT_FSIZE, &limit);
            // The soft limit alone is lowered. The hard limit stays, so the destructor can raise
            // the soft one again without special rights.
            limit.rlim_cur = 100;
            setrlimit(RLIMIT_FSIZE, &limit);
        }

        int m_countdown;
    };

    log4cplus::SharedAppenderPtr m_trigger;
    void (*m_handler)(int);
    rlimit m_limit;
};

TEST_F(Packager, RefusesNullsAndBadIndexes)
{
    // A package without playlists and a fresh reference, so index 0 is already out of bounds in
    // the checks below.
    InteroperableMasterPackage package(L"Issuer", L"Creator");
    IMFDeliveryReference reference;
    for (const std::string& failure :
         {FAILURE_OF(InteroperableMasterPackage(nullptr)), FAILURE_OF(package.appendCompositionPlaylist(nullptr)),
          FAILURE_OF(m_packager.appendInteroperableMasterPackage(nullptr)), FAILURE_OF(IMFPackager(nullptr, L"", L"")),
          FAILURE_OF(m_packager.registerTrackFileResource(nullptr)), FAILURE_OF(reference.setAssetMapPath(nullptr))})
        EXPECT_THAT(failure, StartsWith("InvalidValue"));
    EXPECT_EQ(FAILURE_OF(reference.appendPackingListPath(nullptr)),
              "InvalidValue: Attempting to insert nullptr PackingList path to IMFDeliveryReference.");

    const std::string start = "IndexOutOfBounds: Requested out-of-bounds index '0' from ";
    EXPECT_EQ(FAILURE_OF(package.compositionPlaylist(0)),
              start + "InteroperableMasterPackage containing just '0' compositionPlaylists.");
    EXPECT_EQ(FAILURE_OF(m_packager.interoperableMasterPackage(0)),
              start + "IMFPackager containing just '0' interoperableMasterPackages.");
    EXPECT_EQ(FAILURE_OF(reference.outputProfileListPath(0)),
              start + "IMFDeliveryReference containing just '0' OutputProfileList paths.");
}

TEST_F(Packager, WritesPacksAndReportsEveryDocument)
{
    // The name has a folder, accents, spaces and a character outside the basic plane, so it tests
    // the conversions on the way to disk and back.
    const Resource reel = registerNewFile(m_packager, "vidéo/bobine n° 1 🎞.mxf");
    // The same file is registered twice and must end up as one asset. The third resource belongs
    // to no file of this delivery, which leads to the log line about a supplemental IMP.
    const Playlist playlist =
        playlistOf({reel, m_packager.registerTrackFileResource(L"vidéo/bobine n° 1 🎞.mxf"), foreignResource()});
    const auto list = profileListFor(*playlist);
    const PKL::PackingList& packingList = appendPackage(m_packager, playlist, list)->packingList();
    const auto pathOf = [&](const std::string& name) { return (m_folder / name).string(); };

    const Testing::LogCapture log;
    IMFDeliveryReference reference;
    reference = m_packager.packageDelivery();
    // The order matters beyond the log: a Packing List holds the hashes of the playlist and the
    // profile list, and the Asset Map comes last, when the files it names are written.
    EXPECT_THAT(log.lines(),
                ElementsAre("INFO IMFPackager::packageDelivery executing.",
                            EndsWith("Assuming this is a supplemental IMP."),
                            "INFO Serializing CompositionPlaylist to '" + pathOf(nameOf("CPL", *playlist)) + "'.",
                            "INFO Serializing Interoperable Master Package's OutputProfileList to '" +
                                pathOf(nameOf("OPL", *list)) + "'.",
                            "INFO Serializing Interoperable Master Package's PackingList to '" +
                                pathOf(nameOf("PKL", packingList)) + "'.",
                            "INFO Serializing IMF deliverable's AssetMap to '" + pathOf("ASSETMAP.xml") + "'.",
                            "INFO IMFPackager::packageDelivery finished."));
    EXPECT_EQ(reference.compositionPlaylistPath(0), wide(pathOf(nameOf("CPL", *playlist))));
    EXPECT_EQ(reference.outputProfileListPath(0), wide(pathOf(nameOf("OPL", *list))));
    EXPECT_EQ(reference.packingListPath(0), wide(pathOf(nameOf("PKL", packingList))));
    EXPECT_EQ(reference.assetMapPath(), wide(pathOf("ASSETMAP.xml")));
    expectSoundDelivery(1);

    // Reading the delivery back checks what reached the disk rather than the objects still in
    // memory.
    const KorvelPtr<IMFPackager> delivery = reopen();
    const InteroperableMasterPackage& package = delivery->interoperableMasterPackage(0);
    // The Asset Map lists the Packing List in addition to the three assets that the Packing List
    // names itself.
    EXPECT_THAT(assetIdsOf(delivery->assetMap()),
                ElementsAre(reel->trackFileId(), playlist->id(), list->id(), packingList.id()));
    EXPECT_THAT(assetIdsOf(package.packingList()), ElementsAre(reel->trackFileId(), playlist->id(), list->id()));
    EXPECT_EQ(package.packingList().asset(1).originalFileName()->text(), wide(nameOf("CPL", *playlist)));
    EXPECT_STREQ(package.packingList().issuer().text(), L"Issuer");
    EXPECT_STREQ(delivery->assetMap().issuer().text(), L"Issuer");
    // Three resources yield a single descriptor: two share one track file, and the foreign one
    // brings none.
    ASSERT_EQ(package.compositionPlaylist(0).essenceDescriptorsCount(), 1u);
    EXPECT_EQ(package.compositionPlaylist(0).essenceDescriptor(0).id(), reel->sourceEncoding());
}

TEST_F(Packager, TakesItsFolderInAnySpelling)
{
    writeTrackFile(m_folder / "reel.mxf");
    fs::create_directory_symlink(m_folder, m_root / "link");
    const fs::path before = fs::current_path();
    fs::current_path(m_folder);

    // The empty path means the current folder, which is the delivery folder here, the second has a
    // trailing slash, and the third goes through a link beside it. The Asset Map path is returned
    // in the spelling that was given.
    const std::pair<fs::path, fs::path> targetsAndAssetMaps[] = {
        {"", "ASSETMAP.xml"}, {m_folder / "", m_folder / "ASSETMAP.xml"}, {"../link", "../link/ASSETMAP.xml"}};
    for (const auto& [target, assetMap] : targetsAndAssetMaps) {
        IMFPackager packager(wide(target).c_str(), L"Creator", L"Issuer");
        // The track file is named by its absolute path in each round, although the target is
        // spelled differently, and must still be stored as plain reel.mxf.
        appendPackage(packager, playlistOf({packager.registerTrackFileResource(wide(m_folder / "reel.mxf").c_str())}));
        EXPECT_STREQ(packager.assetMap().asset(0).chunk(0).path(), L"reel.mxf");
        EXPECT_EQ(packager.packageDelivery().assetMapPath(), wide(assetMap));
        // Each round starts with a new packager and an empty Asset Map that replaces the one on
        // disk, so the count stays at one package.
        expectSoundDelivery(1);
    }
    fs::current_path(before);
}

TEST_F(Packager, ReadsATrackFileOnceAndKeepsItUnderOnePath)
{
    const Resource first = registerNewFile(m_packager, "a/reel.mxf");
    // The file is gone from its registered path, so the next registration can succeed only if the
    // packager remembers what it read.
    fs::rename(m_folder / "a/reel.mxf", m_folder / "moved.mxf");

    // This spelling reduces to a/reel.mxf and finds the known entry. The caller gets a new
    // resource with its own Id, but the track file and the encoding are shared.
    const Resource second = m_packager.registerTrackFileResource(wide(m_folder / "a/../a/reel.mxf").c_str());
    EXPECT_NE(second->id(), first->id());
    EXPECT_EQ(second->sourceEncoding(), first->sourceEncoding());
    EXPECT_THAT(assetIdsOf(m_packager.assetMap()), ElementsAre(second->trackFileId()));

    const std::string start =
        "InvalidState: Attempting to add duplicated Asset with Id '" + urnOf(first->trackFileId());
    // The moved file still carries the same track file Id. Accepting it would give one asset two
    // paths, so it is refused and both paths are named.
    EXPECT_EQ(FAILURE_OF(m_packager.registerTrackFileResource(L"moved.mxf")),
              start + " having different source paths: Existing - 'a/reel.mxf'; New - 'moved.mxf'.");
    // With its chunks removed, the existing asset has no path left to compare, and the difference
    // in chunk count is reported instead.
    m_packager.assetMap().asset(0).clearChunks();
    EXPECT_EQ(FAILURE_OF(m_packager.registerTrackFileResource(L"moved.mxf")), start + " having different chunk count.");
}

TEST_F(Packager, RefusesTrackFilesOutsideItsFolderButFollowsLinks)
{
    writeTrackFile(m_root / "outside.mxf");
    // The folder makes ./a//../../outside.mxf resolve on disk to the real file, so the refusal is
    // due to the place and not to a missing file.
    fs::create_directory(m_folder / "a");
    for (const fs::path& path : {m_root / "outside.mxf", m_folder / "../outside.mxf", fs::path("../outside.mxf"),
                                 fs::path("./a//../../outside.mxf")})
        EXPECT_EQ(FAILURE_OF(m_packager.registerTrackFileResource(wide(path).c_str())),
                  "InvalidValue: Specified track file resource path '" + path.string() +
                      "' is not contained by the delivery target path '" + m_folder.string() + "'.");
    // A refused file must leave no trace in the Asset Map.
    EXPECT_EQ(m_packager.assetMap().assetCount(), 0u);

    // A link inside the folder may lead out of it, because the path as written is what counts:
    // a/../link.mxf reduces to link.mxf.
    fs::create_symlink(m_root / "outside.mxf", m_folder / "link.mxf");
    EXPECT_EQ(FAILURE_OF(m_packager.registerTrackFileResource(L"a/../link.mxf")), "");
}

TEST_F(Packager, RegistersOnlyNamesWithWhichTheDeliveryReopens)
{
    // A percent sign needs two hexadecimal digits after it, so 100%.mxf is refused while
    // 100%25.mxf below is accepted.
    for (const char* name : {"reel [1].mxf", "100%.mxf", "a#b#c.mxf", "1:2.mxf", "bell\a.mxf"})
        EXPECT_THAT(FAILURE_OF(registerNewFile(m_packager, name)), AllOf(StartsWith("InvalidValue"), HasSubstr(name)));

    std::vector<Resource> resources;
    const auto names = {"reel (1).mxf", "100%25.mxf", "映像 & <son>.mxf", "two  spaces.mxf"};
    for (const char* name : names)
        resources.push_back(registerNewFile(m_packager, name));
    appendPackage(m_packager, playlistOf(resources));
    m_packager.packageDelivery();
    expectSoundDelivery(1);

    const KorvelPtr<IMFPackager> packager = reopen();
    // Registering again fails if the path read from the Asset Map differs from the name. Were
    // 100%25.mxf decoded to 100%.mxf on reopening, the two would clash here.
    for (const char* name : names)
        EXPECT_EQ(FAILURE_OF(packager->registerTrackFileResource(wide(name).c_str())), "");
}

TEST_F(Packager, ChecksTheListsBeforeItWritesAnything)
{
    const Resource reel = registerNewFile(m_packager, "reel.mxf");
    const Playlist playlist = playlistOf({reel});
    PKL::PackingList& packingList = appendPackage(m_packager, playlist)->packingList();
    const KorvelPtr<PKL::PackingListAsset> asset = new PKL::PackingListAsset;
    asset->setId(reel->trackFileId());
    // One asset object is appended twice, so both entries carry the same Id.
    packingList.appendAsset(asset);
    packingList.appendAsset(asset);
    EXPECT_EQ(FAILURE_OF(m_packager.packageDelivery()),
              "InvalidElement: IMP has two PackingList Assets with the same Id '" + urnOf(asset->id()) + "'.");

    packingList.removeAsset(1);
    // One entry for the reel remains in the Packing List, while the Asset Map no longer knows it.
    m_packager.assetMap().clearAssets();
    EXPECT_EQ(FAILURE_OF(m_packager.packageDelivery()), "InvalidState: TrackFileResource with ID " +
                                                            urnOf(asset->id()) +
                                                            " is registered in PackingList but not in AssetMap.");

    const unsigned char xml[] = "<a/>";
    // The length 4 leaves out the zero that ends the string literal.
    const KorvelPtr<CPL::EssenceDescriptor> descriptor = new CPL::EssenceDescriptor(xml, 4);
    playlist->appendEssenceDescriptor(descriptor);
    playlist->appendEssenceDescriptor(descriptor);
    // The Asset Map is still empty, yet the descriptors are what is reported, so they are checked
    // earlier.
    EXPECT_EQ(FAILURE_OF(m_packager.packageDelivery()),
              "InvalidElement: CompositionPlaylist has two Essence Descriptors with the same Id '" +
                  urnOf(descriptor->id()) + "'.");
    // After three failed calls the folder holds the track file alone, which shows that the checks
    // come before the first write.
    EXPECT_THAT(Testing::namesIn(m_folder), ElementsAre("reel.mxf"));
}

TEST_F(Packager, ListsNothingTwiceWhenCalledAgainAfterEdits)
{
    const Resource reel = registerNewFile(m_packager, "reel.mxf");
    // Replaces the encoding before the playlist is built, so the resource refers to an Id that was
    // not taken from the track file.
    reel->setSourceEncoding(UUID::createUnique());
    const Playlist shared = playlistOf({reel});
    const auto list = profileListFor(*shared);
    const Package first = appendPackage(m_packager, shared, list);
    const Package second = appendPackage(m_packager, shared);
    m_packager.packageDelivery();

    // Edits the playlist that both packages share, and the profile list, after a complete
    // delivery. The packages are writable, so their files may be replaced.
    const Resource sound = registerNewFile(m_packager, "sound.mxf");
    addSequence(*shared, CPL::SequenceType::MAIN_AUDIO, {sound});
    list->setAnnotation(L"Edited");
    const Testing::LogCapture log;
    m_packager.packageDelivery();

    expectSoundDelivery(2);
    EXPECT_THAT(log.lines("WARN"), AllOf(SizeIs(6), Contains("WARN OPL file already exists. Overwriting it.")));
    // The sound file stands before the playlist although it was added after the first delivery,
    // and nothing is listed twice.
    EXPECT_THAT(assetIdsOf(first->packingList()),
                ElementsAre(reel->trackFileId(), sound->trackFileId(), shared->id(), list->id()));
    EXPECT_THAT(assetIdsOf(second->packingList()),
                ElementsAre(reel->trackFileId(), sound->trackFileId(), shared->id()));
    // Two track files, the shared playlist, one profile list and two Packing Lists make six.
    EXPECT_EQ(m_packager.assetMap().assetCount(), 6u);
    EXPECT_EQ(shared->essenceDescriptorsCount(), 2u);
}

TEST_F(Packager, SurvivesAFullDiskAtEachDocument)
{
    // A first complete delivery gives the failed attempts below something that they could damage.
    appendPackage(m_packager, playlistOf());
    m_packager.packageDelivery();

    // The index picks the document whose writing fails: playlist, profile list, Packing List, then
    // Asset Map.
    for (int document = 0; document < 4; ++document) {
        SCOPED_TRACE(document);
        const KorvelPtr<IMFPackager> packager = reopen();
        const Resource reel = registerNewFile(*packager, std::to_string(document) + ".mxf");
        const Playlist playlist = playlistOf({reel});
        const auto list = profileListFor(*playlist);
        const Package package = appendPackage(*packager, playlist, list);
        const std::string failure = [&] {
            // Lives only inside the lambda, so the limit is lifted again before the folder is
            // checked and the call is repeated.
            const FullDisk fullDisk(document);
            return FAILURE_OF(packager->packageDelivery());
        }();
        EXPECT_EQ(failure, FAILED_WRITE);
        // In round 0 one package is there, the failed call leaves it at one and the repeated call
        // makes it two. Round 3 starts with four and ends with five.
        expectSoundDelivery(document + 1);

        packager->packageDelivery();
        expectSoundDelivery(document + 2);
        // The failed attempt may already have filled the Packing List, so the repeated one must
        // not add the assets again.
        EXPECT_THAT(assetIdsOf(package->packingList()), ElementsAre(reel->trackFileId(), playlist->id(), list->id()));
    }
}

TEST_F(Packager, WritesOnlyToRegularFilesInsideItsFolder)
{
    writeFile(m_root / "other/master.mxf", "the master");
    // Makes a folder link, so that away/master.mxf looks like a path inside the delivery but ends
    // in the neighbouring folder.
    fs::create_directory_symlink("../other", m_folder / "away");
    // The inner lambda copies the target, because it is called after linkTo has returned.
    const auto linkTo = [](const char* target) { return [=](const fs::path& name) { create_symlink(target, name); }; };
    const std::string OUTSIDE = "it is a link that leads out of the delivery folder, or nowhere",
                      SPECIAL = "it is no regular file";
    const struct {
        const char* m_place;
        std::function<void(const fs::path&)> m_make;
        const std::string& m_cause;
    } places[] = {
        {"a file outside", linkTo("../other/master.mxf"), OUTSIDE},
        {"a new file outside", linkTo("../other/new.xml"), OUTSIDE},
        {"a folder that leads outside", linkTo("away/master.mxf"), OUTSIDE},
        {"a device", linkTo("/dev/null"), OUTSIDE},
        {"a pipe", [](const fs::path& name) { mkfifo(name.c_str(), 0600); }, SPECIAL},
        {"a folder", [](const fs::path& name) { create_directory(name); }, SPECIAL},
    };
    const Playlist playlist = playlistOf();
    const Package package = appendPackage(m_packager, playlist);
    // Each of the three documents meets each of the six obstacles at its own name, and the failure
    // has to name that path and the cause.
    for (const std::string& name :
         {nameOf("CPL", *playlist), nameOf("PKL", package->packingList()), {"ASSETMAP.xml"}}) {
        for (const auto& [place, make, cause] : places) {
            make(m_folder / name);
            EXPECT_EQ(FAILURE_OF(m_packager.packageDelivery()), cannotWrite(m_folder / name, cause))
                << name << " as " << place;
            // Removes the link and not its target, so the next obstacle can take the same name.
            fs::remove(m_folder / name);
        }
    }
    // No new.xml has appeared and the master keeps its bytes, so nothing was written through the
    // links.
    EXPECT_THAT(Testing::namesIn(m_root / "other"), ElementsAre("master.mxf"));
    EXPECT_EQ(readFile(m_root / "other/master.mxf"), "the master");

    // A link that stays inside the folder is allowed, even though map.xml does not exist until the
    // packager writes it.
    fs::create_symlink("map.xml", m_folder / "ASSETMAP.xml");
    m_packager.packageDelivery();
    expectSoundDelivery(1);
}

TEST_F(Packager, RegistersOnlyRegularFiles)
{
    ASSERT_EQ(mkfifo((m_folder / "pipe").c_str(), 0600), 0);
    // The link itself lies inside the folder, but the check follows it and finds the pipe.
    fs::create_symlink("pipe", m_folder / "link");
    fs::create_symlink("/dev/zero", m_folder / "device");
    for (const char* name : {"pipe", "link", "device"})
        EXPECT_EQ(FAILURE_OF(m_packager.registerTrackFileResource(wide(name).c_str())),
                  "IOError: Asset at '" + (m_folder / name).string() + "' is not a regular file.");
}

TEST_F(Packager, TakesNoClashOfIdsForARepetition)
{
    const Playlist playlist = playlistOf();
    const auto list = profileListFor(*playlist);
    // Both packages hold the same playlist and the same profile list. The playlist may be shared,
    // but the second use of the profile list counts as a clash of Ids.
    const Package first = appendPackage(m_packager, playlist, list);
    const Package second = appendPackage(m_packager, playlist, list);
    const Testing::LogCapture log;
    EXPECT_THAT(FAILURE_OF(m_packager.packageDelivery()), CLASH);
    EXPECT_THAT(log.lines("WARN"), Contains("WARN OPL file already exists. Overwriting it.")); // nothing was at risk
    // The same call has to fail again: the files left by the first attempt must not make the clash
    // pass for a repeated delivery.
    EXPECT_THAT(FAILURE_OF(m_packager.packageDelivery()), CLASH);

    // Removes the first cause, so that the Packing List Id set next is the one clash left.
    second->setOutputProfileList(nullptr);
    second->packingList().setId(first->packingList().id());
    EXPECT_THAT(FAILURE_OF(m_packager.packageDelivery()), CLASH);

    // A read-only package is not written, so the delivery ends up with the first package alone.
    second->setReadOnly(true);
    second->packingList().setId(UUID::createUnique());
    m_packager.packageDelivery();
    expectSoundDelivery(1);

    const auto before = files();
    // The roles are swapped: the second package would now overwrite the Packing List of a
    // read-only one, so it is refused and no file changes.
    first->setReadOnly(true);
    second->setReadOnly(false);
    second->packingList().setId(first->packingList().id());
    EXPECT_THAT(FAILURE_OF(m_packager.packageDelivery()), CLASH);
    EXPECT_EQ(files(), before);
}

TEST_F(Packager, PacksAPlaylistOfAReadOnlyPackageOnlyIfItIsUnchanged)
{
    const Playlist original = playlistOf({registerNewFile(m_packager, "reel.mxf")});
    appendPackage(m_packager, original);
    m_packager.packageDelivery();
    const auto before = files();

    const KorvelPtr<IMFPackager> packager = reopen();
    // The loaded copy has the Id of the playlist on disk. Once annotated, its bytes differ, and
    // writing it would break the hash that the old Packing List holds.
    const Playlist playlist = loadPlaylist(nameOf("CPL", *original));
    playlist->setAnnotation(L"Edited");
    appendPackage(*packager, playlist);
    EXPECT_THAT(FAILURE_OF(packager->packageDelivery()), WRONG_HASH);

    // The old package stays in the Asset Map.
    packager->clearInteroperableMasterPackages();
    appendPackage(*packager, playlist);
    EXPECT_THAT(FAILURE_OF(packager->packageDelivery()), WRONG_HASH);
    EXPECT_EQ(files(), before);

    // Without the annotation the playlist serialises to the bytes on disk again, so both packages
    // can refer to one file. The count is two because the cleared package is still in the Asset
    // Map.
    playlist->clearAnnotation();
    packager->packageDelivery();
    expectSoundDelivery(2);
}

TEST_F(Packager, KeepsThePlaylistOfAPackageThatBecameReadOnly)
{
    const Playlist playlist = playlistOf();
    const Package first = appendPackage(m_packager, playlist);
    appendPackage(m_packager, playlist);
    m_packager.packageDelivery();

    // From here on the first package's hash for the shared playlist is fixed, so an edit made for
    // the second package is refused too.
    first->setReadOnly(true);
    playlist->setAnnotation(L"Edited");
    EXPECT_THAT(FAILURE_OF(m_packager.packageDelivery()), WRONG_HASH);
    expectSoundDelivery(2);

    // Once both packages are writable again, the edited playlist and both Packing Lists can be
    // written together.
    first->setReadOnly(false);
    m_packager.packageDelivery();
    expectSoundDelivery(2);
}

TEST_F(Packager, RefusesTwoDifferentPlaylistsWithOneId)
{
    const Playlist first = playlistOf();
    const Playlist second = playlistOf();
    // One Id stands for two different texts, and a single file cannot fit the hashes of both
    // packages.
    second->setId(first->id());
    appendPackage(m_packager, first);
    appendPackage(m_packager, second);
    EXPECT_THAT(FAILURE_OF(m_packager.packageDelivery()), WRONG_HASH);
}

TEST_F(Packager, FollowsTheAssetMapToDocumentsUnderOtherNames)
{
    const Playlist playlist = playlistOf();
    const auto list = profileListFor(*playlist);
    const Package package = appendPackage(m_packager, playlist, list);
    m_packager.packageDelivery();
    // From here on the documents no longer have the names that the packager would choose, and only
    // the Asset Map leads to them.
    renameDocument(*playlist, "feature.xml");
    renameDocument(*list, "profiles.xml");
    renameDocument(package->packingList(), "packing.xml");

    const auto before = files();
    playlist->setAnnotation(L"Edited");
    // The failure names feature.xml, so the playlist was looked up through the Asset Map and not
    // under its usual name.
    EXPECT_THAT(FAILURE_OF(m_packager.packageDelivery()), AllOf(WRONG_HASH, HasSubstr("feature.xml")));
    EXPECT_EQ(files(), before);

    const KorvelPtr<IMFPackager> packager = reopen();
    // The new package uses the playlist under its present name, and no second copy appears under
    // the usual one.
    appendPackage(*packager, loadPlaylist("feature.xml"));
    const IMFDeliveryReference reference = packager->packageDelivery();
    EXPECT_EQ(reference.compositionPlaylistPath(0), wide(m_folder / "feature.xml"));
    EXPECT_EQ(reference.outputProfileListPath(0), wide(m_folder / "profiles.xml"));
    EXPECT_EQ(reference.packingListPath(0), wide(m_folder / "packing.xml"));
    expectSoundDelivery(2);

    // This path leaves the folder and must not be followed, so the reference falls back to the
    // usual name.
    packager->assetMap().find(list->id())->chunk(0).setPath(L"../profiles.xml");
    EXPECT_EQ(packager->packageDelivery().outputProfileListPath(0), wide(m_folder / nameOf("OPL", *list)));
}

TEST_F(Packager, LeavesTheDeliverySoundWhenAReopenedPackageIsMadeWritable)
{
    const Playlist playlist = playlistOf();
    // The three packages differ in what could go wrong: one is plain, one has a renamed Packing
    // List and one has a profile list.
    const Package plain = appendPackage(m_packager, playlistOf());
    const Package renamed = appendPackage(m_packager, playlistOf());
    appendPackage(m_packager, playlist, profileListFor(*playlist));
    m_packager.packageDelivery();
    renameDocument(renamed->packingList(), "packing.xml");

    for (std::size_t index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        // Opens the delivery anew in each round, so that the changes of the round before, made in
        // memory, are gone.
        const KorvelPtr<IMFPackager> packager = reopen();
        InteroperableMasterPackage& package = packager->interoperableMasterPackage(index);
        package.setReadOnly(false);
        // Even without an edit the package would write over files that the delivery already lists.
        // Both this call and the one after the edit must fail and leave three sound packages.
        EXPECT_THAT(FAILURE_OF(packager->packageDelivery()), CLASH);
        package.compositionPlaylist(0).setAnnotation(L"Edited");
        EXPECT_THAT(FAILURE_OF(packager->packageDelivery()), StartsWith("InvalidState"));
        expectSoundDelivery(3);
    }
}

TEST_F(Packager, ReferencePairsOpenInOtherTools)
{
    SKIP_WITHOUT_REFERENCE_DATA();
    // The expected text has one line per stream, first the picture and then its sound.
    const std::pair<std::string, std::string> picturesAndDurations[] = {{"j2k-small.mxf", "6\n12000\n"},
                                                                        {"htj2k-picture.mxf", "80\n64064\n"}};
    for (const auto& [picture, durations] : picturesAndDurations) {
        SCOPED_TRACE(picture);
        // A new packager starts with an empty Asset Map, so the second round replaces the first
        // one's map and again counts one package.
        IMFPackager packager(wide(m_folder).c_str(), L"Creator", L"Issuer");
        const auto copyAndRegister = [&](const std::string& name) {
            fs::copy(Testing::referenceFolder() / "tracks" / name, m_folder);
            return packager.registerTrackFileResource(wide(name).c_str());
        };
        const Playlist playlist = playlistOf({copyAndRegister(picture)});
        addSequence(*playlist, CPL::SequenceType::MAIN_AUDIO, {copyAndRegister("pcm-for-" + picture)});
        const auto list = profileListFor(*playlist);
        const Package package = appendPackage(packager, playlist, list);
        packager.packageDelivery();

        expectSoundDelivery(1);
        for (const std::string& name : {nameOf("CPL", *playlist), nameOf("OPL", *list),
                                        nameOf("PKL", package->packingList()), std::string("ASSETMAP.xml")})
            EXPECT_TRUE(Testing::passesPublishedSchemas(m_folder / name)) << name;

        // The output goes to the folder above, so that no stray file lands in the delivery. The
        // quotes protect the paths from the shell.
        const std::string command = "ffprobe -v error -f imf -show_entries stream=duration_ts -of csv=p=0 \"" +
                                    (m_folder / nameOf("CPL", *playlist)).string() + "\" >\"" +
                                    (m_root / "durations").string() + '"';
        ASSERT_EQ(std::system(command.c_str()), 0);
        EXPECT_EQ(readFile(m_root / "durations"), durations);
    }
}

TEST_F(Packager, SupplementsAReferenceDelivery)
{
    SKIP_WITHOUT_REFERENCE_DATA();
    copyReferenceDelivery("aces-complete");
    auto oldFiles = files();
    // The Asset Map has to change when a package is added. The other files must keep their bytes,
    // which the loop at the end compares.
    oldFiles.erase("ASSETMAP.xml");

    const KorvelPtr<IMFPackager> packager = reopen();
    const Resource added = registerNewFile(*packager, "added.mxf");
    // One reel is already part of the delivery and the other is new, so the new package refers to
    // old and added material alike.
    const Playlist playlist = playlistOf({packager->registerTrackFileResource(L"reel1.mxf"), added});
    appendPackage(*packager, playlist);
    packager->packageDelivery();

    expectSoundDelivery(2);
    EXPECT_EQ(reopen()->interoperableMasterPackage(1).compositionPlaylist(0).id(), playlist->id());
    EXPECT_TRUE(Testing::passesPublishedSchemas(m_folder / "ASSETMAP.xml"));
    for (const auto& [name, bytes] : oldFiles)
        EXPECT_TRUE(readFile(m_folder / name) == bytes) << name;
}

} // namespace
} // namespace Korvel::Delivery::Packaging
