#pragma once

#include <cstdint>
#include <string>

#include <QObject>
#include <QString>

#include "logical/Alarm/AlarmType.h"

namespace Dataloom {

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
    // Of the alarm's object (channel, alarm input, ...), as corvane::IAlarm gives it.
    std::int32_t objectType = 0;
    std::string objectGUID;
    // Names in the device layer's local 8-bit encoding.
    std::string objectName;
    std::string deviceName;
    std::string pluginID;
    // The camera the alarm center linked to the alarm's source.
    std::uint32_t linkCameraID = kNoneID;
    // The camera the alarm belongs to and its channel: a channel alarm's own
    // camera, for any other alarm the linked one.
    std::uint32_t cameraID = kNoneID;
    std::string channelGUID;
};

// One client alarm event as CPublicClientController::SignalClientAlarmEvent
// hands it out: valid while the receivers' slots run, read-only.
class CClientAlarmEventPool : public QObject
{
    Q_OBJECT

public:
    explicit CClientAlarmEventPool(ClientAlarmEventRecord record, QObject* parent = nullptr);

    // The camera the alarm belongs to; all bits set when it concerns none.
    std::uint32_t GetCameraID() const { return m_record.cameraID; }
    // The camera linked to the alarm's source; all bits set when none is.
    std::uint32_t GetLinkCameraID() const { return m_record.linkCameraID; }
    // A repeat of an alarm already open.
    bool IsAlarmPulse() const { return m_record.action == ClientAlarmEventRecord::AlarmPulse; }
    // False only when the alarm ends.
    bool IsAlarmStart() const { return m_record.action != ClientAlarmEventRecord::AlarmStop; }
    corvane::Alarm::AlarmType GetAlarmType() const { return m_record.alarmType; }
    // The name of what raised the alarm: its object, or its device when the
    // object has none.
    QString GetAlarmName() const { return m_strAlarmName; }
    // The channel of the camera the alarm belongs to; empty when none.
    std::string GetChannelGUID() const { return m_record.channelGUID; }
    // The plug-in that supplies the alarm's device.
    std::string GetPluginID() const { return m_record.pluginID; }

private:
    const ClientAlarmEventRecord m_record;
    const QString m_strAlarmName;
};

}  // namespace Dataloom
