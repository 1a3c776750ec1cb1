/*
 * Tests how events logged before an appender is plugged are cached and handed over. Logger is
 * shared by the whole process, so the fixture destroys it before and after each test, which gives
 * every test an empty cache. Events go in through log() and are read back from the appenders made
 * by plug().
 */
#include <Korvel/Logger.h>

#include <support/LogCapture.h>

#include <gmock/gmock.h>

#include <thread>

namespace Korvel {
namespace {

using testing::ElementsAre;

class LoggerTest : public testing::Test {
protected:
    LoggerTest() { Logger::destroy(); }
    ~LoggerTest() override { Logger::destroy(); }

    static void log(const char* message) { Logger::instance().getLogger().log(log4cplus::INFO_LOG_LEVEL, message); }

    Testing::RecordingAppender& plug(const char* name = "recorder")
    {
        auto* appender = new Testing::RecordingAppender;
        appender->setName(name);
        // The fixture keeps a counted reference, so the returned appender stays valid after
        // Logger::destroy() within a test.
        Logger::instance().plugAppender(m_appenders.emplace_back(appender));
        return *appender;
    }

private:
    std::vector<log4cplus::SharedAppenderPtr> m_appenders;
};

TEST_F(LoggerTest, OnlyTheFirstAppenderReceivesEarlierEvents)
{
    log("one");
    log("two");
    // Even under this name a caller's appender must survive the plugging of a second one, hence it
    // also records "three".
    const auto& first = plug("Korvel_INIT_LOG_CACHE_APPENDER");
    const auto& second = plug();
    log("three");
    EXPECT_THAT(first.m_lines, ElementsAre("INFO one", "INFO two", "INFO three"));
    EXPECT_THAT(second.m_lines, ElementsAre("INFO three"));
}

TEST_F(LoggerTest, ANullAppenderDropsEarlierEvents)
{
    log("one");
    // Plugging null uses up the cache without delivering it, so the next appender starts empty.
    Logger::instance().plugAppender(log4cplus::SharedAppenderPtr());
    EXPECT_THAT(plug().m_lines, ElementsAre());
}

TEST_F(LoggerTest, DestroyClosesTheAppendersAndStartsANewCache)
{
    const auto& first = plug();
    Logger::destroy();
    log("later");
    EXPECT_TRUE(first.isClosed());
    EXPECT_THAT(first.m_lines, ElementsAre());
    EXPECT_THAT(plug().m_lines, ElementsAre("INFO later"));
}

TEST_F(LoggerTest, FirstUseOnSeveralThreadsMakesOneCache)
{
    {
        // The inner scope joins the threads before the events are counted.
        std::vector<std::jthread> threads;
        for (int i = 0; i < 8; ++i)
            threads.emplace_back(log, "event");
    }
    EXPECT_EQ(plug().m_lines.size(), 8u);
}

} // namespace
} // namespace Korvel
