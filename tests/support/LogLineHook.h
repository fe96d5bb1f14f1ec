#pragma once

// Runs an action on the thread that logs one line, at that line, while the
// hook exists: a test acts, or holds that thread, at a point of its work
// that the log names.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <log4cxx/appenderskeleton.h>
#include <log4cxx/logger.h>
#include <log4cxx/spi/loggingevent.h>

#include "libFoundry/Log.h"

namespace corvane::test {

class CLogLineAppender : public log4cxx::AppenderSkeleton
{
public:
    CLogLineAppender(std::string logger, std::string line, std::function<void()> action)
        : m_logger(std::move(logger)), m_line(std::move(line)), m_action(std::move(action))
    {
    }

    // Without the appender's lock, so the thread the action waits for may log meanwhile.
    void doAppend(const log4cxx::spi::LoggingEventPtr& event, log4cxx::helpers::Pool&) override
    {
        if (event->getLoggerName() == m_logger && event->getRenderedMessage() == m_line)
            m_action();
    }
    void append(const log4cxx::spi::LoggingEventPtr&, log4cxx::helpers::Pool&) override {}
    void close() override {}
    bool requiresLayout() const override { return false; }

private:
    const std::string m_logger;
    const std::string m_line;
    const std::function<void()> m_action;
};

class LogLineHook
{
public:
    // `line` is the whole message, as logged at level Info or above under `logger`.
    LogLineHook(std::string logger, std::string line, std::function<void()> action)
        : m_hook(std::make_shared<CLogLineAppender>(logger, std::move(line), std::move(action)))
    {
        Foundry::details::CLog::Instance();  // the default configuration comes first
        m_logger = log4cxx::Logger::getLogger(logger);
        m_previousLevel = m_logger->getLevel();
        m_logger->setLevel(log4cxx::Level::getInfo());
        m_logger->addAppender(m_hook);
    }
    ~LogLineHook()
    {
        m_logger->removeAppender(m_hook);
        m_logger->setLevel(m_previousLevel);
    }
    LogLineHook(const LogLineHook&) = delete;
    LogLineHook& operator=(const LogLineHook&) = delete;

private:
    std::shared_ptr<CLogLineAppender> m_hook;
    log4cxx::LoggerPtr m_logger;
    log4cxx::LevelPtr m_previousLevel;
};

}  // namespace corvane::test
