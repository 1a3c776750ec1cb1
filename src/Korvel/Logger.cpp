/*
 * Gives the library one logger, made on first use, so logging works before any set-up. Events
 * gather in a cache appender until plugAppender replays them into a real one and drops the cache.
 * After destroy, the next use makes a new logger with a new cache.
 */
#include <Korvel/Logger.h>

#include <Korvel/Log.h>
#include <Quarn/Utilities/StringHelper.h>
#include <Quarn/Utilities/Unicode.h>

#include <log4cplus/spi/loggingevent.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <mutex>
#include <utility>

namespace Korvel {

using Quarn::Utilities::StringHelper::wcstringToUTF8;

namespace {

// Keeps a copy of each event, without limit, until it is replaced. log4cplus calls append with
// access_mutex held, which is why replayInto takes the same mutex.
class LogCacheAppender : public log4cplus::Appender {
public:
    LogCacheAppender() { name = "Korvel_INIT_LOG_CACHE_APPENDER"; }
    // log4cplus needs this call in the destructor of the derived class, while its close() can
    // still be reached.
    ~LogCacheAppender() override { destructorImpl(); }

    void close() override {}

    void replayInto(log4cplus::Appender& appender) const
    {
        const log4cplus::thread::MutexGuard guard(access_mutex);
        for (const auto& event : m_events)
            appender.doAppend(event);
    }

private:
    void append(const log4cplus::spi::InternalLoggingEvent& event) override { m_events.push_back(event); }

    std::deque<log4cplus::spi::InternalLoggingEvent> m_events;
};

std::mutex g_loggerMutex;

// A plain pointer, because at exit log4cplus may be gone before a destructor of ours would run.
Logger* s_logger = nullptr;

} // namespace

Logger& Logger::instance()
{
    const std::lock_guard lock(g_loggerMutex);
    if (!s_logger)
        s_logger = new Logger;
    return *s_logger;
}

void Logger::destroy()
{
    std::unique_lock lock(g_loggerMutex);
    const Logger* logger = std::exchange(s_logger, nullptr);
    // The deletion closes the appenders. If one of them logged through instance() with the lock
    // still held, the thread would wait for itself.
    lock.unlock();
    delete logger;
}

const wchar_t* Logger::loggerName() { return L"Korvel"; }

Logger::Logger() : m_logger(log4cplus::Logger::getInstance(wcstringToUTF8(loggerName())))
{
    m_logger.addAppender(log4cplus::SharedAppenderPtr(new LogCacheAppender));
}

Logger::~Logger()
{
    for (const auto& appender : m_logger.getAllAppenders())
        appender->close();
    m_logger.removeAllAppenders();
}

log4cplus::Logger& Logger::getLogger() { return m_logger; }

void Logger::plugAppender(log4cplus::SharedAppenderPtr appender)
{
    // Added before the cache is removed, so no event is lost between the two. A null appender just
    // discards the cache and its events.
    if (appender)
        m_logger.addAppender(appender);

    // The list is a copy, so removal does not disturb the loop, and attached keeps the cache alive
    // for the replay.
    for (const auto& attached : m_logger.getAllAppenders()) {
        if (const auto* cache = dynamic_cast<const LogCacheAppender*>(attached.get())) {
            m_logger.removeAppender(attached);
            if (appender)
                cache->replayInto(*appender);
        }
    }
}

void Logger::removeAppender(log4cplus::SharedAppenderPtr appender) { m_logger.removeAppender(std::move(appender)); }

bool isLogged(log4cplus::LogLevel level) { return Logger::instance().getLogger().isEnabledFor(level); }

void logEvent(log4cplus::LogLevel level, std::wstring message, const char* file, int line, const char* function)
{
    // Messages quote the input that was refused, and reporting it must not fail in turn.
    std::replace_if(message.begin(), message.end(), std::not_fn(Quarn::isScalarValue), Quarn::REPLACEMENT_CHARACTER);
    // forcedLog does not look at the level; isLogged is the test for that.
    Logger::instance().getLogger().forcedLog(level, wcstringToUTF8(message.c_str()), file, line, function);
}

} // namespace Korvel
