#pragma once

// One alarm event as the alarm list takes it in. Events are many and short
// lived, so their memory comes from a class-wide pool rather than the heap.

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include <QObject>
#include <QString>

#include "logical/PublicInterface/IntelAlarmInfoStruct.h"
#include "logical/PublicInterface/TriggerActionStruct.h"

namespace Dataloom {
class CClientAlarmEventPool;
}

namespace Corvane {

// Identity, times and texts of one start, pulse or stop of an alarm.
struct ClientAlarmInfoStruct
{
    // corvane::IAlarm::ObjectType.
    std::int32_t iObjectType = 0;
    // The camera for channel objects, the alarm input for alarm-input
    // objects, else the object's own ID.
    std::uint32_t uObjectID = 0xFFFFFFFF;
    std::string strObjectGUID;
    // One value for the start, the pulses and the stop of one alarm.
    std::uint32_t uAlarmID = 0xFFFFFFFF;
    // corvane::Alarm::AlarmType.
    std::int32_t iAlarmType = 0;
    std::string strDeviceGUID;
    // corvane::Device::DeviceCategory.
    std::int32_t iDeviceCategory = 0;
    std::string strPluginID;
    QString strAlarmDetail;
    // The pulse time for a pulse, else the alarm time.
    std::int64_t tTime = 0;
    // Filled when the picture address arrives after the alarm.
    std::string strPictureUrl;
    std::uint32_t uPulseNo = 0;
    QString strLinkCameraName;
    // corvane::AlarmPictureUrlType.
    std::uint32_t uPictureUrlType = 1;
};

class CAlarmInfoEvent final : public QObject
{
    Q_OBJECT

public:
    enum Action
    {
        AlarmStart = 0,
        AlarmStop = 1,
        AlarmPulse = 2,
    };

    // Fills the alarm record and the intelligent information from the pool;
    // names, CID code, fire-scan wait mode and sub-channels are set after.
    CAlarmInfoEvent(const Dataloom::CClientAlarmEventPool* pool, corvane::TriggerActionStruct trigger, int action);
    ~CAlarmInfoEvent() override;

    // From the class-wide pool; std::bad_alloc when the pool cannot grow.
    static void* operator new(std::size_t size);
    static void operator delete(void* chunk) noexcept;

    // At most that many events may be held at once from now on (0: no
    // bound), so that running out of memory can be tried without using it up.
    static void SetPoolCapForTest(std::size_t cap);

    ClientAlarmInfoStruct struAlarmInfo;
    corvane::TriggerActionStruct struTrigger;
    QString strDeviceName;
    QString strObjectName;
    std::string strCIDCode;
    std::int32_t iAction = AlarmStart;
    corvane::IntelAlarmInfoStruct struIntelInfo;
    std::int32_t iFireScanWaitMode = 0;
    std::vector<std::string> vecSubChannelIDs;
};

}  // namespace Corvane
