#pragma once

#include <Korvel/Export.h>

#include <log4cplus/appender.h>
#include <log4cplus/logger.h>

namespace Korvel {

/// The front end of the log4cplus logger "Korvel", which receives all of the library's diagnostics, in UTF-8.
///
/// The library sets no level and no layout. Every event stays in memory, without limit, until the first appender is
/// plugged in, which then receives them in order.
class KORVEL_API Logger {
public:
    /// The one instance, created on first use from any thread.
    static Logger& instance();

    /// Closes and removes every appender and discards the instance. No other thread may be logging.
    static void destroy();

    static const wchar_t* loggerName();

    Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;
    ~Logger();

    log4cplus::Logger& getLogger();

    /// Adds the appender. The first call hands it the kept events; a null appender drops them.
    void plugAppender(log4cplus::SharedAppenderPtr appender);
    void removeAppender(log4cplus::SharedAppenderPtr appender);

private:
    log4cplus::Logger m_logger;
};

} // namespace Korvel
