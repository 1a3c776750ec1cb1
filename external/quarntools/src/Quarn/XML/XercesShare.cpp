#include <Quarn/XML/XercesShare.h>

#include "SchemaSet.h"

#include <Korvel/Throw.h>

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/validators/datatype/DatatypeValidatorFactory.hpp>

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

/// Xerces finishes a pattern at its first use, without a lock, and all threads share those of its built-in types.
void finishBuiltInPatterns()
{
    auto& types = *xercesc::DatatypeValidatorFactory::getBuiltInRegistry();
    types.get(u"integer")->validate(u"+1");
    types.get(u"language")->validate(u"en-US");
}

void addShare()
{
    if (g_shares == 0) {
        g_hostCameFirst = isInitializedByHost();
        XMLPlatformUtils::Initialize();
        finishBuiltInPatterns();
    }
    ++g_shares;
}

void dropShare()
{
    if (--g_shares == 0) {
        SchemaSet::discardAll();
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
