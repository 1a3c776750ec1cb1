/*
 * Hooks an appender into Korvel's logger for the life of a LogCapture and keeps each event as
 * text.
 */
#include "LogCapture.h"

#include <Korvel/Logger.h>

#include <log4cplus/spi/loggingevent.h>

namespace Testing {

void RecordingAppender::append(const log4cplus::spi::InternalLoggingEvent& event)
{
    m_lines.push_back(log4cplus::getLogLevelManager().toString(event.getLogLevel()) + " " + event.getMessage());
}

LogCapture::LogCapture() : m_appender(new RecordingAppender)
{
    // The reference count lies in the appender itself, so a second smart pointer made from the raw
    // one shares ownership correctly.
    Korvel::Logger::instance().getLogger().addAppender(log4cplus::SharedAppenderPtr(m_appender.get()));
}

LogCapture::~LogCapture() { Korvel::Logger::instance().removeAppender(log4cplus::SharedAppenderPtr(m_appender.get())); }

std::vector<std::string> LogCapture::lines(const std::string& level) const
{
    std::vector<std::string> lines = m_appender->m_lines;
    // An empty level is a prefix of every line, so nothing is removed.
    std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(level); });
    return lines;
}

} // namespace Testing
