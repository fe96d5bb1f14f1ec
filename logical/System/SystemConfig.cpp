#include "logical/System/SystemConfig.h"

#include <atomic>

#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "logical/System/DatabaseSession/SystemSession.h"

namespace corvane {

namespace {

using corvane::loggers::kLogical;

using SystemConfigParam = ISystemConfigObserver::Param;
using Record = SystemParamStruct;

// The alarm classes' own sound files, which RestoreSoundParam takes back.
// The video-intercom ring tone is no alarm sound.
std::string SystemParamStruct::*const kAlarmSoundFiles[] = {
    &Record::MotionSoundFile,         &Record::VideoAbnormalSoundFile, &Record::AlarmInputSoundFile,
    &Record::DeviceAbnormalSoundFile, &Record::OtherAlarmSoundFile,    &Record::IntelAlarmSoundFile,
    &Record::CIDAlarmSoundFile,       &Record::ACSAlarmSoundFile,
};

std::atomic<std::uint16_t> g_runtimeNginxPort{0};
std::atomic<std::int32_t> g_runtimeTethraCMSPort{0};
std::atomic<std::int32_t> g_runtimeTethraAMSPort{0};

}  // namespace

CSystemConfig::CSystemConfig() : m_observers(this, &ISystemConfigObserver::UpdateSystemConfigState) {}

// The observer wrap goes first, as the last member: observers are forgotten
// and queued notifications disarmed before the records go.
CSystemConfig::~CSystemConfig() = default;

void CSystemConfig::InitConfig()
{
    SystemParamStruct loaded = Current();
    SystemSession::Query(loaded);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_current = loaded;
    }
    m_saved = loaded;
    m_alarmSounds.Load();
}

void CSystemConfig::UninitConfig()
{
    m_alarmSounds.Release();
}

bool CSystemConfig::Save()
{
    const bool optionsSaved = SaveOptions();
    const bool soundsSaved = m_alarmSounds.Save();
    return optionsSaved && soundsSaved;
}

// The saved record follows only a write that succeeded, and only then are
// the observers told: a failed save stays a pending change.
bool CSystemConfig::SaveOptions()
{
    const SystemParamStruct current = Current();
    if (current == m_saved)
        return true;
    SystemSession::Begin();
    const bool written = SystemSession::ClearAndInsert(current);
    const bool committed = SystemSession::Commit();
    if (!written || !committed) {
        FOUNDRY_LOG_ERROR(kLogical, "The system options could not be saved; they stay unsaved.");
        return false;
    }
    NotifyChanges(m_saved, current);
    m_saved = current;
    return true;
}

bool CSystemConfig::Default()
{
    const SystemParamStruct defaults;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_current = defaults;
    }
    const bool optionsRemoved = SystemSession::Remove();
    if (optionsRemoved) {
        NotifyChanges(m_saved, defaults);
        m_saved = defaults;
    } else {
        FOUNDRY_LOG_ERROR(kLogical, "The stored system options could not be removed; they stay stored.");
    }
    const bool soundsRemoved = m_alarmSounds.Default();
    return optionsRemoved && soundsRemoved;
}

void CSystemConfig::NotifyChanges(const SystemParamStruct& before, const SystemParamStruct& after)
{
    if (before.DisplayScale != after.DisplayScale)
        AddToNotifyQueue({ISystemConfigObserver::kDisplayScale});
    if (before.COMJoystick != after.COMJoystick)
        AddToNotifyQueue({ISystemConfigObserver::kCOMJoystick});
    if (before.EnableToolBar != after.EnableToolBar)
        AddToNotifyQueue({ISystemConfigObserver::kToolBarShown});
    if (before.EnableFlipAlarmPic != after.EnableFlipAlarmPic)
        AddToNotifyQueue({ISystemConfigObserver::kFlipAlarmPic});
    if (before.EnableDeviceAutoUpgrade != after.EnableDeviceAutoUpgrade ||
        before.UpgradeServerPort != after.UpgradeServerPort)
        AddToNotifyQueue({ISystemConfigObserver::kDeviceAutoUpgrade});
}

void CSystemConfig::AddToNotifyQueue(const SystemConfigParam& param)
{
    m_observers.AddToNotifyQueue(param);
}

void CSystemConfig::NotifyObserversEIT(const SystemConfigParam& param)
{
    m_observers.NotifyObserversEIT(param);
}

bool CSystemConfig::RegisterObserver(ISystemConfigObserver* observer)
{
    return m_observers.RegisterObserver(observer);
}

bool CSystemConfig::AsyncUnregisterObserver(ISystemConfigObserver* observer)
{
    return m_observers.AsyncUnregisterObserver(observer);
}

bool CSystemConfig::SyncUnregisterObserver(ISystemConfigObserver* observer)
{
    return m_observers.SyncUnregisterObserver(observer);
}

bool CSystemConfig::SetPath(std::string SystemParamStruct::*field, const std::string& path)
{
    return path.size() <= SystemParamStruct::kPathWidth && Set(field, path);
}

// Only the length is checked: any 8 characters pass.
bool CSystemConfig::SetTimeText(std::string SystemParamStruct::*field, const std::string& time)
{
    return time.size() == SystemParamStruct::kTimeTextLength && Set(field, time);
}

bool CSystemConfig::SetInRange(std::uint32_t SystemParamStruct::*field, std::uint32_t value, std::uint32_t lowest,
                               std::uint32_t highest)
{
    return value >= lowest && value <= highest && Set(field, value);
}

bool CSystemConfig::IsSavedDifferent(std::string SystemParamStruct::*field) const
{
    return Get(field) != m_saved.*field;
}

SystemParamStruct CSystemConfig::Current() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_current;
}

std::uint16_t CSystemConfig::GetRuntimeNginxPort() const
{
    return g_runtimeNginxPort;
}

std::int32_t CSystemConfig::GetRuntimeTethraCMSPort() const
{
    return g_runtimeTethraCMSPort;
}

std::int32_t CSystemConfig::GetRuntimeTethraAMSPort() const
{
    return g_runtimeTethraAMSPort;
}

void CSystemConfig::SetRuntimeNginxPort(std::uint16_t port) const
{
    g_runtimeNginxPort = port;
}

void CSystemConfig::SetRuntimeTethraCMSPort(std::int32_t port)
{
    g_runtimeTethraCMSPort = port;
}

void CSystemConfig::SetRuntimeTethraAMSPort(std::int32_t port)
{
    g_runtimeTethraAMSPort = port;
}

void CSystemConfig::RestoreSoundParam()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (std::string SystemParamStruct::*file : kAlarmSoundFiles)
            m_current.*file = m_saved.*file;
    }
    m_alarmSounds.Restore();
}

}  // namespace corvane
