#pragma once

#include <string>

#include <QObject>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "logical/ACCEventManage/ACCAlarmInfoStruct.h"

namespace CORVANE {

// Listens to the client alarm events of the public client controller, on the
// thread it lives on (the GUI thread), to carry out the cross-device linkage
// rules that access-control alarms answer. Deleting it ends the listening.
// Held by CorvaGUIToolkit::CObjectSingleton<CCrossDeviceAlarmListener>.
//
// The client alarm event record and the rule manager are not in this client
// yet: events are received and logged, and trigger nothing.
class CCrossDeviceAlarmListener : public QObject, public CorvaGUIToolkit::CObjectSingleton<CCrossDeviceAlarmListener>
{
    Q_OBJECT

public:
    // Registers the meta type "ACC::ACCAlarmInfoStruct" and connects to the
    // controller's SignalClientAlarmEvent(QObject*); without a controller, or
    // when it has no such signal, that is logged and nothing is heard.
    explicit CCrossDeviceAlarmListener(QObject* parent = nullptr);

signals:
    void SignalAlarmTrigger(const ACC::ACCAlarmInfoStruct& struAlarm);
    // For other components; nothing here emits it.
    void SignalAddDlgTrigger(std::string strCardNo);

private slots:
    void OnClientAlarmEvent(QObject* pEvent);
    void OnAlarmTrigger(const ACC::ACCAlarmInfoStruct& struAlarm);
};

}  // namespace CORVANE
