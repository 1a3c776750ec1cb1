#pragma once

#include <log4cplus/appender.h>

#include <string>
#include <vector>

namespace Testing {

/// Keeps each event as a line such as "WARN the message".
class RecordingAppender : public log4cplus::Appender {
public:
    ~RecordingAppender() override { destructorImpl(); }
    void close() override { closed = true; }

    std::vector<std::string> m_lines;

private:
    void append(const log4cplus::spi::InternalLoggingEvent& event) override;
};

/// Records what the library logs during its life.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    /// The lines so far; with a level such as "ERROR", only those of that level.
    std::vector<std::string> lines(const std::string& level = "") const;

private:
    log4cplus::helpers::SharedObjectPtr<RecordingAppender> m_appender;
};

} // namespace Testing
