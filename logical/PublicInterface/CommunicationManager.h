#pragma once

// The listener that would turn change messages of another process into
// signals. No channel feeds it: Receive does nothing, and nothing in the
// client creates it, so its signals are never emitted.

#include <QObject>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "logical/PublicInterface/InterProcessComm.h"

namespace Corvane {

class CUserChangeInfoEvent;
class CChanRecTypeChangeInfoEvent;
class CChanChangeInfoEvent;
class CAlarmInChangeInfoEvent;
class CAlarmOutChangeInfoEvent;
class CLinkPortInfoEvent;
class CChanStatusChangeInfoEvent;
class CSetIPCParaSuccInfoEvent;
class CSetEmailInfoEvent;

class CCommunicationManager : public QObject,
                              public CorvaGUIToolkit::CObjectSingleton<CCommunicationManager>,
                              public InterProcessComm::CCommunicationListener
{
    Q_OBJECT

public:
    // Registers the event types for queued connections; the link port is unknown.
    explicit CCommunicationManager(QObject* parent = nullptr);

    // False, with all bits set in port, while the link port is unknown.
    bool GetLinkPort(unsigned int& port) const;
    void Receive(const InterProcessComm::CCommunicationInfo* info) override;

signals:
    void SignalUserChangeInfoEvent(const Corvane::CUserChangeInfoEvent& event);
    void SignalChanRecTypeChangeInfoEvent(const Corvane::CChanRecTypeChangeInfoEvent& event);
    void SignalChanChangeInfoEvent(const Corvane::CChanChangeInfoEvent& event);
    void SignalAlarmInChangeInfoEvent(const Corvane::CAlarmInChangeInfoEvent& event);
    void SignalAlarmOutChangeInfoEvent(const Corvane::CAlarmOutChangeInfoEvent& event);
    void SignalLinkPortInfoEvent(const Corvane::CLinkPortInfoEvent& event);
    void SignalChanNotOnlineInfoEvent(const Corvane::CChanStatusChangeInfoEvent& event);
    void SignalRebootClient();
    void SignalCloseClient();
    void SignalSetIPCParaSuccInfoEvent(const Corvane::CSetIPCParaSuccInfoEvent& event);
    void SignalSetEmailInfoEvent(const Corvane::CSetEmailInfoEvent& event);

private:
    int m_nLinkPort = -1;
};

}  // namespace Corvane
