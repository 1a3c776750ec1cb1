// Replaces operator new and the file calls of the system for the whole program, and so has a program of its own.

#include "Delivery/Packaging.h"

#include <Korvel/Exceptions.h>
#include <Korvel/SanityCheck/SanityCheckListener.h>

#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <bitset>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Each fails the allocation that brings it to zero.
long g_newCountdown = 0;
long g_xercesCountdown = 0;

int g_folderFlushes = 0;
int g_folderFlushError = 0;

bool runsOut(long& countdown) { return countdown > 0 && --countdown == 0; }

/// The file call that is made to fail, and what the calls have been since the test armed the failure.
struct FileFailure {
    long m_call = 0;  // counted from the arming
    int m_error = 0;  // that the call reports, or 0 to kill the process instead
    long m_count = 0; // of the calls so far
    long m_firstWrite = 0;
    long m_firstRename = 0;
    long m_folderFlush = 0; // after the first rename
    long m_lateWrite = 0;   // the first call after the first rename that writes to the disk
    char m_failedCall[16] = {};
    char m_renamedFile[256] = {}; // that a failed rename was to replace
    char m_lateWriteCall[16] = {};
};

/// Shared with a child process, so that the parent learns what the child came to before it was killed.
FileFailure& fileFailure()
{
    static FileFailure* const failure =
        new (mmap(nullptr, sizeof(FileFailure), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) FileFailure;
    return *failure;
}

// Only the calls of the thread under test count; log4cplus has threads of its own.
thread_local bool t_isArmed = false;
thread_local std::bitset<4096> t_isOpenForWriting; // by descriptor, since the arming

enum class Effect {
    OTHER,   // which can fail with EIO only
    FLUSHES, // which can report a full disk too
    FLUSHES_FOLDER,
    WRITES, // which take space
    RENAMES,
    ENDS_READING, // the close of a file that was only read, which loses nothing when it fails
};

/// Counts the call, and fails it if its turn has come.
bool fails(const char* function, Effect effect)
{
    if (!t_isArmed)
        return false;
    FileFailure& failure = fileFailure();
    if (failure.m_error == ENOSPC && effect == Effect::OTHER) // which cannot report a full disk
        return false;
    if (failure.m_error != 0 && effect == Effect::ENDS_READING)
        return false;
    ++failure.m_count;
    if (effect == Effect::WRITES && failure.m_firstWrite == 0)
        failure.m_firstWrite = failure.m_count;
    if (effect == Effect::RENAMES && failure.m_firstRename == 0)
        failure.m_firstRename = failure.m_count;
    if (effect == Effect::FLUSHES_FOLDER && failure.m_firstRename != 0)
        failure.m_folderFlush = failure.m_count;
    if (effect == Effect::WRITES && failure.m_firstRename != 0 && failure.m_lateWrite == 0) {
        failure.m_lateWrite = failure.m_count;
        std::strncpy(failure.m_lateWriteCall, function, sizeof failure.m_lateWriteCall - 1);
    }
    if (failure.m_count != failure.m_call)
        return false;
    std::strncpy(failure.m_failedCall, function, sizeof failure.m_failedCall - 1);
    if (failure.m_error == 0)
        kill(getpid(), SIGKILL);
    errno = failure.m_error;
    return true;
}

Effect effectOfOpen(int flags)
{
    return flags & O_CREAT || (flags & O_TMPFILE) == O_TMPFILE ? Effect::WRITES : Effect::OTHER;
}

int opened(int descriptor, int flags)
{
    if (t_isArmed && descriptor >= 0 && static_cast<std::size_t>(descriptor) < t_isOpenForWriting.size())
        t_isOpenForWriting[descriptor] = (flags & O_ACCMODE) != O_RDONLY;
    return descriptor;
}

/// A descriptor that was only read has nothing to lose when it is closed.
Effect effectOfClose(int descriptor)
{
    const bool isWritten = descriptor >= 0 && static_cast<std::size_t>(descriptor) < t_isOpenForWriting.size() &&
                           t_isOpenForWriting[descriptor];
    if (isWritten)
        t_isOpenForWriting[descriptor] = false;
    return isWritten ? Effect::FLUSHES : Effect::ENDS_READING;
}

template <typename Function>
Function* following(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool isFolder(int descriptor)
{
    static auto* const status = following<decltype(::fstat)>("fstat");
    struct stat folder {};
    return status(descriptor, &folder) == 0 && S_ISDIR(folder.st_mode);
}

class FailingMemory : public xercesc::MemoryManager {
public:
    MemoryManager* getExceptionMemoryManager() override { return this; }
    void deallocate(void* memory) override { std::free(memory); }

    void* allocate(XMLSize_t size) override
    {
        if (runsOut(g_xercesCountdown))
            throw xercesc::OutOfMemoryException();
        return std::malloc(size);
    }
};

} // namespace

// Inlined, these look mismatched to GCC.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    if (runsOut(g_newCountdown))
        throw std::bad_alloc();
    return std::malloc(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size); }
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

// Each passes the call on to the system, unless it is the one to fail.
#define FORWARD(effect, Result, function, parameters, arguments, ...)                                                  \
    extern "C" KORVEL_API Result function parameters __VA_ARGS__                                                       \
    {                                                                                                                  \
        static auto* const next = following<decltype(::function)>(#function);                                          \
        return fails(#function, Effect::effect) ? -1 : next arguments;                                                 \
    }

FORWARD(OTHER, ssize_t, read, (int descriptor, void* bytes, size_t size), (descriptor, bytes, size))
FORWARD(OTHER, ssize_t, pread, (int descriptor, void* bytes, size_t size, off_t at), (descriptor, bytes, size, at))
FORWARD(OTHER, ssize_t, pread64, (int descriptor, void* bytes, size_t size, off64_t at), (descriptor, bytes, size, at))
FORWARD(WRITES, ssize_t, write, (int descriptor, const void* bytes, size_t size), (descriptor, bytes, size))
FORWARD(WRITES, ssize_t, pwrite, (int descriptor, const void* bytes, size_t size, off_t at),
        (descriptor, bytes, size, at))
FORWARD(WRITES, ssize_t, pwrite64, (int descriptor, const void* bytes, size_t size, off64_t at),
        (descriptor, bytes, size, at))
FORWARD(WRITES, int, ftruncate, (int descriptor, off_t size), (descriptor, size), noexcept)
FORWARD(WRITES, int, ftruncate64, (int descriptor, off64_t size), (descriptor, size), noexcept)
FORWARD(FLUSHES, int, fdatasync, (int descriptor), (descriptor))
FORWARD(RENAMES, int, renameat, (int fromFolder, const char* from, int toFolder, const char* to),
        (fromFolder, from, toFolder, to), noexcept)
FORWARD(RENAMES, int, renameat2, (int fromFolder, const char* from, int toFolder, const char* to, unsigned flags),
        (fromFolder, from, toFolder, to, flags), noexcept)
FORWARD(WRITES, int, link, (const char* from, const char* to), (from, to), noexcept)
FORWARD(WRITES, int, symlink, (const char* target, const char* path), (target, path), noexcept)
FORWARD(WRITES, int, mkdir, (const char* path, mode_t mode), (path, mode), noexcept)
FORWARD(OTHER, int, unlink, (const char* path), (path), noexcept)
FORWARD(OTHER, int, unlinkat, (int folder, const char* path, int flags), (folder, path, flags), noexcept)
FORWARD(OTHER, int, chmod, (const char* path, mode_t mode), (path, mode), noexcept)
FORWARD(OTHER, int, fchmod, (int descriptor, mode_t mode), (descriptor, mode), noexcept)
FORWARD(OTHER, int, chown, (const char* path, uid_t user, gid_t group), (path, user, group), noexcept)
FORWARD(OTHER, int, fchown, (int descriptor, uid_t user, gid_t group), (descriptor, user, group), noexcept)
FORWARD(OTHER, int, access, (const char* path, int mode), (path, mode), noexcept)
FORWARD(OTHER, int, faccessat, (int folder, const char* path, int mode, int flags), (folder, path, mode, flags),
        noexcept)
FORWARD(OTHER, int, stat, (const char* path, struct stat* status), (path, status), noexcept)
FORWARD(OTHER, int, stat64, (const char* path, struct stat64* status), (path, status), noexcept)
FORWARD(OTHER, int, lstat, (const char* path, struct stat* status), (path, status), noexcept)
FORWARD(OTHER, int, lstat64, (const char* path, struct stat64* status), (path, status), noexcept)
FORWARD(OTHER, int, fstat, (int descriptor, struct stat* status), (descriptor, status), noexcept)
FORWARD(OTHER, int, fstat64, (int descriptor, struct stat64* status), (descriptor, status), noexcept)
FORWARD(OTHER, int, fstatat, (int folder, const char* path, struct stat* status, int flags),
        (folder, path, status, flags), noexcept)
FORWARD(OTHER, int, fstatat64, (int folder, const char* path, struct stat64* status, int flags),
        (folder, path, status, flags), noexcept)
FORWARD(OTHER, int, statx, (int folder, const char* path, int flags, unsigned mask, struct statx* status),
        (folder, path, flags, mask, status), noexcept)
FORWARD(OTHER, ssize_t, readlink, (const char* path, char* target, size_t size), (path, target, size), noexcept)

#define FORWARD_OPEN(function, parameters, arguments)                                                                  \
    extern "C" KORVEL_API int function parameters                                                                      \
    {                                                                                                                  \
        static auto* const next = following<decltype(::function)>(#function);                                          \
        va_list rest;                                                                                                  \
        va_start(rest, flags);                                                                                         \
        const mode_t mode = effectOfOpen(flags) == Effect::WRITES ? va_arg(rest, mode_t) : 0;                          \
        va_end(rest);                                                                                                  \
        return fails(#function, effectOfOpen(flags)) ? -1 : opened(next arguments, flags);                             \
    }

FORWARD_OPEN(open, (const char* path, int flags, ...), (path, flags, mode))
FORWARD_OPEN(open64, (const char* path, int flags, ...), (path, flags, mode))
FORWARD_OPEN(openat, (int folder, const char* path, int flags, ...), (folder, path, flags, mode))
FORWARD_OPEN(openat64, (int folder, const char* path, int flags, ...), (folder, path, flags, mode))

extern "C" KORVEL_API int creat(const char* path, mode_t mode)
{
    static auto* const next = following<decltype(::creat)>("creat");
    return fails("creat", Effect::WRITES) ? -1 : opened(next(path, mode), O_WRONLY);
}

extern "C" KORVEL_API int creat64(const char* path, mode_t mode)
{
    static auto* const next = following<decltype(::creat64)>("creat64");
    return fails("creat64", Effect::WRITES) ? -1 : opened(next(path, mode), O_WRONLY);
}

extern "C" KORVEL_API int rename(const char* from, const char* to) noexcept
{
    static auto* const next = following<decltype(::rename)>("rename");
    if (!fails("rename", Effect::RENAMES))
        return next(from, to);
    std::strncpy(fileFailure().m_renamedFile, to, sizeof fileFailure().m_renamedFile - 1);
    return -1;
}

extern "C" KORVEL_API char* realpath(const char* path, char* resolved) noexcept
{
    static auto* const next = following<decltype(::realpath)>("realpath");
    return fails("realpath", Effect::OTHER) ? nullptr : next(path, resolved);
}

// The descriptor is gone, even when the system reports an error.
extern "C" KORVEL_API int close(int descriptor)
{
    static auto* const next = following<decltype(::close)>("close");
    const bool isFailed = fails("close", effectOfClose(descriptor));
    const int error = errno;
    const int result = next(descriptor);
    errno = isFailed ? error : errno;
    return isFailed ? -1 : result;
}

extern "C" KORVEL_API int fsync(int descriptor)
{
    static auto* const next = following<decltype(::fsync)>("fsync");
    const bool isFolderFlush = isFolder(descriptor);
    if (fails("fsync", isFolderFlush ? Effect::FLUSHES_FOLDER : Effect::FLUSHES))
        return -1;
    if (!isFolderFlush)
        return next(descriptor);
    ++g_folderFlushes;
    errno = g_folderFlushError;
    return g_folderFlushError ? -1 : 0;
}

// Xerces does not clean up after it has run out of memory.
extern "C" KORVEL_API const char* __asan_default_options() { return "detect_leaks=0"; }

namespace Korvel::Delivery::Packaging {
namespace {

using testing::StartsWith;

/// Gives Xerces its memory, from before the library is started until after it is stopped.
struct OwnXerces {
    OwnXerces()
    {
        xercesc::XMLPlatformUtils::Initialize(xercesc::XMLUni::fgXercescDefaultLocale, nullptr, nullptr, &m_memory);
    }

    ~OwnXerces() { xercesc::XMLPlatformUtils::Terminate(); }

    FailingMemory m_memory;
};

class SystemFailure : OwnXerces, public Packager {
protected:
    /// Runs out of memory at one place after another, until the action gets through.
    static void starve(long& countdown, long step, const std::function<void()>& action,
                       const std::function<void()>& afterFailure = {})
    {
        for (long allocation = 1; !HasFailure(); allocation += step) {
            SCOPED_TRACE(allocation);
            countdown = allocation;
            try {
                action();
                EXPECT_GT(std::exchange(countdown, 0), 0) << "The failure went unnoticed";
                EXPECT_GT(allocation, 1);
                return;
            } catch (const Exceptions::BadAlloc&) {
            } catch (const std::bad_alloc&) {
            }
            if (afterFailure)
                afterFailure();
        }
    }
};

TEST_F(SystemFailure, XercesOutOfMemoryIsBadAlloc)
{
    struct : SanityCheck::SanityCheckListener {
        void onValidationFailure(SanityCheck::ValidationFailure&, bool&) override {}
    } listener;
    writeTrackFile(m_folder / "reel.mxf");

    starve(g_xercesCountdown, 1, [&] { m_packager.registerTrackFileResource(L"reel.mxf"); });
    const Playlist playlist = playlistOf({m_packager.registerTrackFileResource(L"reel.mxf")});
    appendPackage(m_packager, playlist);
    m_packager.packageDelivery();
    starve(g_xercesCountdown, 7, [&] { m_packager.packageDelivery(); });
    reopen();
    starve(
        g_xercesCountdown, 97, [&] { BasicMapProfileLoader(wide(m_folder).c_str(), &listener); }, [&] { reopen(); });
    expectSoundDelivery(1);
}

TEST_F(SystemFailure, ARegistrationIsWholeOrLeavesNoTrace)
{
    registerNewFile(m_packager, "reel.mxf");
    const std::wstring folder = wide(m_folder);
    KorvelPtr<IMFPackager> packager = new IMFPackager(folder.c_str(), L"Creator", L"Issuer");
    const auto expectNoTrace = [&] {
        EXPECT_EQ(packager->assetMap().assetCount(), 0u);
        EXPECT_EQ(packager->assetMap().find(m_packager.assetMap().asset(0).id()), nullptr);
    };
    starve(
        g_newCountdown, 1, [&] { packager->registerTrackFileResource(L"reel.mxf"); }, expectNoTrace);

    const Package package = appendPackage(*packager, playlistOf({packager->registerTrackFileResource(L"reel.mxf")}));
    packager->packageDelivery();
    starve(g_newCountdown, 5, [&] { packager->packageDelivery(); });
    EXPECT_EQ(package->packingList().assetCount(), 2u);
}

TEST_F(SystemFailure, TheFolderIsFlushedWhereItCanBe)
{
    appendPackage(m_packager, playlistOf());
    g_folderFlushes = 0;
    g_folderFlushError = EINVAL;
    EXPECT_EQ(FAILURE_OF(m_packager.packageDelivery()), "");
    EXPECT_EQ(g_folderFlushes, 1); // once every document is in place

    // Then the Asset Map is too, and the packager goes on from it.
    const Package added = appendPackage(m_packager, playlistOf());
    g_folderFlushError = EIO;
    EXPECT_THAT(FAILURE_OF(m_packager.packageDelivery()), StartsWith("IOError"));
    g_folderFlushError = 0;
    added->setReadOnly(true);
    appendPackage(m_packager, playlistOf());
    m_packager.packageDelivery();
    expectSoundDelivery(3);
}

Playlist newPlaylist(IMFPackager& packager, const wchar_t* title)
{
    const Playlist playlist = playlistOf({packager.registerTrackFileResource(L"reel.mxf")});
    playlist->setAnnotation(title);
    return playlist;
}

KorvelPtr<OPL::OutputProfileList> newProfileList(const InteroperableMasterPackage& package, const wchar_t* title)
{
    const KorvelPtr<OPL::OutputProfileList> list = profileListFor(package.compositionPlaylist(0));
    list->setAnnotation(title);
    return list;
}

/// A delivery of two packages, the second with an Output Profile List, that has been packaged once.
struct SmallDelivery {
    SmallDelivery()
    {
        writeFile(m_folder / "reel.mxf", Testing::MXFBuilder(1).bytes());
        m_playlist = newPlaylist(*m_packager, L"Playlist 1");
        appendPackage(*m_packager, m_playlist);
        m_second = appendPackage(*m_packager, newPlaylist(*m_packager, L"Playlist 2"));
        m_second->setOutputProfileList(newProfileList(*m_second, L"Profiles"));
        m_packager->packageDelivery();
    }

    /// Goes on in a packager that reopens the delivery, and packages a supplement of one playlist.
    void supplement()
    {
        m_packager = BasicMapProfileLoader(wide(m_folder).c_str()).imfPackager();
        m_playlist = newPlaylist(*m_packager, L"Supplement");
        appendPackage(*m_packager, m_playlist);
        m_packager->packageDelivery();
    }

    Testing::TemporaryFolder m_root;
    const fs::path m_folder = m_root / "delivery";
    KorvelPtr<IMFPackager> m_packager = new IMFPackager(wide(m_folder).c_str(), L"Creator", L"Issuer");
    Playlist m_playlist; // of the first package, or of the supplement
    Package m_second;
};

/// A reopened package is written again only under new Ids, for its Packing List and what it changes.
InteroperableMasterPackage& madeWritable(IMFPackager& packager, std::size_t index)
{
    InteroperableMasterPackage& package = packager.interoperableMasterPackage(index);
    package.setReadOnly(false);
    renew(package.packingList());
    return package;
}

void editFirstPlaylist(InteroperableMasterPackage& package)
{
    renew(package.compositionPlaylist(0));
    package.compositionPlaylist(0).setAnnotation(L"Edited");
}

/// What is packaged again, made by the packager that wrote the delivery, and by one that has reopened it.
struct Change {
    const char* m_name;
    void (*m_make)(SmallDelivery&);
    void (*m_makeReopened)(IMFPackager&);
};

const Change CHANGES[] = {
    {"AnEditedPlaylist", [](SmallDelivery& d) { d.m_playlist->setAnnotation(L"Edited"); },
     [](IMFPackager& p) { editFirstPlaylist(madeWritable(p, 0)); }},
    {"APackageMore", [](SmallDelivery& d) { appendPackage(*d.m_packager, newPlaylist(*d.m_packager, L"Playlist 3")); },
     [](IMFPackager& p) { appendPackage(p, newPlaylist(p, L"Playlist 3")); }},
    {"ANewOutputProfileList",
     [](SmallDelivery& d) { d.m_second->setOutputProfileList(newProfileList(*d.m_second, L"New")); },
     [](IMFPackager& p) {
         InteroperableMasterPackage& package = madeWritable(p, 1);
         package.setOutputProfileList(newProfileList(package, L"New"));
     }},
    {"AnEditedSupplement",
     [](SmallDelivery& d) {
         d.supplement();
         d.m_playlist->setAnnotation(L"Edited");
     },
     [](IMFPackager& p) { editFirstPlaylist(madeWritable(p, 2)); }},
};

struct Mode {
    const char* m_name;
    int m_error; // or 0 for a kill
};

const Mode MODES[] = {{"DiskFull", ENOSPC}, {"IOError", EIO}, {"Kill", 0}};

void PrintTo(const Change& change, std::ostream* out) { *out << change.m_name; }
void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.m_name; }

/// Counts the file calls of this thread while it lives.
struct Armed {
    Armed() { t_isArmed = true; }
    Armed(const Armed&) = delete;
    Armed& operator=(const Armed&) = delete;
    ~Armed() { t_isArmed = false; }
};

/// How a packaging ended that was to fail at a call.
struct Attempt {
    bool m_isReached = false;       // rather than getting through before the call
    bool m_isBeforeRenames = false; // the call came before the first rename
    bool m_isKilled = false;
    std::string m_failure;   // what the packaging threw
    std::string m_lastError; // that it logged
    std::string m_call;      // as "write: Input/output error"
};

Attempt packageFailingAt(IMFPackager& packager, long call, const Mode& mode)
{
    Attempt attempt;
    fileFailure() = {.m_call = call, .m_error = mode.m_error};
    if (mode.m_error) {
        const Testing::LogCapture log;
        {
            const Armed armed;
            try {
                attempt.m_failure = FAILURE_OF(packager.packageDelivery());
            } catch (const std::exception& error) { // which the caller cannot tell from the library's own
                attempt.m_failure = std::string("not Korvel's: ") + error.what();
            }
        }
        const std::vector<std::string> errors = log.lines("ERROR");
        attempt.m_lastError = errors.empty() ? "" : errors.back();
    } else if (const pid_t child = fork(); child == 0) {
        // Never back into the test, which the parent goes on with.
        const Armed armed;
        try {
            packager.packageDelivery();
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    } else {
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        attempt.m_isKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            attempt.m_failure = attempt.m_isKilled ? "killed" : "threw, or ended with " + std::to_string(status);
    }
    const FileFailure& failure = fileFailure();
    attempt.m_isReached = failure.m_failedCall[0] != 0;
    attempt.m_isBeforeRenames = failure.m_firstRename == 0 || failure.m_firstRename > call;
    attempt.m_call = failure.m_failedCall + std::string(": ") + (mode.m_error ? std::strerror(mode.m_error) : "kill");
    return attempt;
}

/// Expects what a successful packaging promises, and a delivery in which every hash holds.
void expectSoundOutcome(const IMFPackager& packager, const Delivered& before, const fs::path& folder)
{
    EXPECT_EQ(FAILURE_OF([&] {
                  expectPackaged(packager, before, Delivered(folder));
                  expectSoundDelivery(folder);
              }()),
              "");
}

void expectPackagedAgain(IMFPackager& packager, const fs::path& folder)
{
    const Delivered before(folder);
    EXPECT_EQ(FAILURE_OF(packager.packageDelivery()), "");
    expectSoundOutcome(packager, before, folder);
}

/// Makes the change again in a packager that reopens the folder, and so sees what a new process sees.
void expectPackagedAfterReopening(const Change& change, const fs::path& folder)
{
    EXPECT_EQ(FAILURE_OF([&] {
                  const KorvelPtr<IMFPackager> packager = BasicMapProfileLoader(wide(folder).c_str()).imfPackager();
                  change.m_makeReopened(*packager);
                  expectPackagedAgain(*packager, folder);
              }()),
              "");
}

/// What a packaging says when it fails in each of its phases, so that the caller knows what it has left.
struct Told {
    std::string m_firstWrite;
    std::string m_firstRename;
    std::string m_renamedFile;
    std::string m_folderFlush;
    std::string m_flushedFolder;

    /// Keeps what the failure said, if it came at a call that is of interest.
    void note(long call, const FileFailure& calls, const Attempt& attempt, const fs::path& folder)
    {
        if (call == calls.m_firstWrite)
            m_firstWrite = attempt.m_failure;
        if (call == calls.m_firstRename) {
            m_firstRename = attempt.m_failure;
            m_renamedFile = calls.m_renamedFile;
            expectLogged(attempt);
        }
        if (call == calls.m_folderFlush) {
            m_folderFlush = attempt.m_failure;
            m_flushedFolder = folder;
            expectLogged(attempt);
        }
    }

    /// As the exception has it, after its class.
    static void expectLogged(const Attempt& attempt)
    {
        const std::size_t separator = attempt.m_failure.find(": ");
        ASSERT_NE(separator, std::string::npos) << attempt.m_failure;
        EXPECT_EQ(attempt.m_lastError, "ERROR " + attempt.m_failure.substr(separator + 2));
    }

    void expectToldApart() const
    {
        using testing::AllOf;
        using testing::HasSubstr;
        using testing::Not;
        EXPECT_EQ(m_firstWrite, FAILED_WRITE);
        EXPECT_THAT(m_firstRename, AllOf(StartsWith("IOError: "), HasSubstr("'" + m_renamedFile + "' in place"),
                                         Not(HasSubstr("serializ"))));
        EXPECT_THAT(m_folderFlush, AllOf(StartsWith("IOError: "), HasSubstr("'" + m_flushedFolder + "'"),
                                         HasSubstr("Every document is in place"), Not(HasSubstr("serializ"))));
        EXPECT_NE(m_firstRename, m_folderFlush);
    }
};

class FileFailures : public Testing::LibraryTest, public testing::WithParamInterface<std::tuple<Change, Mode>> {};

// Fails one file call after another, each in a packaging of its own, until a packaging gets through. Up to the first
// rename every file stays as it was; from then on the documents may be a mix, but packaging again mends them.
TEST_P(FileFailures, LeaveEveryFileAsItWasUntilTheDocumentsArePutInPlace)
{
    const auto& [change, mode] = GetParam();
    Told told;
    for (long call = 1;; ++call) {
        SmallDelivery delivery;
        change.m_make(delivery);
        const fs::path& folder = delivery.m_folder;
        const auto files = filesIn(folder);
        const Delivered before(folder);

        const Attempt attempt = packageFailingAt(*delivery.m_packager, call, mode);
        const FileFailure& calls = fileFailure();
        if (!attempt.m_isReached) {
            EXPECT_EQ(attempt.m_failure, "");
            EXPECT_EQ(calls.m_lateWrite, 0) << "Call " << calls.m_lateWrite << " (" << calls.m_lateWriteCall
                                            << ") writes after the first rename, call " << calls.m_firstRename;
            expectSoundOutcome(*delivery.m_packager, before, folder);
            if (mode.m_error)
                told.expectToldApart();
            std::printf("%ld calls, the first rename at call %ld\n", call - 1, calls.m_firstRename);
            return;
        }
        SCOPED_TRACE("call " + std::to_string(call) + ", " + attempt.m_call);
        if (mode.m_error)
            told.note(call, calls, attempt, folder);
        if (!attempt.m_isBeforeRenames) {
            if (!mode.m_error) // a kill may leave a mix now, and nothing is left to check
                return;
            if (!attempt.m_failure.empty())
                expectPackagedAgain(*delivery.m_packager, folder);
            continue;
        }
        if (attempt.m_failure.empty()) {
            ADD_FAILURE() << "The packaging went on after the failure";
            expectSoundOutcome(*delivery.m_packager, before, folder);
            continue;
        }

        EXPECT_THAT(attempt.m_failure, testing::Not(testing::StartsWith("not Korvel's")));
        const std::vector<std::string> changes = changesBetween(files, filesIn(folder));
        if (attempt.m_isKilled) // the Asset Map has not changed, and so lists no temporary
            EXPECT_THAT(changes, testing::Each(testing::MatchesRegex(R"(\.korvel-[0-9]+\.tmp is new)")));
        else
            EXPECT_THAT(changes, testing::IsEmpty());
        EXPECT_EQ(FAILURE_OF([&] { EXPECT_TRUE(Delivered(folder).m_packages == before.m_packages); }()), "");

        if (attempt.m_isKilled) {
            expectPackagedAfterReopening(change, folder);
            continue;
        }
        const Testing::TemporaryFolder copy;
        fs::copy(folder, copy.path());
        expectPackagedAfterReopening(change, copy.path());
        expectPackagedAgain(*delivery.m_packager, folder);
    }
}

INSTANTIATE_TEST_SUITE_P(SystemFailure, FileFailures,
                         testing::Combine(testing::ValuesIn(CHANGES), testing::ValuesIn(MODES)), [](const auto& info) {
                             return std::string(std::get<0>(info.param).m_name) + "_" + std::get<1>(info.param).m_name;
                         });

} // namespace
} // namespace Korvel::Delivery::Packaging
