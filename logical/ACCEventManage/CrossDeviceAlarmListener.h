#pragma once

// The cross-device linkage of access-control alarms: the listener takes the
// access-control pulses of the client alarm events on the GUI thread, asks the
// rule manager which targets the alarm's card and event answer, and posts at
// most two trigger tasks, card first, to the alarm-factory loop. It never
// waits for a device.

#include <functional>
#include <memory>
#include <string>

#include <QObject>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "logical/ACCEventManage/ACCAlarmInfoStruct.h"

namespace Dataloom {
class CClientAlarmEventPool;
}

namespace Foundry {
class CTask;
}

namespace CORVANE {

struct CrossDeviceLinkCfgQueryParam;

// Held by CorvaGUIToolkit::CObjectSingleton<CCrossDeviceAlarmListener>; lives
// on the GUI thread. Deleting it ends the listening.
class CCrossDeviceAlarmListener : public QObject, public CorvaGUIToolkit::CObjectSingleton<CCrossDeviceAlarmListener>
{
    Q_OBJECT

public:
    // Where the listener's tasks go: the alarm-factory loop, unless a
    // benchmark or test hands them elsewhere.
    using TaskPoster = std::function<void(std::unique_ptr<Foundry::CTask>)>;

    // Registers the meta type "ACC::ACCAlarmInfoStruct" and connects to the
    // controller's SignalClientAlarmEvent(QObject*); without a controller
    // that is logged and nothing is heard.
    explicit CCrossDeviceAlarmListener(QObject* parent = nullptr);
    CCrossDeviceAlarmListener(QObject* parent, TaskPoster poster);

signals:
    void SignalAlarmTrigger(const ACC::ACCAlarmInfoStruct& struAlarm);
    // For other components; nothing here emits it.
    void SignalAddDlgTrigger(std::string strCardNo);

private slots:
    void OnClientAlarmEvent(QObject* pEvent);
    void OnAlarmTrigger(const ACC::ACCAlarmInfoStruct& struAlarm);

private:
    // Reads the door's card number on the alarm-factory loop, then triggers
    // the alarm back on the listener's thread.
    void PostReservedCardRead(const ACC::ACCAlarmInfoStruct& struAlarm);
    void PostTargetsOf(const CrossDeviceLinkCfgQueryParam& query);

    TaskPoster m_postTask;
};

// Fills info (holding the defaults on entry) from one client alarm event. For
// the device's two reserved card numbers it reads the door's configuration
// from the device, a blocking gateway call through an exchange without a
// lock: call it on the alarm-factory loop, where the listener reads doors.
void AlarmPoll2Alarm(ACC::ACCAlarmInfoStruct& info, Dataloom::CClientAlarmEventPool* pool);

}  // namespace CORVANE
