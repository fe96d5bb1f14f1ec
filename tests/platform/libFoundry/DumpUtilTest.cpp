// Each crash runs in a forked child, so the handler is installed and fired
// only there; the test reads the dump the child left behind.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "libFoundry/DumpUtil.h"
#include "support/DataDirTest.h"

namespace dump_util_test {

constexpr char kVersion[] = "9.8.7-dumptest";

// The undefined-behaviour sanitizer would stop the write before it faults;
// the test is of the handler that the fault itself reaches.
[[noreturn]] __attribute__((no_sanitize("null"))) void WriteThroughNull()
{
    volatile int* volatile nowhere = nullptr;
    *nowhere = 1;
    std::_Exit(0);
}

// Deeper than any stack; volatile, so the compiler keeps the recursion.
volatile int g_dumpTestDepthLimit = 1 << 30;

int Recurse(volatile int depth)
{
    if (depth > g_dumpTestDepthLimit)
        return 0;
    volatile char frame[512];
    frame[0] = static_cast<char>(depth);
    return Recurse(depth + 1) + frame[0];
}

[[noreturn]] void OverflowTheStack()
{
    Recurse(0);
    std::_Exit(0);
}

[[noreturn]] void RaiseSignal(int signal)
{
    raise(signal);
    std::_Exit(0);
}

struct ChildEnd
{
    bool signalled = false;
    int signal = 0;
    int exitCode = -1;
};

class DumpUtilTest : public corvane::test::DataDirTest
{
protected:
    std::string DumpDirectory() const { return DataPath("log"); }

    // Runs body in a child process that first points the dumps at the
    // data directory's log folder; waits for the child's end.
    ChildEnd RunChild(const std::function<int()>& body) const
    {
        const pid_t child = fork();
        if (child == 0)
            std::_Exit(body());
        ChildEnd end;
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        end.signalled = WIFSIGNALED(status);
        end.signal = end.signalled ? WTERMSIG(status) : 0;
        end.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        m_lastChild = child;
        return end;
    }

    ChildEnd CrashChild(bool withHeap, const std::function<void()>& crash) const
    {
        const std::string directory = DumpDirectory();
        return RunChild([directory, withHeap, crash] {
            Foundry::DumpUtil::SetDumpTarget(directory, kVersion);
            if (!Foundry::DumpUtil::SetDumpParam(withHeap))
                return 2;
            crash();
            return 3;
        });
    }

    // The dump of the last child, found by its process number.
    std::string ReadChildDump() const
    {
        const std::string suffix = "_" + std::to_string(m_lastChild) + ".log";
        for (const auto& entry : std::filesystem::directory_iterator(DumpDirectory())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("crash_", 0) == 0 && name.size() > suffix.size() &&
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
                std::ifstream file(entry.path());
                std::stringstream text;
                text << file.rdbuf();
                return text.str();
            }
        }
        return {};
    }

private:
    mutable pid_t m_lastChild = 0;
};

TEST_F(DumpUtilTest, EachFatalSignalLeavesTheVersionAndABacktraceAndStillEndsTheProcess)
{
    const struct
    {
        const char* what;
        int signal;
        const char* name;
        std::function<void()> crash;
    } cases[] = {
        {"write through a null pointer", SIGSEGV, "SIGSEGV", WriteThroughNull},
        {"abort", SIGABRT, "SIGABRT", [] { std::abort(); }},
        {"arithmetic fault", SIGFPE, "SIGFPE", [] { RaiseSignal(SIGFPE); }},
        {"bus error", SIGBUS, "SIGBUS", [] { RaiseSignal(SIGBUS); }},
        {"illegal instruction", SIGILL, "SIGILL", [] { RaiseSignal(SIGILL); }},
        {"stack overflow, handled on its own stack", SIGSEGV, "SIGSEGV", OverflowTheStack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ChildEnd end = CrashChild(false, c.crash);
        EXPECT_TRUE(end.signalled) << "exit code " << end.exitCode;
        EXPECT_EQ(end.signal, c.signal);
        const std::string dump = ReadChildDump();
        EXPECT_NE(dump.find(std::string("Version: ") + kVersion + "\n"), std::string::npos) << dump;
        EXPECT_NE(dump.find(std::string("Signal: ") + c.name + "\n"), std::string::npos) << dump;
        const std::size_t backtrace = dump.find("Backtrace:\n");
        ASSERT_NE(backtrace, std::string::npos) << dump;
        // The handler's own frame sits in the base library, above the crash site.
        EXPECT_NE(dump.find("libFoundry", backtrace), std::string::npos) << dump;
        EXPECT_NE(dump.find(")[0x", backtrace), std::string::npos) << dump;
        EXPECT_EQ(dump.find("Memory map:"), std::string::npos);
    }
}

TEST_F(DumpUtilTest, WithTheHeapTheDumpAlsoListsTheMemoryMap)
{
    const ChildEnd end = CrashChild(true, WriteThroughNull);
    EXPECT_EQ(end.signal, SIGSEGV);
    const std::string dump = ReadChildDump();
    const std::size_t map = dump.find("Memory map:\n");
    ASSERT_NE(map, std::string::npos) << dump;
    EXPECT_LT(dump.find("Backtrace:\n"), map);
    EXPECT_NE(dump.find("[stack]", map), std::string::npos);
}

TEST_F(DumpUtilTest, WithoutAUsableDirectoryNoHandlerIsInstalled)
{
    std::ofstream(DataPath("plainfile")) << "not a directory";
    const struct
    {
        const char* what;
        std::string directory;
    } cases[] = {
        {"no directory set", ""},
        {"directory below a plain file", DataPath("plainfile/log")},
        {"path too long for the prepared buffer", DataPath(QString(5000, QLatin1Char('d')))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string directory = c.directory;
        const ChildEnd end = RunChild([directory] {
            // A sanitizer may have a handler of its own in place: it must stay.
            struct sigaction before = {};
            sigaction(SIGSEGV, nullptr, &before);
            Foundry::DumpUtil::SetDumpTarget(directory, kVersion);
            if (Foundry::DumpUtil::SetDumpParam(false) || !Foundry::DumpUtil::GetDumpPath().empty())
                return 1;
            struct sigaction current = {};
            sigaction(SIGSEGV, nullptr, &current);
            return current.sa_handler == before.sa_handler ? 0 : 4;
        });
        EXPECT_FALSE(end.signalled);
        EXPECT_EQ(end.exitCode, 0);
    }
}

}  // namespace dump_util_test
