#include "libFoundry/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <exception>
#include <fstream>
#include <mutex>

#include <log4cxx/basicconfigurator.h>
#include <log4cxx/logger.h>
#include <log4cxx/logmanager.h>
#include <log4cxx/propertyconfigurator.h>
#include <log4cxx/writerappender.h>

#include "libFoundry/DataFolderWrites.h"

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

// A file appender that could not open its file (no space, no folder) takes
// no line, and log4cxx says so only once, on the console.
bool OpenedItsFiles(const log4cxx::LoggerPtr& logger)
{
    for (const log4cxx::AppenderPtr& appender : logger->getAllAppenders()) {
        const auto writer = std::dynamic_pointer_cast<log4cxx::WriterAppender>(appender);
        if (writer && !writer->getWriter())
            return false;
    }
    return true;
}

// The lines dropped since the log last took one; read by any thread,
// changed under g_lostLinesMutex, which also keeps the news of the log
// file's state in the order of what happened.
std::atomic<unsigned long> g_lostLines{0};
std::mutex g_lostLinesMutex;

// log4cxx's file appenders throw when the disk is full or the file cannot be
// written; false then, with log4cxx's reason.
bool TryAppend(const log4cxx::LoggerPtr& logger, const log4cxx::LevelPtr& level, const std::string& message,
               const log4cxx::spi::LocationInfo& location, std::string& error)
{
    try {
        logger->forcedLog(level, message, location);
        return true;
    } catch (const std::exception& exception) {
        error = exception.what();
        return false;
    }
}

// log4cxx's I/O exceptions read "IO Exception : status code = 28(No space
// left on device)": the system's reason is the text in the parentheses.
std::string SystemReason(const std::string& error)
{
    const std::size_t open = error.rfind('(');
    if (open == std::string::npos || error.empty() || error.back() != ')')
        return error;
    return error.substr(open + 1, error.size() - open - 2);
}

// The first line of a run that the log cannot take says so on the console,
// which may still be read, and in the data directory's watch.
void CountLostLine(const std::string& error)
{
    std::lock_guard<std::mutex> lock(g_lostLinesMutex);
    if (g_lostLines++ != 0)
        return;
    std::fprintf(stderr, "The log cannot be written (%s); its lines are dropped until it can.\n", error.c_str());
    CDataFolderWrites::Tell(CDataFolderWrites::Writer::LogFile, false, SystemReason(error));
}

// Once the log takes lines again, its first line says how many were lost.
void TellLostLines()
{
    std::lock_guard<std::mutex> lock(g_lostLinesMutex);
    const unsigned long lost = g_lostLines.load();
    if (lost == 0)
        return;
    const std::string notice = std::to_string(lost) + (lost == 1 ? " log line could not be written and was lost."
                                                                 : " log lines could not be written and were lost.");
    std::string error;
    if (!TryAppend(log4cxx::Logger::getLogger("Foundry"), log4cxx::Level::getWarn(), notice, LOG4CXX_LOCATION, error))
        return;
    g_lostLines = 0;
    CDataFolderWrites::Tell(CDataFolderWrites::Writer::LogFile, true);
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
    const log4cxx::LoggerPtr root = log4cxx::Logger::getRootLogger();
    const char* fault = !configured || root->getAllAppenders().empty() ? "is not valid"
                        : !OpenedItsFiles(root)                        ? "names log files that cannot be opened"
                                                                       : nullptr;
    if (fault) {
        ConfigureConsole();
        LogFormatted(LogLevel::Error, "Foundry", __FILE__, __func__, __LINE__,
                     "Log configuration '%s' %s; logging to the console.", propertiesPath.c_str(), fault);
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
    if (g_lostLines.load() != 0)
        TellLostLines();
    std::string error;
    const log4cxx::spi::LocationInfo location(file, log4cxx::spi::LocationInfo::calcShortFileName(file), function,
                                              line);
    if (!TryAppend(target, log4cxxLevel, message, location, error))
        CountLostLine(error);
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
