#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include <QObject>
#include <QString>

#include "CorvaGUIToolkit/UiSingleton.h"

namespace corvane {
// A GUID as the logical layer passes it.
using StrGUID = std::string;
namespace Alarm {
enum AlarmType : std::int32_t;
}
}  // namespace corvane

namespace Dataloom {
class CClientAlarmEventPool;
}

namespace Corvane {

// The GUI side's one entry for alarms: takes every client alarm event of the
// public client controller, drops what the list does not show, reduces the
// start and stop notices of pulse-driven alarm types to a status signal,
// resolves names and client linkage and emits one pooled CAlarmInfoEvent per
// listed alarm. Holds no state. GUI thread.
class CAlarmEventAlarmListener : public QObject, public CorvaGUIToolkit::CUiSingleton<CAlarmEventAlarmListener>
{
    Q_OBJECT

public:
    CAlarmEventAlarmListener();
    ~CAlarmEventAlarmListener() override;

    // Alarm types the list never shows.
    bool IsNeddFilter(corvane::Alarm::AlarmType type) const;
    // Alarm types whose start and stop only tell the status; their pulses
    // are the alarms.
    bool IsPlusAlarm(corvane::Alarm::AlarmType type) const;

signals:
    // The receiver owns the event (a CAlarmInfoEvent) and deletes it.
    void SignalAlarmInfoEvent(QObject* pEvent);
    void SignalAlarmStatusChanged(bool bStart);
    void SignalClientAlarmEventUrl(unsigned int idAlarm, unsigned int uPulseNo,
                                   const corvane::StrGUID& strRelatedChannelGUID, const QString& strUrl,
                                   time_t tTrigger, unsigned int uUrlType);
    void SignalMultiAuthenOpenDoor(std::string strDeviceGuid, std::string strDoorGuid, time_t tmEventTime);
    void SignalMultiAuthenTimeOut(std::string strDeviceGuid, std::string strDoorGuid);
    void SignalMultiAuthenException(std::string strDeviceGuid, std::string strDoorGuid);

private slots:
    void OnClientAlarmEvent(QObject* pEvent);

private:
    // The door signals of multi-authentication.
    void EmitMultiAuthentication(const Dataloom::CClientAlarmEventPool& pool, int eventType);
};

}  // namespace Corvane
