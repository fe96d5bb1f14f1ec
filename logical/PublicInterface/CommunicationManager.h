#pragma once

// The listener that turns the recorder process's change messages into
// signals: the client makes one, which listens on the process's channel
// from construction to destruction. Messages arrive on the sender's thread
// and are handed to the manager's, in order, where the signals are emitted.

#include <variant>

#include <QObject>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "logical/Common/NoticeQueue.h"
#include "logical/PublicInterface/ChanChangeInfoEvent.h"
#include "logical/PublicInterface/InterProcessComm.h"
#include "logical/PublicInterface/SetIPCParaSuccInfoEvent.h"

namespace Corvane {

class CUserChangeInfoEvent;
class CChanRecTypeChangeInfoEvent;
class CAlarmInChangeInfoEvent;
class CAlarmOutChangeInfoEvent;
class CLinkPortInfoEvent;
class CChanStatusChangeInfoEvent;
class CSetEmailInfoEvent;

class CCommunicationManager : public QObject,
                              public CorvaGUIToolkit::CObjectSingleton<CCommunicationManager>,
                              public InterProcessComm::CCommunicationListener
{
    Q_OBJECT

public:
    // Registers the event types for queued connections; the link port is unknown.
    explicit CCommunicationManager(QObject* parent = nullptr);
    ~CCommunicationManager() override;
    CCommunicationManager(const CCommunicationManager&) = delete;
    CCommunicationManager& operator=(const CCommunicationManager&) = delete;

    // False, with all bits set in port, while the link port is unknown.
    bool GetLinkPort(unsigned int& port) const;
    // A channel change or an applied-parameters message becomes its signal; others and null are dropped.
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
    using Message = std::variant<CChanChangeInfoEvent, CSetIPCParaSuccInfoEvent>;

    void Announce(const Message& message);

    int m_nLinkPort = -1;
    corvane::CNoticeQueue<Message> m_messages{[this](const Message& message) { Announce(message); }};
};

}  // namespace Corvane
