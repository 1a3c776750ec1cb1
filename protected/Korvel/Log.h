#pragma once

#include <Quarn/Utilities/Compose.h>

#include <log4cplus/loglevel.h>

/// Logs the pieces, joined by Quarn::compose, at DEBUG, INFO, WARN or ERROR.
#define KORVEL_LOG(level, ...) KORVEL_LOG_AT(::log4cplus::level##_LOG_LEVEL, __VA_ARGS__)

/// The same for a log4cplus::LogLevel that is known only at run time.
#define KORVEL_LOG_AT(level, ...)                                                                                      \
    (::Korvel::isLogged(level)                                                                                         \
         ? ::Korvel::logEvent(level, ::Quarn::compose(__VA_ARGS__), __FILE__, __LINE__, __PRETTY_FUNCTION__)           \
         : void())

namespace Korvel {

bool isLogged(log4cplus::LogLevel level);
void logEvent(log4cplus::LogLevel level, std::wstring message, const char* file, int line, const char* function);

} // namespace Korvel
