#include "logical/System/AlarmSoundList.h"

#include <algorithm>

#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "logical/System/DatabaseSession/AlarmSoundSession.h"

namespace corvane {

namespace {

using corvane::loggers::kLogical;

constexpr std::uint32_t kNoSoundID = SelfAlarmSound::kFirstID - 1;

bool SameSound(const SelfAlarmSound& a, const SelfAlarmSound& b)
{
    return a.ID == b.ID && a.Name == b.Name && a.SoundFile == b.SoundFile;
}

// Each sound is written over its row before the rows of removed sounds go,
// so a write that fails part way loses no sound the table held.
bool WriteSounds(const std::vector<SelfAlarmSound>& sounds)
{
    AlarmSoundSession::Begin();
    const bool written = std::all_of(sounds.begin(), sounds.end(), AlarmSoundSession::UpdateAlarmSound) &&
                         AlarmSoundSession::RemoveAllBut(sounds);
    const bool committed = AlarmSoundSession::Commit();
    return written && committed;
}

}  // namespace

void CAlarmSoundList::GetAll(std::vector<SelfAlarmSound>& sounds) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    sounds = m_current;
}

bool CAlarmSoundList::New(std::uint32_t& id, const std::string& name, const std::string& file)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    id = MaxID() + 1;
    m_current.push_back({id, name, file});
    return true;
}

std::uint32_t CAlarmSoundList::GetMaxID() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return MaxID();
}

bool CAlarmSoundList::Get(std::uint32_t id, SelfAlarmSound& sound) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const SelfAlarmSound* found = Find(id);
    if (!found)
        return false;
    sound = *found;
    return true;
}

bool CAlarmSoundList::SetName(std::uint32_t id, const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    SelfAlarmSound* found = Find(id);
    if (!found)
        return false;
    found->Name = name;
    return true;
}

bool CAlarmSoundList::SetPath(std::uint32_t id, const std::string& file)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    SelfAlarmSound* found = Find(id);
    if (!found)
        return false;
    found->SoundFile = file;
    return true;
}

bool CAlarmSoundList::Remove(std::uint32_t id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const SelfAlarmSound* found = Find(id);
    if (!found)
        return false;
    m_current.erase(m_current.begin() + (found - m_current.data()));
    return true;
}

bool CAlarmSoundList::ExistSameName(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::any_of(m_current.begin(), m_current.end(),
                       [&name](const SelfAlarmSound& sound) { return sound.Name == name; });
}

bool CAlarmSoundList::IsChanged() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_current.size() != m_saved.size())
        return true;
    return !std::all_of(m_current.begin(), m_current.end(), [this](const SelfAlarmSound& sound) {
        return std::any_of(m_saved.begin(), m_saved.end(),
                           [&sound](const SelfAlarmSound& saved) { return SameSound(sound, saved); });
    });
}

void CAlarmSoundList::Restore()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_current = m_saved;
}

bool CAlarmSoundList::Save()
{
    if (!IsChanged())
        return true;
    SoundList sounds;
    GetAll(sounds);
    if (!WriteSounds(sounds)) {
        FOUNDRY_LOG_ERROR(kLogical, "The custom alarm sounds could not be saved; they stay unsaved.");
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_saved = sounds;
    return true;
}

bool CAlarmSoundList::Default()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_current.clear();
    }
    if (!AlarmSoundSession::Clear()) {
        FOUNDRY_LOG_ERROR(kLogical, "The custom alarm sounds could not be removed; they stay stored.");
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_saved.clear();
    return true;
}

void CAlarmSoundList::Load()
{
    SoundList sounds;
    AlarmSoundSession::Query(sounds);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_current = sounds;
    m_saved = sounds;
}

void CAlarmSoundList::Release()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_current.clear();
    m_saved.clear();
}

std::uint32_t CAlarmSoundList::MaxID() const
{
    std::uint32_t maxID = kNoSoundID;
    for (const SelfAlarmSound& sound : m_current)
        maxID = std::max(maxID, sound.ID);
    return maxID;
}

SelfAlarmSound* CAlarmSoundList::Find(std::uint32_t id)
{
    const auto found =
        std::find_if(m_current.begin(), m_current.end(), [id](const SelfAlarmSound& sound) { return sound.ID == id; });
    return found == m_current.end() ? nullptr : &*found;
}

const SelfAlarmSound* CAlarmSoundList::Find(std::uint32_t id) const
{
    return const_cast<CAlarmSoundList*>(this)->Find(id);
}

}  // namespace corvane
