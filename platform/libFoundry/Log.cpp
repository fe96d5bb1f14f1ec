#include "libFoundry/Log.h"

#include <cstdarg>
#include <cstdio>
#include <fstream>

#include <log4cxx/basicconfigurator.h>
#include <log4cxx/logger.h>
#include <log4cxx/logmanager.h>
#include <log4cxx/propertyconfigurator.h>

namespace Foundry::details {

namespace {

const log4cxx::LevelPtr& ToLog4cxx(LogLevel level)
{
    static const log4cxx::LevelPtr levels[] = {
        log4cxx::Level::getDebug(), log4cxx::Level::getInfo(), log4cxx::Level::getWarn(),
        log4cxx::Level::getError(), log4cxx::Level::getFatal(),
    };
    return levels[static_cast<int>(level)];
}

// Before the properties file is read, log warnings and worse to the console.
void ConfigureConsole()
{
    log4cxx::LogManager::resetConfiguration();
    log4cxx::BasicConfigurator::configure();
    log4cxx::Logger::getRootLogger()->setLevel(log4cxx::Level::getWarn());
}

}  // namespace

CLog& CLog::Instance()
{
    static CLog* instance = [] {
        if (!log4cxx::LogManager::getLoggerRepository()->isConfigured())
            ConfigureConsole();
        return new CLog;
    }();
    return *instance;
}

bool CLog::InitLog(const std::string& propertiesPath)
{
    if (!std::ifstream(propertiesPath).good()) {
        ConfigureConsole();
        LogFormatted(LogLevel::Error, "Foundry", __FILE__, __func__, __LINE__,
                     "Log configuration '%s' cannot be read; logging to the console.", propertiesPath.c_str());
        return false;
    }
    log4cxx::LogManager::resetConfiguration();
    const bool configured = log4cxx::PropertyConfigurator::configure(log4cxx::File(propertiesPath))
        == log4cxx::spi::ConfigurationStatus::Configured;
    // A file that configures no appender for the root logger would silence the log.
    if (!configured || log4cxx::Logger::getRootLogger()->getAllAppenders().empty()) {
        ConfigureConsole();
        LogFormatted(LogLevel::Error, "Foundry", __FILE__, __func__, __LINE__,
                     "Log configuration '%s' is not valid; logging to the console.", propertiesPath.c_str());
        return false;
    }
    return true;
}

void CLog::UninitLog()
{
    log4cxx::LogManager::shutdown();
}

bool CLog::IsEnabled(LogLevel level, const char* logger) const
{
    return log4cxx::Logger::getLogger(logger)->isEnabledFor(ToLog4cxx(level));
}

void CLog::Write(LogLevel level, const char* logger, const char* message,
                 const char* file, const char* function, int line)
{
    const log4cxx::LoggerPtr target = log4cxx::Logger::getLogger(logger);
    const log4cxx::LevelPtr& log4cxxLevel = ToLog4cxx(level);
    if (!target->isEnabledFor(log4cxxLevel))
        return;
    target->forcedLog(log4cxxLevel, message,
                      log4cxx::spi::LocationInfo(file, log4cxx::spi::LocationInfo::calcShortFileName(file),
                                                 function, line));
}

void CLog::Debug(const char* logger, const char* message, const char* file, const char* function, int line)
{
    Write(LogLevel::Debug, logger, message, file, function, line);
}

void CLog::Info(const char* logger, const char* message, const char* file, const char* function, int line)
{
    Write(LogLevel::Info, logger, message, file, function, line);
}

void CLog::Warn(const char* logger, const char* message, const char* file, const char* function, int line)
{
    Write(LogLevel::Warn, logger, message, file, function, line);
}

void CLog::Error(const char* logger, const char* message, const char* file, const char* function, int line)
{
    Write(LogLevel::Error, logger, message, file, function, line);
}

void CLog::Fatal(const char* logger, const char* message, const char* file, const char* function, int line)
{
    Write(LogLevel::Fatal, logger, message, file, function, line);
}

void LogFormatted(LogLevel level, const char* logger, const char* file, const char* function, int line,
                  const char* format, ...)
{
    CLog& log = CLog::Instance();
    if (!log.IsEnabled(level, logger))
        return;
    char message[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    log.Write(level, logger, message, file, function, line);
}

}  // namespace Foundry::details
