#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include <QTemporaryDir>

#include <log4cxx/level.h>

namespace log4cxx {
class FileAppender;
}

namespace corvane::test {

// Collects what is logged while it exists, as lines "LEVEL logger message".
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();

    std::string Text() const;
    bool Contains(const std::string& text) const;
    // How often the text was logged, the appearances not overlapping.
    std::size_t Count(const std::string& text) const;

private:
    QTemporaryDir m_dir;
    std::shared_ptr<log4cxx::FileAppender> m_appender;
    log4cxx::LevelPtr m_previousLevel;
};

}  // namespace corvane::test
