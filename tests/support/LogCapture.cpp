#include "support/LogCapture.h"

#include <fstream>
#include <sstream>

#include <log4cxx/fileappender.h>
#include <log4cxx/logger.h>
#include <log4cxx/patternlayout.h>

#include "libFoundry/Log.h"

namespace corvane::test {

LogCapture::LogCapture()
{
    Foundry::details::CLog::Instance();  // the default configuration comes first
    const log4cxx::LayoutPtr layout = std::make_shared<log4cxx::PatternLayout>(LOG4CXX_STR("%p %c %m%n"));
    m_appender = std::make_shared<log4cxx::FileAppender>(layout, m_dir.filePath("capture.log").toStdString(), false);
    log4cxx::LoggerPtr root = log4cxx::Logger::getRootLogger();
    root->addAppender(m_appender);
    m_previousLevel = root->getLevel();
    root->setLevel(log4cxx::Level::getDebug());
}

LogCapture::~LogCapture()
{
    log4cxx::LoggerPtr root = log4cxx::Logger::getRootLogger();
    root->removeAppender(m_appender);
    root->setLevel(m_previousLevel);
    m_appender->close();
}

std::string LogCapture::Text() const
{
    std::ifstream file(m_dir.filePath("capture.log").toStdString());
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool LogCapture::Contains(const std::string& text) const
{
    return Text().find(text) != std::string::npos;
}

std::size_t LogCapture::Count(const std::string& text) const
{
    const std::string logged = Text();
    std::size_t count = 0;
    for (std::size_t at = logged.find(text); at != std::string::npos; at = logged.find(text, at + text.size()))
        ++count;
    return count;
}

}  // namespace corvane::test
