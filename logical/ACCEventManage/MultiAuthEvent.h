#pragma once

// One multi-authentication door request: the door it names, when it came, how
// many seconds the operator has left and how it ended. The door window and
// the manager reach an event from several threads, so its fields are guarded
// by the event's own mutex; every change of outcome is announced through the
// manager.

#include <ctime>
#include <mutex>
#include <string>

#include "logical/Entity/Entity.h"

namespace Corvane {

// How a request ended; Waiting while it is open.
enum class EventProcessEnum : int
{
    Waiting = 1,
    Timeout = 2,
    Ignored = 3,
    Processed = 4,
    Exception = 5,
};

class CMultiAuthEvent : public corvane::CEntity
{
public:
    // Reads the door record and the remaining time at once (InitDoorInfo).
    CMultiAuthEvent(const std::string& eventGuid, const std::string& doorGuid, long eventTime);
    ~CMultiAuthEvent() override;

    // Fills device and door from the maker-device manager and the remaining
    // seconds from the device's timeout; an unknown door leaves them empty,
    // -1 and -1, a failed timeout read leaves 0 seconds.
    void InitDoorInfo();

    std::string GetEventGuid() const;
    void GetEventInfo(std::string& deviceName, std::string& doorName, long& eventTime) const;
    // What the gateway needs to open the door.
    void GetEventParam(std::string& deviceGuid, int& doorNo) const;
    void GetGuids(std::string& deviceGuid, std::string& doorGuid) const;

    int GetInterval() const;
    void SetInterval(int interval);
    // The seconds left for a request at eventTime by the device's timeout now;
    // 0 when the timeout cannot be read. Changes nothing.
    int GetIntervalFromDev(long eventTime) const;
    void SetEventTime(long eventTime);

    bool EventEnable() const;
    EventProcessEnum GetEventProcessResult() const;
    // Records an outcome and posts its notice; Timeout only closes an open
    // request, and a value outside the enumeration does nothing.
    void SetProcessResult(EventProcessEnum result);

private:
    mutable std::mutex m_mutex;  // guards every field below
    int m_nInterval = -1;
    std::string m_strDeviceName;
    std::string m_strDeviceGuid;
    std::string m_strDoorName;
    std::string m_strDoorGuid;
    int m_nDoorNo = -1;
    std::string m_strEventGuid;
    std::time_t m_tmEventTime = 0;
    bool m_bEventEnable = true;
    EventProcessEnum m_eProcessResult = EventProcessEnum::Waiting;
};

}  // namespace Corvane
