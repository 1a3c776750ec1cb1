/*
 * Drives the logger through two shut-downs to show which appender sees which warning.
 */
#include <Korvel/Lifecycle.h>

#include <Korvel/Logger.h>

#include <support/LogCapture.h>

#include <gmock/gmock.h>

namespace Korvel {
namespace {

using testing::ElementsAre;

void logWarning(const char* message) { Logger::instance().getLogger().log(log4cplus::WARN_LOG_LEVEL, message); }

TEST(Lifecycle, AppendersStayUntilShutDownAndTheFirstGetsEarlierEvents)
{
    using Appender = log4cplus::helpers::SharedObjectPtr<Testing::RecordingAppender>;
    // These handles share ownership of the appenders, so the recorded lines stay readable after
    // the last uninitialize().
    const Appender first(new Testing::RecordingAppender);
    const Appender second(new Testing::RecordingAppender);

    // Discarded by the uninitialize() that follows, whereas "early" is held back for the first
    // appender and "late" goes to both.
    logWarning("dropped");
    uninitialize();
    logWarning("early");
    initializeWithLogger(log4cplus::SharedAppenderPtr(first.get()));
    initializeWithLogger(log4cplus::SharedAppenderPtr(second.get()));
    logWarning("late");
    uninitialize();
    logWarning("too late");

    EXPECT_THAT(first->m_lines, ElementsAre("WARN early", "WARN late"));
    EXPECT_THAT(second->m_lines, ElementsAre("WARN late"));
    EXPECT_STREQ(loggerName(), L"Korvel");
}

} // namespace
} // namespace Korvel
