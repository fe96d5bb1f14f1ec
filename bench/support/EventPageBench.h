#pragma once

// What the event-page benchmarks share: the client set up over the simulated
// site as the page tests set it up, the site's recorder, the copy dialog
// driven as a user drives it, and the device calls counted while each waits
// the site's call delay.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <mutex>
#include <string>
#include <vector>

class CBaseEventConfig;
class CCheckTableWidgetEx;
class CPublicClientController;
class QComboBox;

namespace benchmark {
class State;
}

namespace simsite {
class CSite;
}

namespace corvane_bench {

using Clock = std::chrono::steady_clock;

// How long every counted device call takes, as the site's call delay.
constexpr int kCallDelayMs = 10;

double MsSince(Clock::time_point start);
simsite::CSite& Site();
CPublicClientController* Controller();

void Deliver();
// One pass of the event loop, so that a stall meter's due tick sees the
// GUI thread's work since its last tick.
void TickOnce();

// The client-action rows and the sound the camera tab gives a page.
void FillClientActions(CCheckTableWidgetEx& actions, QComboBox& sound);

// A recorder whose every channel, named prefix and number, keeps the same
// event record in both its channel groups; two alarm outputs.
struct CopyRecorder
{
    int login;
    const char* guid;
    const char* name;
    const char* address;
    const char* channelPrefix;
    int channels;
    const char* eventAbility;
};

// Adds the recorder to the site and writes record (size bytes) as the block.
bool AddCopyRecorder(const CopyRecorder& recorder, std::uint32_t block, const void* record, std::size_t size);

// The cameras of the recorder's group, in channel order.
std::vector<unsigned int> RecorderCameras(const std::string& recorderName);

// Answers the next "Copy Settings to" dialog: ticks the targets and the parts
// (check boxes by object name) and confirms.
void ScriptCopyDialog(const std::vector<unsigned int>& targets, const std::vector<const char*>& parts);

// The device calls made while counting, each answered after the delay.
class CDeviceCalls
{
public:
    ~CDeviceCalls();
    void Install();
    void Start() { m_counting = true; }
    void Stop() { m_counting = false; }
    // "device_calls", "device_ms", "overhead_ms" and "overhead_pct" per
    // iteration, from the wall time of all iterations; the calls by function
    // on stderr.
    void Report(benchmark::State& state, double wallMs) const;

private:
    std::atomic<bool> m_counting{false};
    std::atomic<int> m_calls{0};
    mutable std::mutex m_mutex;
    std::map<std::string, int> m_byFunction;
};

class CStallMeter;

// Saves the page with its device calls counted and the GUI thread's stalls
// metered: the save's milliseconds, or none (the run's error set) when the
// save and copy did not all succeed.
std::optional<double> TimedSave(benchmark::State& state, CBaseEventConfig& page, CDeviceCalls& calls,
                                CStallMeter& stalls);

// Runs the file's benchmarks with the client over the simulated site as the
// page tests set it up: their operator with every right, the device plug-in,
// the recorder addRecorder adds imported into the resource tree, and the
// controller's camera tree; storedCameras (0: none) are stored beforehand.
int RunOverSite(int argc, char** argv, std::uint32_t storedCameras, const char* recorderGUID, bool (*addRecorder)());

}  // namespace corvane_bench
