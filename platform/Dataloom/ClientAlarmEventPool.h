#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include <QObject>
#include <QString>

#include "logical/PublicInterface/ACSAlarmStruct.h"
#include "logical/PublicInterface/AlarmType.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/IntelAlarmInfoStruct.h"

namespace Dataloom {

// One picture of a client alarm event: the event's own copy of the bytes,
// since the alarm layer's buffers may be written over once the alarm has gone.
struct ClientAlarmPicture
{
    std::string bytes;
    std::vector<corvane::AlarmPictureRect> rects;
    // The picture flag. The alarm layer leaves it clear for target captures;
    // the controller sets it on a capture's face-and-body picture (cut to a
    // body and its face), which the target-capture page shows as a match.
    bool reserved = false;
};

// What the client is told of one alarm of the alarm center, as copied on the
// center's thread. Identifiers are unsigned 32-bit with all bits set for none.
struct ClientAlarmEventRecord
{
    static constexpr std::uint32_t kNoneID = 0xFFFFFFFF;

    // What happened to the alarm.
    enum Action
    {
        AlarmStart = 0,
        AlarmStop = 1,
        AlarmPulse = 2,
    };

    Action action = AlarmStart;
    corvane::Alarm::AlarmType alarmType = corvane::Alarm::AlarmType(0);
    // The alarm center's identifier: one value for the start, the pulses and
    // the end of one alarm.
    std::uint32_t alarmID = kNoneID;
    // Of the alarm's object (channel, alarm input, ...), as corvane::IAlarm gives it.
    std::int32_t objectType = 0;
    std::uint32_t objectID = kNoneID;
    std::string objectGUID;
    // Names in the device layer's local 8-bit encoding.
    std::string objectName;
    std::string deviceName;
    std::string deviceGUID;
    corvane::Device::DeviceCategory deviceCategory = corvane::Device::DeviceCategory(0);
    std::string pluginID;
    // The camera the alarm center linked to the alarm's source.
    std::uint32_t linkCameraID = kNoneID;
    std::string linkCameraName;
    // The camera the alarm belongs to and its channel: a channel alarm's own
    // camera, for any other alarm the linked one.
    std::uint32_t cameraID = kNoneID;
    std::string channelGUID;
    // Set only for the object kind they name.
    std::uint32_t alarmInputID = kNoneID;
    std::uint32_t regionNo = kNoneID;
    // The access-control element (device GUID or element ID); empty for
    // every other alarm.
    std::string acsObjectID;
    // The Contact-ID code of an alarm host's report; empty for most alarms.
    std::string cidCode;
    std::time_t alarmTime = 0;
    // Of the latest pulse; the alarm time while there was none.
    std::time_t pulseTime = 0;
    std::uint32_t pulseNo = 0;
    // The alarm's detail text, as the alarm log holds it.
    std::string detail;
    corvane::IntelAlarmInfoStruct intelInfo;
    // The device's description of an access-control event (object types 13
    // to 17); empty for every other alarm.
    corvane::ACSAlarmStruct acsInfo;
    // The alarm's pictures in the alarm's order (face alarms: the captured
    // face, then the library face).
    std::vector<ClientAlarmPicture> pictures;
    // corvane::AlarmPictureUrlType: 1 on the storage server, 2 on the device.
    std::uint32_t pictureUrlType = 1;
    std::int32_t fireScanWaitMode = 0;
    // The channel GUIDs of further cameras the alarm concerns.
    std::vector<std::string> subChannelIDs;
};

// One client alarm event as CPublicClientController::SignalClientAlarmEvent
// hands it out: valid while the receivers' slots run, read-only.
class CClientAlarmEventPool : public QObject
{
    Q_OBJECT

public:
    explicit CClientAlarmEventPool(ClientAlarmEventRecord record, QObject* parent = nullptr);

    const ClientAlarmEventRecord& GetRecord() const { return m_record; }

    // The camera the alarm belongs to; all bits set when it concerns none.
    std::uint32_t GetCameraID() const { return m_record.cameraID; }
    // The camera linked to the alarm's source; all bits set when none is.
    std::uint32_t GetLinkCameraID() const { return m_record.linkCameraID; }
    QString GetLinkCameraName() const;
    // A repeat of an alarm already open.
    bool IsAlarmPulse() const { return m_record.action == ClientAlarmEventRecord::AlarmPulse; }
    // False only when the alarm ends.
    bool IsAlarmStart() const { return m_record.action != ClientAlarmEventRecord::AlarmStop; }
    corvane::Alarm::AlarmType GetAlarmType() const { return m_record.alarmType; }
    std::uint32_t GetAlarmID() const { return m_record.alarmID; }
    // The name of what raised the alarm: its object, or its device when the
    // object has none.
    QString GetAlarmName() const { return m_strAlarmName; }
    // The channel of the camera the alarm belongs to; empty when none.
    std::string GetChannelGUID() const { return m_record.channelGUID; }
    // The plug-in that supplies the alarm's device.
    std::string GetPluginID() const { return m_record.pluginID; }

    // In the device layer's local 8-bit encoding.
    std::string GetObjectName() const { return m_record.objectName; }
    std::int32_t GetObjectType() const { return m_record.objectType; }
    std::uint32_t GetObjectID() const { return m_record.objectID; }
    std::string GetObjectGUID() const { return m_record.objectGUID; }
    std::string GetAbstractDeviceGUID() const { return m_record.deviceGUID; }
    corvane::Device::DeviceCategory GetDeviceCategory() const { return m_record.deviceCategory; }
    // In the device layer's local 8-bit encoding.
    std::string GetDeviceName() const { return m_record.deviceName; }
    std::uint32_t GetAlarmInputID() const { return m_record.alarmInputID; }
    std::uint32_t GetRegionNo() const { return m_record.regionNo; }
    std::string GetACSObjectID() const { return m_record.acsObjectID; }
    std::string GetCIDCode() const { return m_record.cidCode; }
    std::time_t GetAlarmTime() const { return m_record.alarmTime; }
    std::time_t GetAlarmPulseTime() const { return m_record.pulseTime; }
    std::uint32_t GetPulseNo() const { return m_record.pulseNo; }
    QString GetAlarmDetail() const;
    const corvane::IntelAlarmInfoStruct& GetIntelAlarmData() const { return m_record.intelInfo; }
    // A copy of the access-control event record; empty unless the object
    // type is 13 to 17.
    corvane::ACSAlarmStruct GetACSAlarmData() const { return m_record.acsInfo; }
    // The pictures as records pointing at the event's own bytes: valid while
    // the event lives, that is while the receivers' slots run.
    std::vector<corvane::AlarmPictureBufferInfo> GetAlarmPicBufferInfo() const;
    std::uint32_t GetAlarmPictureUrlType() const { return m_record.pictureUrlType; }
    std::int32_t GetFireScanWaitMode() const { return m_record.fireScanWaitMode; }
    std::vector<std::string> GetSubChannelIDs() const { return m_record.subChannelIDs; }

private:
    const ClientAlarmEventRecord m_record;
    const QString m_strAlarmName;
};

}  // namespace Dataloom
