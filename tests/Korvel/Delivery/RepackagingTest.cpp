#include "Packaging.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <regex>
#include <set>

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Korvel::Delivery::Packaging {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

using Failure = testing::Matcher<std::string>;
using ProfileList = KorvelPtr<OPL::OutputProfileList>;

/// The local name of the root element of a file that the packager wrote, or nothing.
std::string rootOf(const std::string& xml)
{
    static const std::regex ROOT(R"(^<\?xml[^>]*\?>\s*<(?:\w+:)?(\w+)[\s>/])");
    std::smatch root;
    return std::regex_search(xml, root, ROOT) ? root[1].str() : "";
}

/// A delivery of two packages that is about to be packaged again. The second has an Output Profile List.
struct Repackaging {
    Repackaging()
    {
        writeFile(m_folder / "reel.mxf", Testing::MXFBuilder(1).bytes());
        m_playlist = newPlaylist();
        m_first = appendPackage(*m_packager, m_playlist);
        const ProfileList list = profileListFor(*m_playlist);
        list->setAnnotation(L"Profiles");
        m_second = appendPackage(*m_packager, newPlaylist(), list);
        m_packager->packageDelivery();
    }

    /// Each has an annotation of its own.
    Playlist newPlaylist()
    {
        const Playlist playlist = playlistOf({m_packager->registerTrackFileResource(L"reel.mxf")});
        playlist->setAnnotation((L"Playlist " + std::to_wstring(++m_playlistCount)).c_str());
        return playlist;
    }
    void edit() { m_playlist->setAnnotation(L"Edited"); }
    fs::path playlistFile() const { return m_folder / nameOf("CPL", *m_playlist); }

    /// Goes on with the reopened delivery, and returns one of its packages, made writable.
    InteroperableMasterPackage& reopen(std::size_t index)
    {
        m_packager = BasicMapProfileLoader(wide(m_folder.path()).c_str()).imfPackager();
        m_packager->interoperableMasterPackage(index).setReadOnly(false);
        return m_packager->interoperableMasterPackage(index);
    }

    /// Enters the Id in the Asset Map, as if it had come with the delivery.
    KorvelPtr<AM::AssetMapAsset> map(const UUID& id, const std::string& path)
    {
        const KorvelPtr<AM::AssetMapAsset> entry = new AM::AssetMapAsset(wide(path).c_str());
        entry->setId(id);
        m_packager->assetMap().appendAsset(entry);
        return entry;
    }

    Playlist addPlaylist()
    {
        const Playlist playlist = newPlaylist();
        m_first->appendCompositionPlaylist(playlist);
        return playlist;
    }

    std::string package() { return packageWithoutHarm(*m_packager, m_folder.path()); }

    Testing::TemporaryFolder m_folder;
    KorvelPtr<IMFPackager> m_packager = new IMFPackager(wide(m_folder.path()).c_str(), L"Creator", L"Issuer");
    unsigned m_playlistCount = 0;
    Playlist m_playlist;
    Package m_first;
    Package m_second;
};

TEST_F(Packager, HarmsNoDeliveryWhenItPackagesAgain)
{
    const Failure SUCCESS = "";
    const Failure TAKEN_PATH = HasSubstr("would replace the file of the asset with Id");
    const struct {
        const char* m_name;
        void (*m_prepare)(Repackaging&);
        Failure m_failure;
    } cases[] = {
        {"a changed playlist in a reopened Packing List with a new Id",
         [](Repackaging& r) {
             auto& package = r.reopen(0);
             renew(package.packingList());
             package.compositionPlaylist(0).setAnnotation(L"Edited");
         },
         WRONG_HASH},
        {"the same within one packager",
         [](Repackaging& r) {
             renew(r.m_first->packingList());
             r.edit();
         },
         WRONG_HASH},
        {"new Ids for all that was reopened",
         [](Repackaging& r) {
             auto& package = r.reopen(1);
             renew(package.packingList());
             renew(package.compositionPlaylist(0));
             package.setOutputProfileList(profileListFor(*r.m_playlist));
         },
         SUCCESS},
        {"a reopened Packing List that keeps its Id",
         [](Repackaging& r) { r.reopen(0).compositionPlaylist(0).setAnnotation(L"Edited"); }, CLASH},
        {"a Packing List from its file, with a new Id and other documents",
         [](Repackaging& r) {
             const fs::path file = r.m_folder / nameOf("PKL", r.m_second->packingList());
             const Package package = new InteroperableMasterPackage(new PKL::PackingList(wide(file).c_str()));
             renew(package->packingList());
             package->setOutputProfileList(profileListFor(*r.m_playlist));
             r.reopen(0).setReadOnly(true);
             r.m_packager->appendInteroperableMasterPackage(package);
         },
         SUCCESS},
        {"a reopened Packing List whose documents have other names",
         [](Repackaging& r) {
             auto& package = r.reopen(1);
             for (std::size_t index = 0; index < package.packingList().assetCount(); ++index)
                 package.packingList().asset(index).clearOriginalFileName();
             renew(package.packingList());
             package.clearCompositionPlaylists();
             package.setOutputProfileList(profileListFor(*r.m_playlist));
         },
         SUCCESS},
        {"another Output Profile List",
         [](Repackaging& r) { r.m_second->setOutputProfileList(profileListFor(*r.m_playlist)); }, SUCCESS},
        {"a cleared playlist", [](Repackaging& r) { r.m_first->clearCompositionPlaylists(); }, SUCCESS},
        {"a playlist with a new Id", [](Repackaging& r) { renew(*r.m_playlist); }, SUCCESS},
        {"a playlist that is moved and edited",
         [](Repackaging& r) {
             r.m_first->clearCompositionPlaylists();
             r.m_second->appendCompositionPlaylist(r.m_playlist);
             r.edit();
         },
         SUCCESS},
        {"one of two playlists with one Id is edited",
         [](Repackaging& r) {
             r.m_second->appendCompositionPlaylist(new CPL::CompositionPlaylist(wide(r.playlistFile()).c_str()));
             EXPECT_EQ(r.package(), "");
             r.edit();
         },
         WRONG_HASH},
        {"a playlist from before a reopening, packed after two",
         [](Repackaging& r) {
             const Playlist playlist = r.newPlaylist(); // its resource names the descriptor of the first reading
             const auto packAfterReopening = [&] {
                 r.reopen(0).setReadOnly(true);
                 r.m_packager->registerTrackFileResource(L"reel.mxf");
                 appendPackage(*r.m_packager, playlist);
             };
             packAfterReopening();
             EXPECT_EQ(r.package(), "");
             packAfterReopening();
         },
         SUCCESS},
        {"a later playlist that cannot be written",
         [](Repackaging& r) {
             const Resource resource = foreignResource();
             resource->setHashAlgorithm(CPL::HASH_ALGORITHM_SHA1);
             r.m_first->appendCompositionPlaylist(playlistOf({resource}));
             r.edit();
         },
         HasSubstr("HashAlgorithm")},
        {"the Id is mapped to a missing file", [](Repackaging& r) { r.map(r.addPlaylist()->id(), "missing.xml"); },
         WRONG_HASH},
        {"the Id is mapped to the outside", [](Repackaging& r) { r.map(r.addPlaylist()->id(), "../outside.xml"); },
         WRONG_HASH},
        {"the Id is mapped to a hard link, which a new file leaves behind",
         [](Repackaging& r) {
             create_hard_link(r.playlistFile(), r.m_folder / "feature.xml");
             r.m_packager->assetMap().find(r.m_playlist->id())->chunk(0).setPath(L"feature.xml");
             r.edit();
         },
         WRONG_HASH},
        {"a list that stays has the playlist, whose file is missing",
         [](Repackaging& r) {
             remove(r.playlistFile());
             r.reopen(0).appendCompositionPlaylist(r.m_playlist);
             r.edit();
         },
         CLASH},
        {"a list that stays has the playlist, which the Asset Map lacks",
         [](Repackaging& r) {
             r.m_packager->clearInteroperableMasterPackages();
             r.m_packager->assetMap().clearAssets();
             r.map(r.m_first->packingList().id(), nameOf("PKL", r.m_first->packingList()))->setPackingList(true);
             appendPackage(*r.m_packager, r.m_playlist);
             r.edit();
         },
         WRONG_HASH},
        {"a track file has the playlist's name and Id",
         [](Repackaging& r) {
             const Playlist playlist = r.addPlaylist();
             playlist->setId(L"urn:uuid:00112233-4455-4677-8899-aabb00000002");
             writeFile(r.m_folder / nameOf("CPL", *playlist), Testing::MXFBuilder(2).bytes());
             const Resource track = r.m_packager->registerTrackFileResource(wide(nameOf("CPL", *playlist)).c_str());
             EXPECT_EQ(track->trackFileId(), playlist->id());
         },
         TAKEN_PATH},
        {"another asset has the playlist's name",
         [](Repackaging& r) { r.map(UUID::createUnique(), "./" + nameOf("CPL", *r.addPlaylist())); }, TAKEN_PATH},
        {"another asset has the Asset Map's name", [](Repackaging& r) { r.map(UUID::createUnique(), "ASSETMAP.xml"); },
         TAKEN_PATH},
        {"the playlist's name is a link to a track file",
         [](Repackaging& r) { create_symlink("reel.mxf", r.m_folder / nameOf("CPL", *r.addPlaylist())); }, TAKEN_PATH},
        {"the playlist's name is a link to a track file that the Asset Map names from outside",
         [](Repackaging& r) {
             const UUID track = r.m_packager->registerTrackFileResource(L"reel.mxf")->trackFileId();
             r.m_packager->assetMap().find(track)->chunk(0).setPath(wide(r.m_folder / "reel.mxf").c_str());
             create_symlink("reel.mxf", r.m_folder / nameOf("CPL", *r.addPlaylist()));
         },
         TAKEN_PATH},
        {"the playlist's name is a link to its Packing List",
         [](Repackaging& r) {
             create_symlink(nameOf("PKL", r.m_first->packingList()), r.m_folder / nameOf("CPL", *r.addPlaylist()));
         },
         TAKEN_PATH},
    };
    for (const auto& [name, prepare, failure] : cases) {
        SCOPED_TRACE(name);
        Repackaging repackaging;
        prepare(repackaging);
        const std::vector<std::string> names = Testing::namesIn(repackaging.m_folder.path());
        EXPECT_EQ(FAILURE_OF([&, &failure = failure] { EXPECT_THAT(repackaging.package(), failure); }()), "");
        EXPECT_THAT(Testing::namesIn(repackaging.m_folder.path()), testing::IsSupersetOf(names));
    }
}

constexpr uid_t NOBODY = 65534;
constexpr uid_t SOMEBODY = 65533; // who owns files, and packages nothing

/// Gives the folder and all in it to the user.
void giveAway(const fs::path& folder, uid_t user)
{
    EXPECT_EQ(lchown(folder.c_str(), user, user), 0);
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        EXPECT_EQ(lchown(entry.path().c_str(), user, user), 0);
}

/// Runs the action in a child process, and returns what it returns. The parent meanwhile does its part, if any.
std::string inChild(const std::function<std::string()>& action, const std::function<void(pid_t)>& parentsPart = {})
{
    int channel[2];
    if (pipe(channel) != 0)
        return "No pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string result;
        try {
            result = action();
        } catch (...) {
            result = "The child failed otherwise";
        }
        const bool isSent = write(channel[1], result.data(), result.size()) == static_cast<ssize_t>(result.size());
        _exit(isSent ? 0 : 1);
    }
    close(channel[1]);
    if (parentsPart)
        parentsPart(child);
    std::string result;
    char block[512];
    for (ssize_t count; (count = read(channel[0], block, sizeof block)) > 0;)
        result.append(block, count);
    close(channel[0]);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "The child has ended badly: " << status;
    return result;
}

/// Runs the action as the user, who must be able to reach the folder.
std::string asUser(uid_t user, const fs::path& folder, const std::function<std::string()>& action)
{
    if (user == geteuid())
        return action();
    return inChild([&] {
        const bool isUser = setgroups(0, nullptr) == 0 && setgid(user) == 0 && setuid(user) == 0;
        return isUser && access(folder.c_str(), R_OK | X_OK) == 0
                   ? action()
                   : "The child could not become " + std::to_string(user) + ", or reach the folder";
    });
}

const std::string NO_NAMESPACE = "No user namespace";

/// Runs the action in a child process that is root of a user namespace of its own, whose users and groups the map
/// gives, as "0 0 1" for root alone.
std::string asRootOfANamespace(const char* map, const std::function<std::string()>& action)
{
    int entered[2]; // by the child
    int mapped[2];  // by the parent
    if (pipe(entered) != 0 || pipe(mapped) != 0)
        return "No pipe";
    const std::string result = inChild(
        [&] {
            const char isEntered = unshare(CLONE_NEWUSER) == 0;
            char isMapped = 0;
            const bool isTold = write(entered[1], &isEntered, 1) == 1 && read(mapped[0], &isMapped, 1) == 1;
            return isTold && isMapped ? action() : NO_NAMESPACE;
        },
        [&](pid_t child) {
            const auto write = [&](const char* kind) {
                return bool(std::ofstream("/proc/" + std::to_string(child) + "/" + kind) << map);
            };
            char isEntered = 0;
            const char isMapped =
                read(entered[0], &isEntered, 1) == 1 && isEntered && write("uid_map") && write("gid_map");
            EXPECT_EQ(::write(mapped[1], &isMapped, 1), 1);
        });
    for (const int end : {entered[0], entered[1], mapped[0], mapped[1]})
        close(end);
    return result;
}

std::string cannotExamine(const fs::path& file, const std::string& cause)
{
    return "IOError: Couldn't examine '" + file.string() + "': " + cause + ".";
}

std::string hasChanged(const fs::path& file)
{
    return "InvalidState: The track file '" + file.string() + "' has changed or gone since it was registered.";
}

/// A delivery that is about to be packaged again, by a call that must be refused.
struct Refusal : Repackaging {
    /// Takes the permission to write the file away.
    void forbidWriting(const fs::path& file)
    {
        using enum fs::perms;
        fs::permissions(file, owner_write | group_write | others_write, fs::perm_options::remove);
        m_isBoundByModes = true;
    }

    /// Registers a new track file for the first playlist, whose file is then the first to be replaced.
    fs::path addTrackFile(const fs::path& name = "sound.mxf")
    {
        writeFile(m_folder / name, Testing::MXFBuilder(2).bytes());
        addSequence(*m_playlist, CPL::SequenceType::MAIN_AUDIO,
                    {m_packager->registerTrackFileResource(wide(name).c_str())});
        return m_folder / name;
    }

    /// Appends a package with nothing in it, and returns how writing it is refused.
    std::string appendEmptyPackage()
    {
        const Package package = new InteroperableMasterPackage(L"Issuer", L"Creator");
        m_packager->appendInteroperableMasterPackage(package);
        return "InvalidState: Writing '" + (m_folder / nameOf("PKL", package->packingList())).string() +
               "' would give a PackingList that lists no asset, and the delivery would not open.";
    }

    /// Root is not bound by the modes of files, so where they matter the action runs as nobody, who is given the
    /// folder.
    std::string boundByModes(const std::function<std::string()>& action)
    {
        if (!m_isBoundByModes || geteuid() != 0)
            return action();
        giveAway(m_folder.path(), NOBODY);
        return asUser(NOBODY, m_folder.path(), action);
    }

    std::string failureOfPackaging()
    {
        return boundByModes([&] { return FAILURE_OF(m_packager->packageDelivery()); });
    }

    Testing::TemporaryFolder m_outside;
    bool m_isBoundByModes = false;
};

TEST_F(Packager, LeavesEveryFileAsItWasWhenItRefuses)
{
    // Most cases change the first playlist, whose file is the first to be replaced, so that they show that nothing is
    // written before the refusal.
    const struct {
        const char* m_name;
        std::string (*m_prepare)(Refusal&); // returns the failure
    } cases[] = {
        {"a Packing List that may not be written",
         [](Refusal& r) {
             r.edit();
             const fs::path file = r.m_folder / nameOf("PKL", r.m_second->packingList());
             r.forbidWriting(file);
             return cannotWrite(file, "Permission denied");
         }},
        {"a folder that may not be written",
         [](Refusal& r) {
             r.edit();
             r.forbidWriting(r.m_folder.path());
             return FAILED_WRITE;
         }},
        {"an Asset Map that may not be written",
         [](Refusal& r) {
             r.edit();
             r.forbidWriting(r.m_folder / "ASSETMAP.xml");
             return cannotWrite(r.m_folder / "ASSETMAP.xml", "Permission denied");
         }},
        {"a Packing List whose name leads out of the folder",
         [](Refusal& r) {
             r.edit();
             const fs::path name = r.m_folder / nameOf("PKL", r.m_second->packingList());
             fs::rename(name, r.m_outside / "packing.xml");
             fs::create_symlink(r.m_outside / "packing.xml", name);
             return cannotWrite(name, "it is a link that leads out of the delivery folder, or nowhere");
         }},
        {"an empty package beside a sound one",
         [](Refusal& r) {
             r.edit();
             return r.appendEmptyPackage();
         }},
        {"an empty package alone",
         [](Refusal& r) {
             r.reopen(0).setReadOnly(true);
             return r.appendEmptyPackage();
         }},
        {"a track file that is cut short",
         [](Refusal& r) {
             const fs::path file = r.addTrackFile();
             fs::resize_file(file, fs::file_size(file) / 2);
             return hasChanged(file);
         }},
        {"a track file that is rewritten with the same size",
         [](Refusal& r) {
             const fs::path file = r.addTrackFile();
             const auto time = fs::last_write_time(file);
             Testing::MXFBuilder other(2);
             other.m_essence = "ESSENCE";
             EXPECT_EQ(other.bytes().size(), fs::file_size(file));
             writeFile(file, other.bytes());
             fs::last_write_time(file, time + std::chrono::seconds(1)); // later than a tick of the file clock
             return hasChanged(file);
         }},
        {"a track file that is removed",
         [](Refusal& r) {
             const fs::path file = r.addTrackFile();
             fs::remove(file);
             return hasChanged(file);
         }},
        {"a new package's track file that is cut short in a supplement",
         [](Refusal& r) {
             r.reopen(0).setReadOnly(true);
             const fs::path file = r.m_folder / "added.mxf";
             writeFile(file, Testing::MXFBuilder(3).bytes());
             appendPackage(*r.m_packager, playlistOf({r.m_packager->registerTrackFileResource(L"added.mxf")}));
             fs::resize_file(file, fs::file_size(file) / 2);
             return hasChanged(file);
         }},
    };
    for (const auto& [name, prepare] : cases) {
        SCOPED_TRACE(name);
        Refusal refusal;
        const std::string failure = prepare(refusal);
        const Files before = filesIn(refusal.m_folder.path());
        EXPECT_EQ(refusal.failureOfPackaging(), failure);
        EXPECT_THAT(changesBetween(before, filesIn(refusal.m_folder.path())), testing::IsEmpty());
    }
}

/// Who may replace whose file in a folder with the sticky bit, as a shared drop folder has. Writing the files is not
/// forbidden, only replacing them.
TEST_F(Packager, LeavesAnotherUsersFileInAStickyFolderToThem)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root may act as other users";
    const auto addPackage = [](Refusal& r) {
        r.m_packager = BasicMapProfileLoader(wide(r.m_folder.path()).c_str()).imfPackager();
        appendPackage(*r.m_packager, r.newPlaylist());
        return r.m_folder / "ASSETMAP.xml";
    };
    const auto edit = [](Refusal& r) {
        r.edit();
        return r.m_folder / nameOf("PKL", r.m_first->packingList());
    };
    const struct {
        const char* m_name;
        fs::path (*m_change)(Refusal&); // returns a file that somebody owns, which is to be replaced
        bool m_isDeliverySomebodys;     // rather than the packager's, but for that file
        uid_t m_folderOwner;
        uid_t m_packager;
        bool m_isRefused;
        const char* m_namespaceMap = nullptr; // of a namespace whose root the packager is
    } cases[] = {
        {"adding a package to somebody's delivery", addPackage, true, 0, NOBODY, true},
        {"editing a package whose Packing List is somebody's", edit, false, 0, NOBODY, true},
        {"adding a package as the folder's owner", addPackage, true, NOBODY, NOBODY, false},
        {"editing as the folder's owner", edit, false, NOBODY, NOBODY, false},
        {"adding a package as root", addPackage, true, SOMEBODY, 0, false},
        {"editing as root", edit, false, SOMEBODY, 0, false},
        {"editing as root of a user namespace that maps nobody else", edit, false, SOMEBODY, 0, true, "0 0 1"},
        {"editing as root of a user namespace that shows the owner as an id that it maps", edit, false, SOMEBODY, 0,
         true, "0 0 1\n1 100001 65535\n"},
        {"editing as root of a user namespace that maps the owner", edit, false, SOMEBODY, 0, false,
         "0 0 1\n65533 65533 1\n"},
    };
    for (const auto& [name, change, isDeliverySomebodys, folderOwner, packager, isRefused, namespaceMap] : cases) {
        SCOPED_TRACE(name);
        Refusal refusal;
        const fs::path& folder = refusal.m_folder.path();
        const fs::path somebodys = change(refusal);
        giveAway(folder, isDeliverySomebodys ? SOMEBODY : packager);
        EXPECT_EQ(lchown(somebodys.c_str(), SOMEBODY, SOMEBODY), 0);
        for (const std::string& file : Testing::namesIn(folder))
            fs::permissions(folder / file, fs::perms(0666));
        EXPECT_EQ(lchown(folder.c_str(), folderOwner, folderOwner), 0);
        fs::permissions(folder, fs::perms(01777));

        const Files files = filesIn(folder);
        const Delivered before(folder);
        const auto package = [&] { return FAILURE_OF(refusal.m_packager->packageDelivery()); };
        const std::string failure =
            namespaceMap ? asRootOfANamespace(namespaceMap, package) : asUser(packager, folder, package);
        if (failure == NO_NAMESPACE) {
            std::printf("No user namespace could be made; %s is left out\n", name);
            continue;
        }
        if (isRefused) {
            EXPECT_EQ(failure, cannotWrite(somebodys, "it belongs to another user, in a folder with the sticky bit"));
            EXPECT_THAT(changesBetween(files, filesIn(folder)), testing::IsEmpty());
        } else {
            EXPECT_EQ(failure, "");
            expectPackaged(*refusal.m_packager, before, Delivered(folder));
            Packaging::expectSoundDelivery(folder);
        }
    }
}

/// Sets an inode flag, such as FS_APPEND_FL, for as long as it lives, where the file system and the process allow it.
class InodeFlag {
public:
    InodeFlag(const fs::path& path, int flag) : m_path(path) { m_isSet = change(flag); }
    InodeFlag(const InodeFlag&) = delete;
    InodeFlag& operator=(const InodeFlag&) = delete;
    ~InodeFlag()
    {
        if (m_isSet)
            change(0);
    }

    bool isSet() const { return m_isSet; }

private:
    bool change(int flag) const
    {
        const int descriptor = open(m_path.c_str(), O_RDONLY | O_NONBLOCK);
        int flags = 0;
        const bool isChanged = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0 &&
                               (flags = flag ? flags | flag : flags & ~(FS_APPEND_FL | FS_IMMUTABLE_FL),
                                ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0);
        if (descriptor >= 0)
            close(descriptor);
        return isChanged;
    }

    fs::path m_path;
    bool m_isSet = false;
};

TEST_F(Packager, RefusesWhatTheFileSystemKeepsFromBeingReplaced)
{
    using Path = fs::path (*)(const Refusal&);
    const Path packingList = [](const Refusal& r) { return r.m_folder / nameOf("PKL", r.m_second->packingList()); };
    const Path assetMap = [](const Refusal& r) { return r.m_folder / "ASSETMAP.xml"; };
    const Path folder = [](const Refusal& r) { return r.m_folder.path(); };
    const Path playlist = [](const Refusal& r) { return r.playlistFile(); };
    const struct {
        const char* m_name;
        Path m_flagged;
        int m_flag;
        Path m_named; // by the refusal
        std::string m_cause;
    } cases[] = {
        {"an append-only Packing List", packingList, FS_APPEND_FL, packingList, "it is append-only"},
        {"an immutable Asset Map", assetMap, FS_IMMUTABLE_FL, assetMap, "it is immutable"},
        {"an append-only folder", folder, FS_APPEND_FL, playlist, "its folder is append-only"},
    };
    for (const auto& [name, flagged, flag, named, cause] : cases) {
        SCOPED_TRACE(name);
        Refusal refusal;
        refusal.edit();
        const Files before = filesIn(refusal.m_folder.path());
        const InodeFlag inodeFlag(flagged(refusal), flag);
        if (!inodeFlag.isSet())
            GTEST_SKIP() << "The file system or the process does not allow the flag";
        EXPECT_EQ(refusal.failureOfPackaging(), cannotWrite(named(refusal), cause));
        EXPECT_THAT(changesBetween(before, filesIn(refusal.m_folder.path())), testing::IsEmpty());
    }
}

TEST_F(Packager, SaysWhenARegisteredTrackFileCannotBeExamined)
{
    Refusal refusal;
    const fs::path file = refusal.addTrackFile("reels/sound.mxf");
    refusal.m_isBoundByModes = true;
    const std::string failures = refusal.boundByModes([&] {
        fs::permissions(file.parent_path(), fs::perms::none);
        const std::string failure = FAILURE_OF(refusal.m_packager->packageDelivery());
        fs::permissions(file.parent_path(), fs::perms::owner_all);
        return failure + '\n' + FAILURE_OF(refusal.m_packager->packageDelivery());
    });
    EXPECT_EQ(failures, cannotExamine(file, "Permission denied") + '\n');
    Packaging::expectSoundDelivery(refusal.m_folder.path());
}

TEST_F(Packager, KeepsTheXMLAssetsThatAreNoDocuments)
{
    Repackaging repackaging;
    const std::string subtitles = "<tt/>";
    const auto hash = Utilities::Cryptography::computeSHA1(subtitles.data(), subtitles.size());
    const KorvelPtr<PKL::PackingListAsset> asset = new PKL::PackingListAsset(
        hash.ptr(), hash.size(), subtitles.size(), PKL::AssetMimeType::TEXT_XML, PKL::HASH_ALGORITHM_SHA1);
    writeFile(repackaging.m_folder / "subtitles.xml", subtitles);
    repackaging.map(asset->id(), "subtitles.xml");
    repackaging.m_first->packingList().appendAsset(asset);

    EXPECT_EQ(repackaging.package(), "");
    EXPECT_THAT(assetIdsOf(repackaging.m_first->packingList()), testing::Contains(asset->id()));
}

TEST_F(Packager, RewritesAReferencePackageOnlyUnderNewIds)
{
    SKIP_WITHOUT_REFERENCE_DATA();
    copyReferenceDelivery("aces-complete");
    const KorvelPtr<IMFPackager> packager = reopen();
    InteroperableMasterPackage& package = packager->interoperableMasterPackage(0);

    package.setReadOnly(false);
    EXPECT_THAT(packageWithoutHarm(*packager, m_folder), CLASH);
    renew(package.packingList());
    EXPECT_THAT(packageWithoutHarm(*packager, m_folder), WRONG_HASH);
    renew(package.compositionPlaylist(0));
    EXPECT_EQ(packageWithoutHarm(*packager, m_folder), "");
    expectSoundDelivery(2);
}

/// Makes the public calls in a random order.
class Player : Repackaging {
public:
    explicit Player(unsigned seed) : m_random(seed) {}

    void play()
    {
        InteroperableMasterPackage& package =
            m_packager->interoperableMasterPackage(pick(m_packager->interoperableMasterPackageCount()));
        const std::function<void()> calls[] = {
            [&] { appendSomePackage(); },
            [&] { package.appendCompositionPlaylist(somePlaylist()); },
            [&] { withSomeDocument(package, [&](auto& document) { annotate(document); }); },
            [&] { withSomeDocument(package, renew); },
            [&] { withSomeDocument(package, [&](auto& document) { document.setId(somePlaylist()->id()); }); },
            [&] { renew(package.packingList()); },
            [&] { package.clearCompositionPlaylists(); },
            [&] { package.setOutputProfileList(someProfileList()); },
            [&] { package.setReadOnly(pick(3) > 0); },
            [&] { restart(); },
        };
        if (const std::size_t call = pick(std::size(calls) + 4); call < std::size(calls))
            calls[call]();
        else
            packageAndJudge();
    }

    unsigned m_successes = 0;
    unsigned m_refusals = 0;
    unsigned m_unjudgedRefusals = 0; // that were not foreseeable
    unsigned m_emptyPackagings = 0;  // in which a writable package would list nothing

private:
    std::size_t pick(std::size_t count) { return m_random() % count; }

    template <typename Document>
    Document& annotate(Document& document)
    {
        document.setAnnotation(std::to_wstring(++m_version).c_str());
        return document;
    }

    Playlist somePlaylist()
    {
        if (m_playlists.empty() || pick(3) > 0)
            annotate(*m_playlists.emplace_back(newPlaylist()));
        else
            std::swap(m_playlists[pick(m_playlists.size())], m_playlists.back());
        return m_playlists.back();
    }

    /// One in three has no playlist, and cannot be written until it gains a document.
    void appendSomePackage()
    {
        const Package package = new InteroperableMasterPackage(L"Issuer", L"Creator");
        if (pick(3) > 0)
            package->appendCompositionPlaylist(somePlaylist());
        m_packager->appendInteroperableMasterPackage(package);
    }

    ProfileList someProfileList()
    {
        if (pick(4) > 0)
            annotate(*(m_profileList = profileListFor(*m_playlist)));
        return pick(4) > 0 ? m_profileList : nullptr;
    }

    void withSomeDocument(InteroperableMasterPackage& package, const auto& action)
    {
        if (const std::size_t index = pick(package.compositionPlaylistCount() + 1);
            index < package.compositionPlaylistCount())
            action(package.compositionPlaylist(index));
        else if (package.outputProfileList())
            action(*package.outputProfileList());
    }

    void restart()
    {
        if (pick(3) > 0) {
            reopen(0).setReadOnly(true);
            m_packager->registerTrackFileResource(L"reel.mxf");
            m_reopenedIds = assetIdsOf(m_packager->assetMap());
        } else {
            m_packager->clearInteroperableMasterPackages();
            appendPackage(*m_packager, somePlaylist());
        }
    }

    void packageAndJudge()
    {
        std::vector<const InteroperableMasterPackage*> writable;
        for (std::size_t index = 0; index < m_packager->interoperableMasterPackageCount(); ++index) {
            if (!m_packager->interoperableMasterPackage(index).readOnly())
                writable.push_back(&m_packager->interoperableMasterPackage(index));
        }

        // A harmless refusal leaves entries in the Asset Map of which the folder knows nothing.
        const Delivered delivered(m_folder.path());
        const bool isForeseeable = delivered.m_files.size() == m_packager->assetMap().assetCount() + 1;
        const bool isEmpty = std::ranges::any_of(writable, [](const auto* package) { return listsNothing(*package); });
        const bool isNeeded = isEmpty || needsRefusal(writable, delivered);
        const std::string failure = package();
        EXPECT_TRUE(failure.empty() || isNeeded || !isForeseeable) << "Needless: " << failure;
        ++(failure.empty() ? m_successes : m_refusals);
        m_unjudgedRefusals += !failure.empty() && !isNeeded;
        m_emptyPackagings += isEmpty;
    }

    /// Of the assets of its Packing List it keeps only those that are no playlist or Output Profile List: track files.
    static bool listsNothing(const InteroperableMasterPackage& package)
    {
        const PKL::PackingList& list = package.packingList();
        for (std::size_t index = 0; index < list.assetCount(); ++index) {
            if (list.asset(index).type() != PKL::AssetMimeType::TEXT_XML)
                return false;
        }
        return package.compositionPlaylistCount() == 0 && !package.outputProfileList();
    }

    /// A refusal is needed for a clash of Ids, and for an Id that would stand for two versions of a document.
    bool needsRefusal(const std::vector<const InteroperableMasterPackage*>& writable, Delivered delivered) const
    {
        std::multiset<UUID> exclusiveIds(m_reopenedIds.begin(), m_reopenedIds.end());
        Documents versions;
        bool clashes = false;
        const auto claim = [&](const UUID& id, const std::string& root) {
            const auto file = delivered.m_files.find(id);
            const bool isOtherKind = file != delivered.m_files.end() && rootOf(file->second) != root;
            clashes = clashes || isOtherKind;
            if (root != "CompositionPlaylist" && exclusiveIds.count(*exclusiveIds.insert(id)) > 1)
                clashes = true;
        };
        for (const InteroperableMasterPackage* package : writable) {
            for (std::size_t index = 0; index < package->compositionPlaylistCount(); ++index)
                claim(package->compositionPlaylist(index).id(), "CompositionPlaylist");
            if (package->outputProfileList())
                claim(package->outputProfileList()->id(), "OutputProfileList");
            claim(package->packingList().id(), "PackingList");
            delivered.m_packages[package->packingList().id()] = documentsOf(*package);
        }
        for (const auto& [id, documents] : delivered.m_packages)
            versions.insert(documents.begin(), documents.end());
        const auto haveOneId = [](const auto& left, const auto& right) { return left.first == right.first; };
        return clashes || std::ranges::adjacent_find(versions, haveOneId) != versions.end();
    }

    std::mt19937 m_random;
    unsigned m_version = 0;
    std::vector<Playlist> m_playlists{m_playlist};
    ProfileList m_profileList;
    std::vector<UUID> m_reopenedIds;
};

// KORVEL_SEEDS asks for a longer run.
TEST_F(Packager, HarmsNoDeliveryInAnyOrderOfCalls)
{
    const char* seeds = std::getenv("KORVEL_SEEDS");
    unsigned successes = 0;
    unsigned refusals = 0;
    unsigned unjudged = 0;
    unsigned empty = 0;
    for (int seed = 0; seed < (seeds ? std::atoi(seeds) : 20) && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Player player(seed);
        for (int call = 0; call < 30; ++call)
            ASSERT_EQ(FAILURE_OF(player.play()), "");
        successes += player.m_successes;
        refusals += player.m_refusals;
        unjudged += player.m_unjudgedRefusals;
        empty += player.m_emptyPackagings;
    }
    std::printf("%u packagings succeeded and %u were refused, %u of them unforeseeably; %u had a package that lists "
                "nothing.\n",
                successes, refusals, unjudged, empty);
    EXPECT_GT(std::min({successes, refusals, empty}), 0u);
}

} // namespace
} // namespace Korvel::Delivery::Packaging
