#pragma once

#include <map>
#include <string>

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>

#include "libFoundry/Singleton.h"
#include "logical/PublicInterface/AlarmType.h"

namespace corvane {
class ICamera;
// A GUID as text.
using StrGUID = std::string;
}  // namespace corvane

namespace CorvaPlayWindow {

struct CameraAlarmTypeRule;

// One active alarm of a camera as a video window shows it.
struct AlarmParam
{
    corvane::Alarm::AlarmType enumAlarmType = corvane::Alarm::AlarmType(3);
    QString strAlarmName;
};

// The camera an alarm is shown on: its channel's GUID and the plug-in that
// supplies its device. Ordered by GUID, then plug-in, byte by byte.
struct AlarmChannelKey
{
    std::string guidAlarmChannel;
    std::string strAlarmPID;

    bool operator<(const AlarmChannelKey& other) const;
};

// Knows which cameras are in alarm right now, for every video window to mark
// its camera. It follows the client alarm events of the public client
// controller that exists when it is made, keeps for each tracked camera alarm
// type the cameras on which such an alarm has begun and not yet ended, and
// announces each begin and end with SignalUpdateAlarmState.
//
// The client uses the one instance of Instance(), made by the first video
// window on the GUI thread and kept until the process exits. It lives on the
// GUI thread: events emitted on another thread reach it queued, and its
// queries are answered there. Nothing is locked.
class CStreamPlayWindowAlarmListener : public QObject, public Foundry::CSingleton<CStreamPlayWindowAlarmListener>
{
    Q_OBJECT

public:
    // Registers the alarm type's meta type and connects to the controller's
    // SignalClientAlarmEvent; without a controller it never hears an alarm.
    CStreamPlayWindowAlarmListener();

    // Whether windows show alarms of the type at all.
    bool IsCameraAlarmType(const corvane::Alarm::AlarmType& enumAlarmType) const;
    // The opposite of IsCameraAlarmType: true drops an event of the type.
    bool FilterAlarmType(corvane::Alarm::AlarmType enumAlarmType) const;
    // Whether an alarm of the type is active on the camera; false for a null
    // camera, one without ID and an untracked type.
    bool IsCameraAlarm(corvane::ICamera* pCamera, corvane::Alarm::AlarmType enumAlarmType) const;
    // Replaces the list's content by the camera's active alarms of the types
    // a starting window is told of, in their order, each an AlarmParam in a
    // QVariant. False, with the list empty, for a null camera or one without ID.
    bool GetCameraAlarmType(corvane::ICamera* pCamera, QList<QVariant>& lstAlarms) const;

signals:
    // An alarm of the type began (bStart) or ended on the camera of the key;
    // sent after the state changed.
    void SignalUpdateAlarmState(corvane::StrGUID guidAlarmChannel, std::string strAlarmPID,
                                corvane::Alarm::AlarmType enumAlarmType, bool bStart, QString strAlarmName);

private slots:
    void OnClientAlarmEvent(QObject* pEvent);

private:
    using AlarmTable = std::map<AlarmChannelKey, AlarmParam>;

    const AlarmParam* FindAlarm(corvane::ICamera* pCamera, corvane::Alarm::AlarmType enumAlarmType) const;
    void UpdateAlarm(const CameraAlarmTypeRule& rule, const AlarmChannelKey& key, bool bStart,
                     const QString& strAlarmName);

    // One table per tracked type that has had an alarm.
    std::map<corvane::Alarm::AlarmType, AlarmTable> m_alarmTables;
};

}  // namespace CorvaPlayWindow

Q_DECLARE_METATYPE(CorvaPlayWindow::AlarmParam)
