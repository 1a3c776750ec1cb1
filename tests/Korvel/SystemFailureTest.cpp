// Replaces operator new and some system calls for the whole program, and so has a program of its own.

#include "Delivery/Packaging.h"

#include <Korvel/Exceptions.h>
#include <Korvel/SanityCheck/SanityCheckListener.h>

#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <cerrno>
#include <cstdlib>
#include <new>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Each fails the allocation that brings it to zero.
long g_newCountdown = 0;
long g_xercesCountdown = 0;

int g_folderFlushes = 0;
int g_folderFlushError = 0;

bool runsOut(long& countdown) { return countdown > 0 && --countdown == 0; }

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

extern "C" KORVEL_API int fsync(int descriptor)
{
    if (struct stat status{}; fstat(descriptor, &status) != 0 || !S_ISDIR(status.st_mode))
        return static_cast<int>(syscall(SYS_fsync, descriptor));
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

// Once after the documents are put in place, and once after the Asset Map.
TEST_F(SystemFailure, TheFolderIsFlushedWhereItCanBe)
{
    appendPackage(m_packager, playlistOf());
    g_folderFlushes = 0;
    g_folderFlushError = EINVAL;
    EXPECT_EQ(FAILURE_OF(m_packager.packageDelivery()), "");
    EXPECT_EQ(g_folderFlushes, 2);

    g_folderFlushError = EIO;
    EXPECT_THAT(FAILURE_OF(m_packager.packageDelivery()), StartsWith("IOError"));
    g_folderFlushError = 0;
}

} // namespace
} // namespace Korvel::Delivery::Packaging
