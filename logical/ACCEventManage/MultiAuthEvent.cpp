#include "logical/ACCEventManage/MultiAuthEvent.h"

#include <cstdint>

#include "Linkbay/DeviceManagement/Config/MultiAuthParamsConfig.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/ACCEventManage/MultiAuthEventManager.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractACSDoorStruct.h"

namespace Corvane {

namespace {

const char kMultiAuthEventLogger[] = "ACC";

// The configuration object keeps the state of one exchange in its members,
// while events are made on any thread: one read at a time.
std::mutex& MultiAuthEventConfigMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The door's multi-authentication timeout in seconds; false when the device
// does not answer (the exchange has logged why) or answers a negative one,
// which would leave a request time that never counts down.
bool MultiAuthEventReadTimeout(const std::string& deviceGuid, int doorNo, int& timeout)
{
    lbx::MultiAuthConfigParameters params{doorNo, 0, 10};
    std::lock_guard<std::mutex> lock(MultiAuthEventConfigMutex());
    if (!Foundry::CSingleton<lbx::CMultiAuthParamsConfig>::Instance()->GetConfigParams(deviceGuid, params))
        return false;
    if (params.nTimeout < 0) {
        FOUNDRY_LOG_ERROR(kMultiAuthEventLogger, "Door %d of %s answers a multi-authentication timeout of %d s.",
                          doorNo, deviceGuid.c_str(), params.nTimeout);
        return false;
    }
    timeout = params.nTimeout;
    return true;
}

// Seconds left of a timeout (not negative) for a request at eventTime. A
// request from the future gets the whole timeout; one older than the timeout
// has none left. The device's time may be any 64-bit value: the age is
// compared before it is taken.
int MultiAuthEventRemaining(int timeout, std::time_t eventTime, std::time_t now)
{
    if (now < eventTime)
        return timeout;
    if (std::int64_t{now} - timeout >= std::int64_t{eventTime})
        return 0;
    return static_cast<int>(std::int64_t{timeout} - (std::int64_t{now} - std::int64_t{eventTime}));
}

int MultiAuthEventIntervalFromDev(const std::string& deviceGuid, int doorNo, std::time_t eventTime)
{
    int timeout = 0;
    if (deviceGuid.empty() || !MultiAuthEventReadTimeout(deviceGuid, doorNo, timeout))
        return 0;
    return MultiAuthEventRemaining(timeout, eventTime, Foundry::CSingleton<CMultiAuthEventManager>::Instance()->Now());
}

}  // namespace

CMultiAuthEvent::CMultiAuthEvent(const std::string& eventGuid, const std::string& doorGuid, long eventTime)
    : corvane::CEntity(0), m_strDoorGuid(doorGuid), m_strEventGuid(eventGuid), m_tmEventTime(eventTime)
{
    InitDoorInfo();
}

CMultiAuthEvent::~CMultiAuthEvent() = default;

void CMultiAuthEvent::InitDoorInfo()
{
    corvane::AbstractACSDoorStruct door;
    std::string doorGuid;
    std::time_t eventTime = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        doorGuid = m_strDoorGuid;
        eventTime = m_tmEventTime;
    }
    if (!Foundry::CSingleton<corvane::CInterfaceSet>::Instance()->GetDoorStructByGUID(door, doorGuid))
        return;
    const int doorNo = static_cast<int>(door.DoorNo);
    const int interval = MultiAuthEventIntervalFromDev(door.DeviceGUID, doorNo, eventTime);

    std::lock_guard<std::mutex> lock(m_mutex);
    m_strDeviceGuid = door.DeviceGUID;
    m_strDeviceName = door.DeviceName;
    m_strDoorName = door.DoorName;
    m_nDoorNo = doorNo;
    m_nInterval = interval;
}

std::string CMultiAuthEvent::GetEventGuid() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strEventGuid;
}

void CMultiAuthEvent::GetEventInfo(std::string& deviceName, std::string& doorName, long& eventTime) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    deviceName = m_strDeviceName;
    doorName = m_strDoorName;
    eventTime = m_tmEventTime;
}

void CMultiAuthEvent::GetEventParam(std::string& deviceGuid, int& doorNo) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    deviceGuid = m_strDeviceGuid;
    doorNo = m_nDoorNo;
}

void CMultiAuthEvent::GetGuids(std::string& deviceGuid, std::string& doorGuid) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    deviceGuid = m_strDeviceGuid;
    doorGuid = m_strDoorGuid;
}

int CMultiAuthEvent::GetInterval() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nInterval;
}

void CMultiAuthEvent::SetInterval(int interval)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nInterval = interval;
}

int CMultiAuthEvent::GetIntervalFromDev(long eventTime) const
{
    std::string deviceGuid;
    int doorNo = -1;
    GetEventParam(deviceGuid, doorNo);
    return MultiAuthEventIntervalFromDev(deviceGuid, doorNo, eventTime);
}

void CMultiAuthEvent::SetEventTime(long eventTime)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tmEventTime = eventTime;
}

bool CMultiAuthEvent::EventEnable() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bEventEnable;
}

EventProcessEnum CMultiAuthEvent::GetEventProcessResult() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_eProcessResult;
}

void CMultiAuthEvent::SetProcessResult(EventProcessEnum result)
{
    using Observer = CMultiAuthEventMgrObserver;
    int notice = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        switch (result) {
            case EventProcessEnum::Waiting:
                notice = Observer::kAdded;
                break;
            case EventProcessEnum::Timeout:
                // A closed request keeps its outcome and says nothing.
                if (!m_bEventEnable)
                    return;
                if (m_nInterval != 0)
                    m_nInterval = -1;
                notice = Observer::kTimedOut;
                break;
            case EventProcessEnum::Ignored:
                notice = Observer::kIgnored;
                break;
            case EventProcessEnum::Processed:
                notice = Observer::kProcessed;
                break;
            case EventProcessEnum::Exception:
                notice = Observer::kException;
                break;
            default:
                return;
        }
        m_eProcessResult = result;
        m_bEventEnable = result == EventProcessEnum::Waiting;
    }
    Foundry::CSingleton<CMultiAuthEventManager>::Instance()->AddToQueue({GetEventGuid(), notice});
}

}  // namespace Corvane
