// The site itself: the process's one instance, its reset, and the state it
// keeps for the whole site (held captures, alarm schedule and streams, the
// SDK's local configuration, alarm channels, exception listeners and stream
// media servers). The devices, elements, journal, broadcast, logins, storage
// servers and uploads are in the Site*.cpp files named for them.
#include "SimulatedSite/Site.h"

#include "SimulatedSite/StateStore.h"

#include <utility>

namespace simsite {

CSite::CSite()
{
    m_config.SetDescriber([this](const std::string& guid) { return FindDeviceByGUID(guid); });
    m_accessHosts.SetDescriber([this](const std::string& guid) { return FindDeviceByGUID(guid); });
    m_config.SetClock([this] { return m_media.NowMs(); });
}

CSite* CSite::Instance()
{
    return Foundry::CSingleton<CSite>::Instance();
}

void CSite::HoldCaptures(const std::string& channelGUID, bool hold)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (hold)
        m_setHeldCaptures.insert(channelGUID);
    else
        m_setHeldCaptures.erase(channelGUID);
}

bool CSite::IsCaptureHeld(const std::string& channelGUID) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_setHeldCaptures.count(channelGUID) != 0;
}

bool CSite::KeepStateIn(const std::string& path)
{
    auto store = path.empty() ? nullptr : std::make_shared<CStateStore>(path);
    // A store that is not usable stays, empty: every write then answers that it is not kept.
    const bool usable = !store || store->Load();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pKeptState = store;
        if (store)
            LayKeptAddedNTS();
    }
    m_ptz.KeepIn(store);
    m_accessHosts.Linkages().KeepIn(store);
    m_arming.KeepIn(store);
    m_cards.KeepIn(store);
    return usable;
}

std::shared_ptr<CStateStore> CSite::KeptState() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pKeptState;
}

void CSite::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_nGeneration;
    m_pKeptState.reset();
    m_vecDevices.clear();
    m_vecCloudAccounts.clear();
    m_vecAlarmSchedule.clear();
    m_setGroupedDevices.clear();
    m_vecIntelligentStreams.clear();
    m_nNextDeviceID = 1;
    m_nNextElementID = 1;
    m_journal.clear();
    m_nJournalCap = kDefaultJournalCap;
    m_mapScripts.clear();
    m_mapScriptedRecords.clear();
    m_setHeldCaptures.clear();
    m_mapLocalConfig.clear();
    m_bAudioCaptureRunning = false;
    m_mapBroadcastMembers.clear();
    m_nNextBroadcastHandle = 0;
    m_mapAlarmChannels.clear();
    m_mapUploads.clear();
    m_mapFaceUploads.clear();
    m_mapFaceRecords.clear();
    m_uploadScript = UploadScript();
    m_pictures.KeepIn(std::string());
    m_mapStreamMediaServers.clear();
    m_mapQuickConfigStates.clear();
    m_mapStorageServers.clear();
    m_mapLoginHolds.clear();
    m_nNextHandle = 0;
    m_media.Reset();
    m_config.Reset();
    m_diskFormats.Reset();
    m_logs.Reset();
    m_accessHosts.Reset();
    m_chanCtrlLinks.Reset();
    m_cards.Reset();
    m_arming.Reset();
    m_thermal.Reset();
    m_ptz.Reset();
    std::lock_guard<std::mutex> logins(m_loginMutex);
    m_mapLoginAnswers.clear();
    m_mapHeldLogins.clear();
    ++m_nLoginResets;
    m_loginChanged.notify_all();
}

void CSite::SetAlarmSchedule(std::vector<AlarmScheduleEntry> schedule)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecAlarmSchedule = std::move(schedule);
}

std::vector<AlarmScheduleEntry> CSite::GetAlarmSchedule() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vecAlarmSchedule;
}

void CSite::SetGroupedDevices(std::set<std::string> guids)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_setGroupedDevices = std::move(guids);
}

bool CSite::IsDeviceGrouped(const std::string& guid) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_setGroupedDevices.count(guid) != 0;
}

void CSite::SetIntelligentAlarmStreams(std::vector<IntelligentAlarmStreamEntry> streams)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecIntelligentStreams = std::move(streams);
}

std::vector<IntelligentAlarmStreamEntry> CSite::GetIntelligentAlarmStreams() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vecIntelligentStreams;
}

void CSite::SetLocalConfig(int type, std::vector<std::uint8_t> block)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapLocalConfig[type] = std::move(block);
}

std::optional<std::vector<std::uint8_t>> CSite::GetLocalConfig(int type) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapLocalConfig.find(type);
    if (found == m_mapLocalConfig.end())
        return std::nullopt;
    return found->second;
}

int CSite::OpenAlarmChannel(int loginID)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!FindLoggedInNTS(loginID))
        return -1;
    const int handle = m_nNextHandle++;
    m_mapAlarmChannels[handle] = loginID;
    return handle;
}

std::map<int, int> CSite::GetAlarmChannels() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mapAlarmChannels;
}

void CSite::AddExceptionListener(ExceptionListener listener)
{
    std::lock_guard<std::mutex> lock(m_listenerMutex);
    m_vecExceptionListeners.push_back(std::move(listener));
}

void CSite::RaiseException(const ExceptionEvent& event)
{
    std::vector<ExceptionListener> listeners;
    {
        std::lock_guard<std::mutex> lock(m_listenerMutex);
        listeners = m_vecExceptionListeners;
    }
    for (const ExceptionListener& listener : listeners)
        listener(event);
}

void CSite::SetStreamMediaServer(const std::string& address, std::uint16_t port, bool certificateAccepted)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapStreamMediaServers[{address, port}] = certificateAccepted;
}

std::optional<bool> CSite::FindStreamMediaServer(const std::string& address, std::uint16_t port) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapStreamMediaServers.find({address, port});
    return found == m_mapStreamMediaServers.end() ? std::nullopt : std::optional<bool>(found->second);
}

void CSite::ClearStreamMediaServers()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapStreamMediaServers.clear();
}

}  // namespace simsite
