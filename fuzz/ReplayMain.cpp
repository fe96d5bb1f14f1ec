// The main of a fuzz target in the normal build: runs LLVMFuzzerTestOneInput
// once over every file named on the command line and every file of the
// folders named there (in name order, subfolders left out), as libFuzzer does
// for the inputs it is given. Like libFuzzer it stops the process, naming the
// input, when one runs longer or grows the process larger than the limits.
//
//   <target> [-timeout=<seconds>] [-rss_limit_mb=<megabytes>] <file or folder>...

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

// Weak, as libFuzzer looks it up: a target linked without its set-up runs
// here without it too, so that the replay shows what the fuzzer would.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Clock = std::chrono::steady_clock;

struct Limits
{
    // The readers take a fraction of either for any seed or reproducer: an
    // input that needs more runs away.
    long seconds = 25;
    long megabytes = 1024;
};

long ResidentMegabytes()
{
    long pages = 0;
    long resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024) / 1024;
}

// Watches the input that runs now from a thread of its own.
class Watchdog
{
public:
    explicit Watchdog(const Limits& limits) : m_limits(limits), m_thread(&Watchdog::Watch, this) {}
    ~Watchdog()
    {
        m_bDone = true;
        m_thread.join();
    }

    void Begin(const std::string& input)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_strInput = input;
        m_since = Clock::now();
    }

    void End()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_strInput.clear();
    }

private:
    void Watch()
    {
        while (!m_bDone) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_strInput.empty())
                continue;
            const long seconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - m_since).count();
            if (seconds > m_limits.seconds)
                Stop("it ran for seconds:", seconds, m_limits.seconds);
            const long megabytes = ResidentMegabytes();
            if (megabytes > m_limits.megabytes)
                Stop("the process grew to megabytes:", megabytes, m_limits.megabytes);
        }
    }

    [[noreturn]] void Stop(const char* what, long value, long limit) const
    {
        std::fprintf(stderr, "Replay of '%s' stopped: %s %ld, over the limit of %ld.\n", m_strInput.c_str(), what,
                     value, limit);
        std::fflush(stderr);
        std::abort();
    }

    const Limits m_limits;
    std::atomic<bool> m_bDone{false};
    std::mutex m_mutex;
    std::string m_strInput;
    Clock::time_point m_since;
    std::thread m_thread;
};

bool ReadOption(const std::string& argument, const char* name, long& value)
{
    const std::string prefix = std::string("-") + name + "=";
    if (argument.compare(0, prefix.size(), prefix) != 0)
        return false;
    value = std::atol(argument.c_str() + prefix.size());
    return true;
}

void AddInputs(const std::filesystem::path& path, std::vector<std::filesystem::path>& inputs)
{
    if (!std::filesystem::is_directory(path)) {
        inputs.push_back(path);
        return;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    inputs.insert(inputs.end(), files.begin(), files.end());
}

std::vector<std::uint8_t> ReadInput(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "Cannot read '%s'.\n", path.c_str());
        std::exit(1);
    }
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv)
{
    Limits limits;
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (!ReadOption(argument, "timeout", limits.seconds) && !ReadOption(argument, "rss_limit_mb", limits.megabytes))
            AddInputs(argument, inputs);
    }
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);

    Watchdog watchdog(limits);
    for (const std::filesystem::path& input : inputs) {
        const std::vector<std::uint8_t> data = ReadInput(input);
        watchdog.Begin(input.string());
        LLVMFuzzerTestOneInput(data.data(), data.size());
        watchdog.End();
    }
    std::printf("Replayed %zu inputs.\n", inputs.size());
    return 0;
}
