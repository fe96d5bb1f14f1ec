#pragma once

#include <string>

namespace Foundry::details {

enum class LogLevel
{
    Debug,
    Info,
    Warn,
    Error,
    Fatal,
};

// The process-wide logger over log4cxx. Each entry carries a logger name, the
// message and the source location. Until InitLog has run, warnings and worse
// go to the console so nothing is lost during early start-up.
class CLog
{
public:
    static CLog& Instance();

    // Configures log4cxx from a properties file. A missing, unreadable or
    // invalid file, or one whose log files cannot be opened, is reported on
    // the console, which then receives the log.
    bool InitLog(const std::string& propertiesPath);
    void UninitLog();

    bool IsEnabled(LogLevel level, const char* logger) const;
    // A line the log cannot take (a full disk) is dropped and counted; the
    // first line it takes again is preceded by one that tells how many.
    // CDataFolderWrites hears when the log stops taking lines and when it
    // takes them again.
    void Write(LogLevel level, const char* logger, const char* message,
               const char* file, const char* function, int line);

    void Debug(const char* logger, const char* message, const char* file, const char* function, int line);
    void Info(const char* logger, const char* message, const char* file, const char* function, int line);
    void Warn(const char* logger, const char* message, const char* file, const char* function, int line);
    void Error(const char* logger, const char* message, const char* file, const char* function, int line);
    void Fatal(const char* logger, const char* message, const char* file, const char* function, int line);

private:
    CLog() = default;
};

// Formats printf-style into a 4096-byte buffer and writes the entry; longer
// messages are cut. Used through the FOUNDRY_LOG_* macros.
void LogFormatted(LogLevel level, const char* logger, const char* file, const char* function, int line,
                  const char* format, ...) __attribute__((format(printf, 6, 7)));

}  // namespace Foundry::details

#define FOUNDRY_LOG(level, logger, ...) \
    ::Foundry::details::LogFormatted(level, logger, __FILE__, __func__, __LINE__, __VA_ARGS__)
#define FOUNDRY_LOG_DEBUG(logger, ...) FOUNDRY_LOG(::Foundry::details::LogLevel::Debug, logger, __VA_ARGS__)
#define FOUNDRY_LOG_INFO(logger, ...) FOUNDRY_LOG(::Foundry::details::LogLevel::Info, logger, __VA_ARGS__)
#define FOUNDRY_LOG_WARN(logger, ...) FOUNDRY_LOG(::Foundry::details::LogLevel::Warn, logger, __VA_ARGS__)
#define FOUNDRY_LOG_ERROR(logger, ...) FOUNDRY_LOG(::Foundry::details::LogLevel::Error, logger, __VA_ARGS__)
#define FOUNDRY_LOG_FATAL(logger, ...) FOUNDRY_LOG(::Foundry::details::LogLevel::Fatal, logger, __VA_ARGS__)
