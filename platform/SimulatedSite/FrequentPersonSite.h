#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "SimulatedSite/PictureSearchSite.h"

// The frequently-appearing-person tasks the site's devices run over the faces
// they matched with their face libraries (PictureSearchSite.h). A task is made
// at a time of its caller's clock and works for kFrequentTaskMs of that clock,
// less the time it spent paused; its progress follows from that alone, so a
// caller that drives its clock drives the task.
namespace simsite {

class CSite;

inline constexpr std::int64_t kFrequentTaskMs = 10000;
// The most face pictures a task looks at: a device analyses a bounded span.
inline constexpr std::uint64_t kFrequentTaskMostPictures = 100000;

enum class FrequentTaskKind
{
    Search,
    Collision,
    Package,
};

struct FrequentTaskSpec
{
    FrequentTaskKind kind = FrequentTaskKind::Search;
    std::string device{};
    // SDK channels; a comparison task looks at all channels of its device.
    std::vector<int> channels{};
    // Device seconds, both included.
    std::int64_t begin = 0;
    std::int64_t end = 0;
    // The least appearances of a person that count as frequent.
    int threshold = 1;
    // A data package: the task and the run of its results it packs.
    std::string sourceTask{};
    int first = 0;
    int count = 0;
};

struct FrequentPerson
{
    // The library person (0-based).
    int person = 0;
    std::uint32_t appearances = 0;
};

class CFrequentPersonTasks
{
public:
    static CFrequentPersonTasks& Instance();

    // The new task's identifier, unique in the process.
    std::string Create(const FrequentTaskSpec& spec, std::int64_t nowMs);
    std::optional<FrequentTaskSpec> Find(const std::string& device, const std::string& id) const;
    // 0 to 100; none for an unknown or cancelled task.
    std::optional<int> Progress(const std::string& device, const std::string& id, std::int64_t nowMs) const;
    // False for an unknown task, a pause of a paused one, a resume of a running one.
    bool Pause(const std::string& device, const std::string& id, std::int64_t nowMs);
    bool Resume(const std::string& device, const std::string& id, std::int64_t nowMs);
    // A cancelled task stays listed and makes no more progress.
    bool Cancel(const std::string& device, const std::string& id);
    bool Remove(const std::string& device, const std::string& id);
    // The device's comparison tasks by identifier.
    std::map<std::string, FrequentTaskSpec> Collisions(const std::string& device) const;

private:
    struct Task
    {
        FrequentTaskSpec spec;
        std::int64_t createdMs = 0;
        std::int64_t pausedMs = 0;
        std::optional<std::int64_t> pausedSinceMs;
        bool cancelled = false;
    };

    Task* FindNTS(const std::string& device, const std::string& id);

    mutable std::mutex m_mutex;
    std::uint64_t m_nNext = 1;
    std::map<std::string, Task> m_tasks;
};

// The task's frequent persons, most appearances first (then by person).
std::vector<FrequentPerson> FrequentPersons(const CSite& site, const FrequentTaskSpec& spec);
// The faces of the person the task saw, in time order, at most most of them.
std::vector<SitePicture> AppearancesOf(const CSite& site, const FrequentTaskSpec& spec, int person,
                                       std::uint64_t most);

}  // namespace simsite
