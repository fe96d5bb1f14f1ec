#include "SimulatedSite/FrequentPersonSite.h"

#include <algorithm>

#include "SimulatedSite/Site.h"

namespace simsite {

namespace {

PictureQuery FacesOf(const CSite& site, const FrequentTaskSpec& spec)
{
    PictureQuery query;
    query.kind = PictureKind::Face;
    query.match = PictureQuery::Match::Matched;
    query.begin = spec.begin;
    query.end = spec.end;
    query.channels = spec.channels;
    if (query.channels.empty()) {
        const std::optional<DeviceInfo> device = site.FindDeviceByGUID(spec.device);
        for (const ElementInfo& channel : device ? device->channels : std::vector<ElementInfo>())
            query.channels.push_back(channel.number);
    }
    return query;
}

}  // namespace

CFrequentPersonTasks& CFrequentPersonTasks::Instance()
{
    static CFrequentPersonTasks tasks;
    return tasks;
}

std::string CFrequentPersonTasks::Create(const FrequentTaskSpec& spec, std::int64_t nowMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string id = "hfpd-" + std::to_string(m_nNext++);
    m_tasks[id] = Task{spec, nowMs, 0, std::nullopt, false};
    return id;
}

CFrequentPersonTasks::Task* CFrequentPersonTasks::FindNTS(const std::string& device, const std::string& id)
{
    const auto found = m_tasks.find(id);
    return found == m_tasks.end() || found->second.spec.device != device ? nullptr : &found->second;
}

std::optional<FrequentTaskSpec> CFrequentPersonTasks::Find(const std::string& device, const std::string& id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Task* task = const_cast<CFrequentPersonTasks*>(this)->FindNTS(device, id);
    return task ? std::optional<FrequentTaskSpec>(task->spec) : std::nullopt;
}

std::optional<int> CFrequentPersonTasks::Progress(const std::string& device, const std::string& id,
                                                  std::int64_t nowMs) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Task* task = const_cast<CFrequentPersonTasks*>(this)->FindNTS(device, id);
    if (!task || task->cancelled)
        return std::nullopt;
    const std::int64_t until = task->pausedSinceMs.value_or(nowMs);
    const std::int64_t worked = std::max<std::int64_t>(0, until - task->createdMs - task->pausedMs);
    return static_cast<int>(std::min<std::int64_t>(100, worked * 100 / kFrequentTaskMs));
}

bool CFrequentPersonTasks::Pause(const std::string& device, const std::string& id, std::int64_t nowMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Task* task = FindNTS(device, id);
    if (!task || task->cancelled || task->pausedSinceMs)
        return false;
    task->pausedSinceMs = nowMs;
    return true;
}

bool CFrequentPersonTasks::Resume(const std::string& device, const std::string& id, std::int64_t nowMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Task* task = FindNTS(device, id);
    if (!task || task->cancelled || !task->pausedSinceMs)
        return false;
    task->pausedMs += nowMs - *task->pausedSinceMs;
    task->pausedSinceMs.reset();
    return true;
}

bool CFrequentPersonTasks::Cancel(const std::string& device, const std::string& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Task* task = FindNTS(device, id);
    if (!task || task->cancelled)
        return false;
    task->cancelled = true;
    return true;
}

bool CFrequentPersonTasks::Remove(const std::string& device, const std::string& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!FindNTS(device, id))
        return false;
    m_tasks.erase(id);
    return true;
}

std::map<std::string, FrequentTaskSpec> CFrequentPersonTasks::Collisions(const std::string& device) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::map<std::string, FrequentTaskSpec> collisions;
    for (const auto& [id, task] : m_tasks) {
        if (task.spec.device == device && task.spec.kind == FrequentTaskKind::Collision)
            collisions.emplace(id, task.spec);
    }
    return collisions;
}

std::vector<FrequentPerson> FrequentPersons(const CSite& site, const FrequentTaskSpec& spec)
{
    std::map<int, std::uint32_t> counts;
    for (const SitePicture& face :
         FindPictures(site, spec.device, FacesOf(site, spec), 0, kFrequentTaskMostPictures))
        ++counts[face.person];
    std::vector<FrequentPerson> persons;
    for (const auto& [person, appearances] : counts) {
        if (appearances >= static_cast<std::uint32_t>(std::max(spec.threshold, 1)))
            persons.push_back({person, appearances});
    }
    std::stable_sort(persons.begin(), persons.end(), [](const FrequentPerson& one, const FrequentPerson& other) {
        return one.appearances > other.appearances;
    });
    return persons;
}

std::vector<SitePicture> AppearancesOf(const CSite& site, const FrequentTaskSpec& spec, int person,
                                       std::uint64_t most)
{
    PictureQuery query = FacesOf(site, spec);
    query.person = person;
    return FindPictures(site, spec.device, query, 0, most);
}

}  // namespace simsite
