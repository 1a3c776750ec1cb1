#pragma once

#include <Korvel/Export.h>

#include <log4cplus/appender.h>

namespace Korvel {

/// Starts the library; call it before anything else. While the library is started, it changes nothing.
KORVEL_API void initialize();

/// Starts the library and plugs the appender into its logger. The first appender also receives the earlier events.
KORVEL_API void initializeWithLogger(log4cplus::SharedAppenderPtr appender);

/// Stops the library, and closes and removes every appender of its logger. No other thread may be using the library.
///
/// Objects that are still alive can be destroyed afterwards, and the library can be started again.
KORVEL_API void uninitialize();

/// The name of the library's log4cplus logger.
KORVEL_API const wchar_t* loggerName();

} // namespace Korvel
