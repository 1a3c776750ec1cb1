/*
 * Starts and stops the state that the whole process shares, with a flag under a mutex to keep
 * repeated calls from repeating the work. Calls are not counted: one uninitialize ends what
 * several calls of initialize began.
 */
#include <Korvel/Lifecycle.h>

#include <Korvel/Logger.h>
#include <Korvel/SanityCheck/ValidatorRegistry.h>
#include <Korvel/SanityCheck/Validators/FilePathCaseValidator.h>
#include <Korvel/SanityCheck/Validators/HashAlgorithmValidator.h>
#include <Korvel/Utilities/ResourceManager.h>
#include <Korvel/Utilities/SchemaHelper.h>
#include <Quarn/XML/XercesShare.h>

#include <mutex>
#include <utility>

namespace Korvel {

using namespace SanityCheck;

namespace {

struct Korvel_Instance {
    bool m_initialized = false;
    std::mutex m_mutex;
};

Korvel_Instance g_Korvel_Instance;

void startUp()
{
    Quarn::XML::startXerces();
    Utilities::Resources::ResourceManager::getInstance();
    Utilities::SchemaHelper::initialize();
    ValidatorRegistry::registerValidatorFactory(std::make_shared<Validators::FilePathCaseValidatorFactory>());
    ValidatorRegistry::registerValidatorFactory(std::make_shared<Validators::HashAlgorithmValidatorFactory>());
}

void shutDown()
{
    // An application's factory may hold objects of Xerces.
    ValidatorRegistry::clearValidatorFactories();
    Quarn::XML::stopXerces();
}

} // namespace

void initialize()
{
    const std::lock_guard lock(g_Korvel_Instance.m_mutex);
    if (!g_Korvel_Instance.m_initialized)
        startUp();
    // Set only after startUp has returned, so a start that throws is tried again by the next call.
    g_Korvel_Instance.m_initialized = true;
}

void initializeWithLogger(log4cplus::SharedAppenderPtr appender)
{
    initialize();
    // Plugged last: events logged during the start wait in the logger's cache and are replayed
    // into this appender.
    Logger::instance().plugAppender(std::move(appender));
}

void uninitialize()
{
    std::unique_lock lock(g_Korvel_Instance.m_mutex);
    if (std::exchange(g_Korvel_Instance.m_initialized, false))
        shutDown();
    lock.unlock();
    // Runs even if nothing was initialized, since a mere log call creates the logger.
    Logger::destroy();
}

const wchar_t* loggerName() { return Logger::loggerName(); }

} // namespace Korvel
