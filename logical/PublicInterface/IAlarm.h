#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "logical/PublicInterface/AlarmPictureBufferInfo.h"
#include "logical/PublicInterface/AlarmPictureUrlType.h"
#include "logical/PublicInterface/AlarmType.h"
#include "logical/PublicInterface/DeviceCategory.h"

namespace corvane {

class IAlarmPulse;
class IAlarmDetails;

// One alarm of the client, whatever raised it. Listeners read alarms only
// through this interface, the extension interfaces named by GetExtensionKind
// and the pulse and details records. Identifiers are unsigned 32-bit numbers
// with 0xFFFFFFFF as none; texts and lists are returned as copies.
class IAlarm
{
public:
    static constexpr std::uint32_t kNoneID = 0xFFFFFFFF;

    // The kind of object an alarm concerns.
    enum ObjectType : std::int32_t
    {
        ObjectNone = 0,  // the whole device
        ObjectChannel = 1,
        ObjectChannelUrl = 2,  // a video channel whose pictures travel as URLs
        ObjectAlarmInput = 3,
        ObjectSubBoard = 4,
        ObjectFan = 5,
        ObjectSubSystem = 6,
        ObjectSwitch = 8,
        ObjectSensor = 9,
        ObjectDeviceInfo = 10,
        ObjectExtraInfo = 11,
        ObjectSignalInput = 12,
        ObjectAcsDevice = 13,
        ObjectAcsDoor = 14,
        ObjectAcsCardReader = 15,
        ObjectAcsAlarmInput = 16,
        ObjectAcsZone = 17,
        ObjectSkyletChannel = 18,
        ObjectFerrantDevice = 19,
        ObjectFerrantZone = 20,
    };

    // Which extension interface this IAlarm belongs to, so a reader knows
    // what it may cast to.
    enum ExtensionKind : std::int32_t
    {
        PlainAlarm = 0,
        SubSystemExtension = 1,  // the object also is an ISubSystemAlarm
        ExtraInfoExtension = 2,  // the object also is an IExtraInfoAlarm
        AcsExtension = 3,        // this IAlarm is the one of an IAcsAlarm
        SkyletExtension = 4,     // this IAlarm is the one of an ISkyletAlarm
    };

    virtual ~IAlarm() = default;

    virtual ObjectType GetObjectType() const = 0;
    virtual std::uint32_t GetObjectID() const = 0;
    virtual std::string GetObjectGUID() const = 0;
    virtual std::string GetObjectName() const = 0;
    virtual int GetExtensionKind() const = 0;
    virtual std::uint32_t GetAlarmID() const = 0;
    virtual Alarm::AlarmType GetAlarmType() const = 0;
    virtual std::string GetAbstrctDeviceGUID() const = 0;
    // Used for the devices that have no GUID (cloud service, panel brand).
    virtual std::uint32_t GetAbstrctDeviceID() const = 0;
    virtual std::string GetDeviceName() const = 0;
    virtual Device::DeviceCategory GetDeviceCategory() const = 0;
    virtual std::string GetPluginID() const = 0;
    virtual std::time_t GetOccurredTime() const = 0;
    virtual std::string GetRelatedHDDNames() const = 0;
    virtual std::uint32_t GetAlarmPicID() const = 0;
    virtual std::uint32_t GetAlarmPicID2() const = 0;
    virtual std::vector<std::uint32_t> GetAlarmPicSubIDs() const = 0;
    virtual std::vector<AlarmPictureBufferInfo> GetAlarmPicBufferInfo() const = 0;
    virtual std::uint32_t GetCameraID() const = 0;
    virtual void SetCameraID(std::uint32_t cameraID) = 0;
    // -1 where the alarm is no fire-detection alarm.
    virtual std::int32_t GetFireScanWaitMode() const = 0;
    virtual std::vector<std::string> GetSubChannelIDs() const = 0;
    virtual AlarmPictureUrlType::enumAlarmPictureUrlType GetAlarmPictureUrlType() const = 0;
    virtual void SetAlarmPictureUrlType(const AlarmPictureUrlType::enumAlarmPictureUrlType& type) = 0;
    // Both point into the alarm and live as long as it; null when it has none.
    virtual const IAlarmPulse* GetLastAlarmPulse() const = 0;
    virtual const IAlarmDetails* GetAlarmDetails() const = 0;
};

}  // namespace corvane
