#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace simsite {

// One answer of a format progress query: the position in percent and the
// state (0 formatting, 1 finished, 2 abnormal, 3 error).
struct FormatStep
{
    int position = 0;
    int status = 0;
};

// What a progress query of a running format answers.
struct FormatProgress
{
    int disk = 0;
    FormatStep step;
};

// The disk formats of the site's recorders. A test scripts the steps a
// disk's format reports; each progress query takes the next one, the last
// repeating, so a test steps a format by hand. A disk nobody scripted
// finishes at once. Thread-safe.
class CDiskFormats
{
public:
    void SetSteps(const std::string& device, int disk, std::vector<FormatStep> steps);
    // A format of the disk does not start: the SDK fails with the error code
    // (13: the user lacks the right). 0 takes the refusal away.
    void SetRefusal(const std::string& device, int disk, std::uint32_t errorCode);
    std::uint32_t Refusal(const std::string& device, int disk) const;

    // The handle (0 or more) of a format started on the device's disk.
    int Start(const std::string& device, int disk);
    // nullopt for a handle no running format has.
    std::optional<FormatProgress> Poll(int handle);
    bool Close(int handle);

    // The disks formats were started on, in order.
    std::vector<std::pair<std::string, int>> Started() const;
    bool IsOpen(int handle) const;

    void Reset();

private:
    struct Running
    {
        std::string device;
        int disk = 0;
        std::vector<FormatStep> steps;
        std::size_t next = 0;
    };

    mutable std::mutex m_mutex;
    std::map<std::pair<std::string, int>, std::vector<FormatStep>> m_mapSteps;
    std::map<std::pair<std::string, int>, std::uint32_t> m_mapRefusals;
    std::map<int, Running> m_mapRunning;
    std::vector<std::pair<std::string, int>> m_vecStarted;
    int m_nNextHandle = 0;
};

}  // namespace simsite
