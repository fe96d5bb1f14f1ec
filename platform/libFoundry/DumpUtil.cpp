// The fatal-signal handler of the crash dumps. Everything it needs (path,
// header text, stack for overflows) is prepared at installation: in the
// handler only async-signal-safe calls run, and nothing allocates.
#include "libFoundry/DumpUtil.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>

#include "libFoundry/FoundryLog.h"
#include "libFoundry/Log.h"

namespace Foundry::DumpUtil {

namespace {

constexpr int kDumpMaxFrames = 128;
constexpr std::size_t kDumpPathBytes = 4096;
constexpr std::size_t kDumpHeaderBytes = 512;

struct DumpSignal
{
    int number;
    const char* name;
};
constexpr DumpSignal kDumpSignals[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGABRT, "SIGABRT"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"},
};

std::mutex g_dumpMutex;
std::string g_dumpDirectory;
std::string g_dumpVersion;
bool g_dumpInstalled = false;

// Read by the handler; written only before it is installed (or under the
// mutex, with the handler's fields complete before the flag is set).
char g_dumpPath[kDumpPathBytes];
char g_dumpHeader[kDumpHeaderBytes];
std::atomic<bool> g_dumpWithHeap{false};
std::atomic_flag g_dumpRunning = ATOMIC_FLAG_INIT;
alignas(16) char g_dumpAltStack[64 * 1024];

void DumpWrite(int fd, const char* text)
{
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t written = write(fd, text, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text += written;
        left -= static_cast<std::size_t>(written);
    }
}

void DumpWriteSignal(int fd, int signal)
{
    const char* name = "unknown signal";
    for (const DumpSignal& known : kDumpSignals)
        if (known.number == signal)
            name = known.name;
    DumpWrite(fd, "Signal: ");
    DumpWrite(fd, name);
    DumpWrite(fd, "\n");
}

// Copies /proc/self/maps through a stack buffer: no allocation.
void DumpWriteMemoryMap(int fd)
{
    const int maps = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps < 0)
        return;
    DumpWrite(fd, "Memory map:\n");
    char buffer[1024];
    for (;;) {
        const ssize_t count = read(maps, buffer, sizeof buffer - 1);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        buffer[count] = '\0';
        DumpWrite(fd, buffer);
    }
    close(maps);
}

void DumpOnFatalSignal(int number)
{
    // A fault inside the dump itself (or a second crashing thread) ends the
    // process at once: a cut dump is better than a process that hangs.
    if (g_dumpRunning.test_and_set()) {
        std::signal(number, SIG_DFL);
        raise(number);
        return;
    }
    const int fd = open(g_dumpPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        DumpWrite(fd, g_dumpHeader);
        DumpWriteSignal(fd, number);
        DumpWrite(fd, "Backtrace:\n");
        void* frames[kDumpMaxFrames];
        backtrace_symbols_fd(frames, backtrace(frames, kDumpMaxFrames), fd);
        if (g_dumpWithHeap.load())
            DumpWriteMemoryMap(fd);
        fsync(fd);
        close(fd);
    }
    // The handler was reset on entry (SA_RESETHAND): the default action now ends the process.
    raise(number);
}

// "crash_YYYYMMDD-hhmmss_<pid>.log" in the dump directory, named at installation.
bool PrepareDumpFields()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char stamp[32] = "00000000-000000";
    if (localtime_r(&now, &local))
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string path = (std::filesystem::path(g_dumpDirectory) /
                              ("crash_" + std::string(stamp) + "_" + std::to_string(getpid()) + ".log"))
                                 .string();
    const std::string header = "Corvane crash dump\nVersion: " + g_dumpVersion + "\n";
    if (path.size() >= kDumpPathBytes || header.size() >= kDumpHeaderBytes)
        return false;
    std::memcpy(g_dumpPath, path.c_str(), path.size() + 1);
    std::memcpy(g_dumpHeader, header.c_str(), header.size() + 1);
    return true;
}

void InstallDumpHandler()
{
    // The first backtrace loads the unwinder, which allocates: done here, not in the handler.
    void* frame[1];
    backtrace(frame, 1);
    stack_t altStack{};
    altStack.ss_sp = g_dumpAltStack;
    altStack.ss_size = sizeof g_dumpAltStack;
    if (sigaltstack(&altStack, nullptr) != 0)
        FOUNDRY_LOG_ERROR(kFoundryLogger, "No alternate signal stack (%s): a stack overflow leaves no dump.",
                          std::strerror(errno));
    struct sigaction action = {};
    action.sa_handler = DumpOnFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_NODEFER | SA_ONSTACK;
    for (const DumpSignal& fatal : kDumpSignals)
        sigaction(fatal.number, &action, nullptr);
}

}  // namespace

void SetDumpTarget(const std::string& directory, const std::string& version)
{
    std::lock_guard<std::mutex> lock(g_dumpMutex);
    g_dumpDirectory = directory;
    g_dumpVersion = version;
}

bool SetDumpParam(bool withHeap)
{
    std::lock_guard<std::mutex> lock(g_dumpMutex);
    g_dumpWithHeap.store(withHeap);
    if (g_dumpDirectory.empty()) {
        FOUNDRY_LOG_ERROR(kFoundryLogger, "Crash dumps are off: no dump directory is set.");
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(g_dumpDirectory, error);
    if (error || !PrepareDumpFields()) {
        FOUNDRY_LOG_ERROR(kFoundryLogger, "Crash dumps are off: %s cannot hold them (%s).", g_dumpDirectory.c_str(),
                          error ? error.message().c_str() : "path too long");
        return false;
    }
    if (!g_dumpInstalled)
        InstallDumpHandler();
    g_dumpInstalled = true;
    FOUNDRY_LOG_INFO(kFoundryLogger, "Crash dumps go to %s%s.", g_dumpPath, withHeap ? ", with the memory map" : "");
    return true;
}

std::string GetDumpPath()
{
    std::lock_guard<std::mutex> lock(g_dumpMutex);
    return g_dumpInstalled ? std::string(g_dumpPath) : std::string();
}

}  // namespace Foundry::DumpUtil
