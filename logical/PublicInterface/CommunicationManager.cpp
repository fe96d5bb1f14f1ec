#include "logical/PublicInterface/CommunicationManager.h"

#include <QMetaType>

#include "InterProcessComm/CommunicationInfo.h"

#include "logical/PublicInterface/AlarmInChangeInfoEvent.h"
#include "logical/PublicInterface/AlarmOutChangeInfoEvent.h"
#include "logical/PublicInterface/ChanChangeInfoEvent.h"
#include "logical/PublicInterface/ChanRecTypeChangeInfoEvent.h"
#include "logical/PublicInterface/ChanStatusChangeInfoEvent.h"
#include "logical/PublicInterface/LinkPortInfoEvent.h"
#include "logical/PublicInterface/SetEmailInfoEvent.h"
#include "logical/PublicInterface/SetIPCParaSuccInfoEvent.h"
#include "logical/PublicInterface/UserChangeInfoEvent.h"

Q_DECLARE_METATYPE(Corvane::CUserChangeInfoEvent)
Q_DECLARE_METATYPE(Corvane::CChanRecTypeChangeInfoEvent)
Q_DECLARE_METATYPE(Corvane::CChanChangeInfoEvent)
Q_DECLARE_METATYPE(Corvane::CAlarmInChangeInfoEvent)
Q_DECLARE_METATYPE(Corvane::CAlarmOutChangeInfoEvent)
Q_DECLARE_METATYPE(Corvane::CLinkPortInfoEvent)
Q_DECLARE_METATYPE(Corvane::CSetIPCParaSuccInfoEvent)
Q_DECLARE_METATYPE(Corvane::CChanStatusChangeInfoEvent)
Q_DECLARE_METATYPE(Corvane::CSetEmailInfoEvent)

namespace Corvane {

CCommunicationManager::CCommunicationManager(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<CUserChangeInfoEvent>("Corvane::CUserChangeInfoEvent");
    qRegisterMetaType<CChanRecTypeChangeInfoEvent>("Corvane::CChanRecTypeChangeInfoEvent");
    qRegisterMetaType<CChanChangeInfoEvent>("Corvane::CChanChangeInfoEvent");
    qRegisterMetaType<CAlarmInChangeInfoEvent>("Corvane::CAlarmInChangeInfoEvent");
    qRegisterMetaType<CAlarmOutChangeInfoEvent>("Corvane::CAlarmOutChangeInfoEvent");
    qRegisterMetaType<CLinkPortInfoEvent>("Corvane::CLinkPortInfoEvent");
    qRegisterMetaType<CSetIPCParaSuccInfoEvent>("Corvane::CSetIPCParaSuccInfoEvent");
    qRegisterMetaType<CChanStatusChangeInfoEvent>("Corvane::CChanStatusChangeInfoEvent");
    qRegisterMetaType<CSetEmailInfoEvent>("Corvane::CSetEmailInfoEvent");
    InterProcessComm::AddListener(this);
}

CCommunicationManager::~CCommunicationManager()
{
    InterProcessComm::RemoveListener(this);
}

bool CCommunicationManager::GetLinkPort(unsigned int& port) const
{
    port = static_cast<unsigned int>(m_nLinkPort);
    return m_nLinkPort != -1;
}

void CCommunicationManager::Receive(const InterProcessComm::CCommunicationInfo* info)
{
    if (!info)
        return;
    switch (info->kind) {
    case InterProcessComm::InfoKind::ChanChange:
        m_messages.Post(CChanChangeInfoEvent(&info->chanChange));
        break;
    case InterProcessComm::InfoKind::SetIPCParaSucc:
        m_messages.Post(CSetIPCParaSuccInfoEvent(&info->setIPCParaSucc));
        break;
    }
}

void CCommunicationManager::Announce(const Message& message)
{
    if (const auto* change = std::get_if<CChanChangeInfoEvent>(&message))
        emit SignalChanChangeInfoEvent(*change);
    else
        emit SignalSetIPCParaSuccInfoEvent(std::get<CSetIPCParaSuccInfoEvent>(message));
}

CChanChangeInfoEvent::CChanChangeInfoEvent(const InterProcessComm::CChanChangeInfo* info) : CChanChangeInfoEvent()
{
    if (!info)
        return;
    m_nChannelNo = info->channelNo;
    m_nStateType = info->stateType;
    m_strChannelName = info->channelName;
}

}  // namespace Corvane
