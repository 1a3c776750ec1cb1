#include <Quarn/XML/XercesShare.h>

#include <Korvel/Throw.h>

#include <xercesc/util/PlatformUtils.hpp>

#include <mutex>
#include <utility>

namespace Quarn::XML {

using xercesc::XMLPlatformUtils;

namespace {

// None of these has anything to destroy, so a document may still go during static teardown.
std::mutex g_mutex;
std::size_t g_shares = 0; // together they count as one initialisation of Xerces
bool g_started = false;
bool g_hostCameFirst = false;

/// Xerces does not tell its count, so while our shares keep it alive the answer is the one from before the first.
bool isInitializedByHost() { return g_shares > 0 ? g_hostCameFirst : XMLPlatformUtils::fgTransService != nullptr; }

void addShare()
{
    if (g_shares == 0) {
        g_hostCameFirst = isInitializedByHost();
        XMLPlatformUtils::Initialize();
    }
    ++g_shares;
}

void dropShare()
{
    if (--g_shares == 0) {
        XMLPlatformUtils::Terminate();
    }
}

} // namespace

void startXerces()
{
    const std::lock_guard lock(g_mutex);
    if (!g_started)
        addShare();
    g_started = true;
}

void stopXerces()
{
    const std::lock_guard lock(g_mutex);
    if (std::exchange(g_started, false))
        dropShare();
}

XercesShare::XercesShare()
{
    const std::lock_guard lock(g_mutex);
    if (!g_started && !isInitializedByHost())
        KORVEL_THROW(InvalidState, L"Xerces is not initialized. Call Korvel::initialize() before any XML operation.");
    addShare();
}

XercesShare::XercesShare(const XercesShare&)
{
    const std::lock_guard lock(g_mutex);
    addShare();
}

XercesShare::~XercesShare()
{
    const std::lock_guard lock(g_mutex);
    dropShare();
}

} // namespace Quarn::XML
