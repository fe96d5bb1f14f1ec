#include "logical/Alarm/AlarmCenter.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>

#include "Linkbay/Linkbay.h"
#include "NuvexSDK/Alarmer.h"
#include "SkyletOpenSDKComm/SkyletOpenSDKAlarm.h"
#include "libFoundry/Log.h"
#include "logical/Alarm/ACSAlarmFactory.h"
#include "logical/Alarm/AlarmCenterDetails.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/AlarmUrlUploader.h"
#include "logical/Alarm/BaseAlarm.h"
#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/IIntelUrlAlarmPulse.h"
#include "logical/Alarm/ISkyletAlarmPulse.h"
#include "logical/Alarm/MessageLoopForAlarmFactory.h"
#include "logical/Alarm/SkyletAlarmFactory.h"
#include "logical/PublicInterface/IAlarmListener.h"
#include "logical/PublicInterface/IAlarmPulse.h"

namespace corvane {

namespace details {

// Alarms are numbered on the center's thread, pulses under the incoming lock.
std::uint32_t uAlarmIDRefCount = 0;
std::uint32_t uAlarmPulseNoRefCount = 0;

}  // namespace details

struct CAlarmCenter::ListenerEntry
{
    explicit ListenerEntry(IAlarmListener* p) : listener(p) {}

    IAlarmListener* const listener;
    // Set by UnregisterListener; a cycle's snapshot skips the entry from then on.
    std::atomic<bool> removed{false};
};

namespace {

constexpr std::uint32_t kNone = 0xFFFFFFFF;
constexpr int kV30Command = 0x4000;
constexpr unsigned int kV30ReportSize = 268;
const char* const kCenterLogger = "[AlarmCenter]";

template <class List>
bool IsLive(const List& entry)
{
    return !entry->removed.load(std::memory_order_acquire);
}

// Channel and alarm-input alarms without pulse keep their pictures with the
// uploader from their begin on.
bool UploadsBeginPictures(const IAlarm* alarm)
{
    const auto type = alarm->GetObjectType();
    return alarm->GetLastAlarmPulse() == nullptr && (type == IAlarm::ObjectChannel || type == IAlarm::ObjectAlarmInput);
}

// The objects whose pulses' pictures the uploader keeps.
bool UploadsPulsePictures(const IAlarm* alarm)
{
    const int type = alarm->GetObjectType();
    return type == IAlarm::ObjectChannel || (type >= IAlarm::ObjectAcsDevice && type <= IAlarm::ObjectAcsZone) ||
           type == IAlarm::ObjectFerrantDevice || type == 20 ||
           (type == IAlarm::ObjectDeviceInfo && alarm->GetAlarmType() == 1600);
}

// The URL a pulse carries itself, if any; false when it has none for listeners.
bool PulseUrl(const IAlarm* alarm, const IAlarmPulse* pulse, std::string& channelGUID, std::string& url,
              std::uint32_t& kind)
{
    switch (alarm->GetObjectType()) {
        case IAlarm::ObjectChannel:
            if (alarm->GetAlarmPictureUrlType() != AlarmPictureUrlType::PictureUrl)
                return false;
            url = details::ChannelAlarmPictureUrl(alarm);
            channelGUID = alarm->GetObjectGUID();
            kind = AlarmPictureUrlType::PictureUrl;
            return !url.empty();
        case IAlarm::ObjectSkyletChannel:
            if (auto skylet = dynamic_cast<const ISkyletAlarmPulse*>(pulse)) {
                url = skylet->GetSkyletPicURL();
                kind = AlarmPictureUrlType::PictureBuffer;
                return true;
            }
            return false;
        case IAlarm::ObjectChannelUrl:
            if (auto intelUrl = dynamic_cast<const IIntelUrlAlarmPulse*>(pulse)) {
                url = intelUrl->GetIntelUrlAlarmURL();
                channelGUID = alarm->GetObjectGUID();
                kind = AlarmPictureUrlType::PictureBuffer;
                return true;
            }
            return false;
        default:
            return false;
    }
}

// Calls tell(entry) for each live listener whose filter lets the alarm
// through, in order; with collect set, returns those listeners.
template <class Listeners, class Tell>
std::vector<IAlarmListener*> TellAlarmListeners(CBaseAlarm* alarm, const Listeners& listeners, bool collect,
                                                Tell&& tell)
{
    std::vector<IAlarmListener*> told;
    if (collect)
        told.reserve(listeners.size());
    const details::FilterQuery query(alarm);
    for (const auto& entry : listeners) {
        if (!IsLive(entry) || details::IsFilterAlarm(entry->listener, query))
            continue;
        tell(entry);
        if (collect)
            told.push_back(entry->listener);
    }
    return told;
}

// Tells the listeners of an alarm begin; a first delivery also hands the
// alarm's pictures on. A replay to new listeners hands nothing on again.
template <class Listeners>
void SendBegin(CBaseAlarm* alarm, const Listeners& listeners, bool firstDelivery)
{
    const bool uploadsPictures = UploadsBeginPictures(alarm);
    const std::vector<IAlarmListener*> waitingForUrl = TellAlarmListeners(
        alarm, listeners, uploadsPictures, [alarm](const auto& entry) { entry->listener->BeginAlarm(alarm); });
    if (!firstDelivery)
        return;
    if (uploadsPictures)
        CAlarmImageUploader::Instance()->PushAlarm(alarm);
    if (!waitingForUrl.empty())
        CAlarmUrlUploader::Instance()->PushBeginAlarm(alarm->GetAlarmID(), kNone, alarm->GetCameraID(),
                                                      alarm->GetOccurredTime(), waitingForUrl);
}

template <class Listeners>
void SendEnd(CBaseAlarm* alarm, const Listeners& listeners)
{
    TellAlarmListeners(alarm, listeners, false, [alarm](const auto& entry) { entry->listener->EndAlarm(alarm); });
}

// Tells the listeners of the alarm's last pulse and of the URL the pulse
// carries; a first delivery also hands the pulse's pictures on.
template <class Listeners>
void SendPulse(CBaseAlarm* alarm, const Listeners& listeners, bool firstDelivery)
{
    const IAlarmPulse* pulse = alarm->GetLastAlarmPulse();
    if (pulse == nullptr)
        return;
    std::string channelGUID;
    std::string url;
    std::uint32_t kind = 0;
    const bool hasUrl = PulseUrl(alarm, pulse, channelGUID, url, kind);
    const bool uploadsPictures = UploadsPulsePictures(alarm);
    const std::vector<IAlarmListener*> waitingForUrl =
        TellAlarmListeners(alarm, listeners, uploadsPictures, [&](const auto& entry) {
            entry->listener->AlarmPulseCallBack(alarm);
            if (hasUrl && IsLive(entry))
                entry->listener->SetAlarmUrl(alarm->GetAlarmID(), pulse->GetPulseNo(), pulse->GetTriggerTime(),
                                             channelGUID, url, kind);
        });
    if (!firstDelivery)
        return;
    if (uploadsPictures && alarm->GetAlarmPictureUrlType() == AlarmPictureUrlType::PictureBuffer)
        CAlarmImageUploader::Instance()->PushAlarm(alarm);
    if (!waitingForUrl.empty())
        CAlarmUrlUploader::Instance()->PushBeginAlarm(alarm->GetAlarmID(), pulse->GetPulseNo(), alarm->GetCameraID(),
                                                      pulse->GetTriggerTime(), waitingForUrl);
}

// For an alarm that goes without reaching the uploader.
void FreeStoredPictures(const IAlarm* alarm)
{
    CAlarmImageUploader::Instance()->FreeAlarmPictures(*alarm);
}

// Alarms of the object types that merge on their content alone (0 to 9) are
// found by this key: the fields that content compares, each ended by a NUL.
// Empty for every other alarm.
std::string MergeKey(const CBaseAlarm* alarm)
{
    const int objectType = alarm->GetObjectType();
    if (objectType < IAlarm::ObjectNone || objectType > IAlarm::ObjectSensor)
        return {};
    const std::string type = std::to_string(static_cast<long>(alarm->GetAlarmType()));
    const std::string object = std::to_string(objectType);
    const std::string objectGUID = alarm->GetObjectGUID();
    const std::string objectID = std::to_string(alarm->GetObjectID());
    const std::string_view parts[] = {type,    alarm->DeviceGUIDText(), alarm->PluginIDText(), object, objectGUID,
                                      objectID};
    // Sized once: a key is built for every alarm a cycle takes in.
    std::size_t length = std::size(parts) - 1;
    for (const std::string_view part : parts)
        length += part.size();
    std::string key;
    key.reserve(length);
    for (const std::string_view& part : parts) {
        if (&part != &parts[0])
            key += '\0';
        key += part;
    }
    return key;
}

// Removes the first live registration of the listener; null when there is none.
template <class List>
typename List::value_type TakeRegistration(List& list, IAlarmListener* listener)
{
    const auto found =
        std::find_if(list.begin(), list.end(), [listener](const auto& entry) { return entry->listener == listener; });
    if (found == list.end())
        return nullptr;
    auto entry = *found;
    list.erase(found);
    return entry;
}

void SDKAlarmCallback(int command, void* alarmer, char* report, unsigned int length, void* user)
{
    if (user != nullptr)
        static_cast<CAlarmCenter*>(user)->ReceiveAlarmData(command, static_cast<NVX_ALARMER*>(alarmer), report, length);
}

void SDKAlarmCallbackACS(Portico::struPorticoEventInfo* event, const char* text, void* user)
{
    if (user != nullptr)
        static_cast<CAlarmCenter*>(user)->ReceiveAlarmDataACS(event, text);
}

void OpenSDKAlarmMessageCallBack(const char* first, const char* second, const char* third, void* user)
{
    if (user != nullptr)
        static_cast<CAlarmCenter*>(user)->ReceiveOpenSDKAlarmData(first, second, third);
}

// Marks the open alarms as being delivered for as long as it lives.
class CDeliveryScope
{
public:
    explicit CDeliveryScope(bool& delivering) : m_delivering(delivering), m_outer(delivering) { m_delivering = true; }
    ~CDeliveryScope() { m_delivering = m_outer; }

private:
    bool& m_delivering;
    const bool m_outer;
};

}  // namespace

CAlarmCenter::CAlarmCenter() : m_clock([] { return std::time(nullptr); })
{
    // Made first, the URL forwarder and the picture uploader outlive the
    // center: it takes back from the forwarder the listeners still
    // registered, and the alarms it deletes last give their stored pictures
    // back to the uploader.
    CAlarmUrlUploader::Instance();
    CAlarmImageUploader::Instance();
}

CAlarmCenter::~CAlarmCenter()
{
    // The thread calls Run of this class, so it ends before the object goes.
    UninitCenter();
    // The forwarder must not call listeners the center took and nobody took
    // back.
    for (const ListenerList* list : {&m_lstPendingListeners, &m_lstActiveListeners})
        for (const ListenerRef& entry : *list)
            CAlarmUrlUploader::Instance()->UnregisterListener(entry->listener);
    for (CBaseAlarm* alarm : m_vecIncoming) {
        FreeStoredPictures(alarm);
        delete alarm;
    }
    for (const ActiveAlarm& active : m_lstActive)
        delete active.alarm;
}

void CAlarmCenter::InitCenter()
{
    if (m_bInitialized)
        return;
    CreateFactories();
    Foundry::CSingleton<CMessageLoopForAlarmFactory>::Instance()->Start();
    CAlarmImageUploader::Instance()->InitAlarmImageUploader();
    CAlarmUrlUploader::Instance()->InitAlarmUrlUploader();
    BeginThread(kCyclePeriodMs);
    RegisterCallbacks();
    m_bInitialized = true;
}

void CAlarmCenter::UninitCenter()
{
    if (!m_bInitialized)
        return;
    WithdrawCallbacks();
    EndThread();
    CAlarmImageUploader::Instance()->UninitAlarmImageUploader();
    CAlarmUrlUploader::Instance()->UninitAlarmUrlUploader();
    Foundry::CSingleton<CMessageLoopForAlarmFactory>::Instance()->Stop();
    m_commandFactories.clear();
    m_pV30Factory = nullptr;
    m_factories.clear();
    m_pACSFactory.reset();
    m_pSkyletFactory.reset();
    m_bInitialized = false;
}

void CAlarmCenter::CreateFactories()
{
    for (const details::FactoryMaker& maker : details::AlarmFactoryMakers()) {
        m_factories.push_back(maker.make());
        for (const int command : maker.commands)
            m_commandFactories[command] = m_factories.back().get();
    }
    const auto v30 = m_commandFactories.find(kV30Command);
    m_pV30Factory = v30 == m_commandFactories.end() ? nullptr : v30->second;
    m_pACSFactory = std::make_unique<CACSAlarmFactory>();
    // Without it the center runs on, dropping the cloud messages.
    m_pSkyletFactory.reset(new (std::nothrow) CSkyletAlarmFactory());
}

void CAlarmCenter::RegisterCallbacks()
{
    lbx::RegisterAlarmCallBack(SDKAlarmCallback, this);
    lbx::RegisterACSEventCallBack(SDKAlarmCallbackACS, this);
    lbx::SetFerrantAlarmCallBack(SDKAlarmCallback, this);
    SkyletOpenSDKComm::CSkyletOpenSDKAlarm().SetAlarmMsgCallBack(OpenSDKAlarmMessageCallBack, this);
}

void CAlarmCenter::WithdrawCallbacks()
{
    // Each waits for a call of its kind that is running, so no report reaches
    // the factories once they return.
    lbx::UnRegisterAlarmCallBack(SDKAlarmCallback);
    lbx::UnRegisterACSEventCallBack(SDKAlarmCallbackACS);
    lbx::SetFerrantAlarmCallBack(nullptr, nullptr);
    SkyletOpenSDKComm::CSkyletOpenSDKAlarm().SetAlarmMsgCallBack(nullptr, nullptr);
}

bool CAlarmCenter::RegisterListener(IAlarmListener* listener)
{
    if (!listener)
        return false;
    {
        KPX_Guard lock(m_listenerLock);
        m_lstPendingListeners.push_back(std::make_shared<ListenerEntry>(listener));
    }
    CAlarmUrlUploader::Instance()->RegisterListener(listener);
    return true;
}

bool CAlarmCenter::UnregisterListener(IAlarmListener* listener)
{
    if (!listener)
        return false;
    CAlarmUrlUploader::Instance()->UnregisterListener(listener);
    ListenerRef entry;
    {
        KPX_Guard lock(m_listenerLock);
        entry = TakeRegistration(m_lstActiveListeners, listener);
        if (!entry)
            entry = TakeRegistration(m_lstPendingListeners, listener);
    }
    if (!entry)
        return false;
    entry->removed.store(true, std::memory_order_release);
    // Waits for a cycle that may be calling the listener from its snapshot;
    // on the center's own thread (a listener's callback) it goes through.
    std::lock_guard<std::recursive_mutex> waitForCycle(m_activeLock);
    return true;
}

void CAlarmCenter::PushAlarm(IAlarm* alarm)
{
    if (alarm == nullptr)
        return;
    auto* base = dynamic_cast<CBaseAlarm*>(alarm);
    if (base == nullptr || !details::LinkAlarmToCamera(base)) {
        FreeStoredPictures(alarm);
        delete alarm;
        return;
    }
    KPX_Guard lock(m_incomingLock);
    details::SetAlarmPulseNo(alarm);
    m_vecIncoming.push_back(base);
}

void CAlarmCenter::ClearAlarm()
{
    std::lock_guard<std::recursive_mutex> lock(m_activeLock);
    if (m_bDelivering) {
        // Called back from a listener: the cycle ends them once it is done.
        m_bClearRequested = true;
        return;
    }
    EndAllNTS(ActiveListeners());
}

void CAlarmCenter::SetClock(Clock clock)
{
    std::lock_guard<std::recursive_mutex> lock(m_activeLock);
    m_clock = std::move(clock);
}

void CAlarmCenter::Run()
{
    RunCycle();
}

void CAlarmCenter::RunCycle()
{
    std::lock_guard<std::recursive_mutex> lock(m_activeLock);
    {
        CDeliveryScope delivering(m_bDelivering);
        ReplayOpenAlarms(AdmitPendingListeners());
        const ListenerList listeners = ActiveListeners();
        std::vector<CBaseAlarm*> incoming = TakeIncoming();
        std::vector<CBaseAlarm*> repeats;
        MergeOrOpen(incoming, repeats, listeners);
        m_vecSpare.swap(incoming);
        DeliverRepeats(repeats, listeners);
        EndQuietAlarms(listeners);
    }
    if (m_bClearRequested)
        EndAllNTS(ActiveListeners());
}

CAlarmCenter::ListenerList CAlarmCenter::AdmitPendingListeners()
{
    KPX_Guard lock(m_listenerLock);
    ListenerList newcomers;
    newcomers.swap(m_lstPendingListeners);
    m_lstActiveListeners.insert(m_lstActiveListeners.end(), newcomers.begin(), newcomers.end());
    return newcomers;
}

void CAlarmCenter::ReplayOpenAlarms(const ListenerList& newcomers)
{
    if (newcomers.empty())
        return;
    for (const ActiveAlarm& active : m_lstActive) {
        SendBegin(active.alarm, newcomers, false);
        SendPulse(active.alarm, newcomers, false);
    }
}

CAlarmCenter::ListenerList CAlarmCenter::ActiveListeners() const
{
    KPX_Guard lock(m_listenerLock);
    return m_lstActiveListeners;
}

std::vector<CBaseAlarm*> CAlarmCenter::TakeIncoming()
{
    std::vector<CBaseAlarm*> taken;
    taken.swap(m_vecSpare);
    KPX_Guard lock(m_incomingLock);
    taken.swap(m_vecIncoming);
    return taken;
}

void CAlarmCenter::MergeOrOpen(std::vector<CBaseAlarm*>& incoming, std::vector<CBaseAlarm*>& repeats,
                               const ListenerList& listeners)
{
    const std::time_t now = m_clock();
    for (CBaseAlarm* fresh : incoming) {
        std::string mergeKey = MergeKey(fresh);
        const auto open = FindOpenAlarm(fresh, mergeKey);
        if (open != m_lstActive.end()) {
            CBaseAlarm* kept = open->alarm;
            fresh->SetAlarmOccurredTime(kept->GetOccurredTime());
            fresh->SetAlarmID(kept->GetAlarmID());
            kept->CopyAlarmPulse(fresh->GetLastAlarmPulse());
            m_lstActive.splice(m_lstActive.end(), m_lstActive, open);
            m_lstActive.back().lastSeen = now;
            repeats.push_back(fresh);
            continue;
        }
        fresh->SetAlarmID(++details::uAlarmIDRefCount);
        SendBegin(fresh, listeners, true);
        SendPulse(fresh, listeners, true);
        m_lstActive.push_back({fresh, now, std::move(mergeKey)});
        const std::string& key = m_lstActive.back().mergeKey;
        if (!key.empty())
            m_activeIndex.emplace(key, std::prev(m_lstActive.end()));
    }
    incoming.clear();
}

// The first open alarm, oldest first, that the fresh one repeats.
CAlarmCenter::ActiveList::iterator CAlarmCenter::FindOpenAlarm(CBaseAlarm* fresh, const std::string& mergeKey)
{
    if (!mergeKey.empty()) {
        const auto found = m_activeIndex.find(mergeKey);
        return found == m_activeIndex.end() ? m_lstActive.end() : found->second;
    }
    if (fresh->GetObjectType() != IAlarm::ObjectExtraInfo)
        return m_lstActive.end();
    return std::find_if(m_lstActive.begin(), m_lstActive.end(),
                        [fresh](const ActiveAlarm& active) { return CBaseAlarm::CompairAlarms(fresh, active.alarm); });
}

CBaseAlarm* CAlarmCenter::PopOldest()
{
    ActiveAlarm& oldest = m_lstActive.front();
    if (!oldest.mergeKey.empty())
        m_activeIndex.erase(oldest.mergeKey);
    CBaseAlarm* alarm = oldest.alarm;
    m_lstActive.pop_front();
    return alarm;
}

void CAlarmCenter::DeliverRepeats(const std::vector<CBaseAlarm*>& repeats, const ListenerList& listeners)
{
    for (CBaseAlarm* repeat : repeats) {
        SendPulse(repeat, listeners, true);
        if (repeat->GetLastAlarmPulse() == nullptr)
            FreeStoredPictures(repeat);
        delete repeat;
    }
}

void CAlarmCenter::EndQuietAlarms(const ListenerList& listeners)
{
    const std::time_t now = m_clock();
    while (!m_lstActive.empty() && now - m_lstActive.front().lastSeen >= kQuietSeconds) {
        CBaseAlarm* ended = PopOldest();
        SendEnd(ended, listeners);
        delete ended;
    }
}

void CAlarmCenter::EndAllNTS(const ListenerList& listeners)
{
    CDeliveryScope delivering(m_bDelivering);
    while (!m_lstActive.empty()) {
        CBaseAlarm* ended = PopOldest();
        SendEnd(ended, listeners);
        delete ended;
    }
    m_bClearRequested = false;
}

void CAlarmCenter::ReceiveAlarmData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    const auto factory = m_commandFactories.find(command);
    if (factory != m_commandFactories.end())
        factory->second->ReceiveRawData(command, alarmer, report, length);
}

void CAlarmCenter::ReceiveAlarmDataACS(Portico::struPorticoEventInfo* event, const char* text)
{
    if (event == nullptr) {
        FOUNDRY_LOG_ERROR(kCenterLogger, "Access-control event without its record; dropped.");
        return;
    }
    if (m_pACSFactory)
        m_pACSFactory->ReceiveRawData(*event, text);
}

void CAlarmCenter::ReceiveOpenSDKAlarmData(const char* first, const char* second, const char* third)
{
    if (first == nullptr || second == nullptr || third == nullptr) {
        FOUNDRY_LOG_ERROR(kCenterLogger, "Invalid alarm parameter.");
        return;
    }
    if (m_pSkyletFactory)
        m_pSkyletFactory->ReceiveRawData(first, second, third);
}

void CAlarmCenter::ReceiveAlarm(int loginID, Alarm::AlarmType type)
{
    if (m_pV30Factory == nullptr)
        return;
    NVX_ALARMER alarmer{};
    alarmer.loginID = loginID;
    char report[kV30ReportSize] = {};
    const std::int32_t code = static_cast<std::int32_t>(type);
    std::memcpy(report, &code, sizeof(code));
    m_pV30Factory->ReceiveRawData(kV30Command, &alarmer, report, kV30ReportSize);
}

bool details::CompareAlarmContent(const IAlarm* a, const IAlarm* b)
{
    if (a == nullptr || b == nullptr)
        return false;
    return a->GetAlarmType() == b->GetAlarmType() && a->GetAbstrctDeviceGUID() == b->GetAbstrctDeviceGUID() &&
           a->GetPluginID() == b->GetPluginID() && a->GetObjectType() == b->GetObjectType() &&
           a->GetObjectGUID() == b->GetObjectGUID() && a->GetObjectID() == b->GetObjectID();
}

details::FilterQuery::FilterQuery(const CBaseAlarm* alarm)
    : type(alarm->GetAlarmType()), pluginID(alarm->PluginIDText()), objectType(alarm->GetObjectType()),
      objectID(alarm->GetObjectID())
{
}

bool details::IsFilterAlarm(const IAlarmListener* listener, const FilterQuery& alarm)
{
    if (listener->FilterAlarmType(alarm.type) || listener->FilterDevice(kNone, alarm.pluginID))
        return true;
    switch (alarm.objectType) {
        case IAlarm::ObjectChannel:
            return listener->FilterChannel(alarm.objectID);
        case IAlarm::ObjectAlarmInput:
            return listener->FilterAlarmInput(alarm.objectID);
        default:
            return false;
    }
}

bool details::IsIntelAlarm(Alarm::AlarmType type)
{
    const long value = static_cast<long>(type);
    return (value >= 100000 && value <= 199999) || value == 18 || value == 901 || value == 904 ||
           (value >= 1001 && value <= 1004) || (value >= 1103 && value <= 1110);
}

}  // namespace corvane
