#include "logical/Entity/AlarmInputNode.h"

#include <mutex>
#include <shared_mutex>

#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "libFoundry/StringUtil.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/Common/Loggers.h"
#include "logical/Entity/DatabaseSession/AlarmInputNodeSession.h"
#include "logical/Entity/EntityError.h"
#include "logical/Entity/IHostGroup.h"
#include "logical/PublicInterface/INetworkDataHub.h"

namespace corvane {

namespace {

using corvane::loggers::kEntity;

CInterfaceSet& AlarmInputNodeRegistry()
{
    return *Foundry::CSingleton<CInterfaceSet>::Instance();
}

}  // namespace

CAlarmInputNode::CAlarmInputNode(std::uint32_t id, const std::string& name, IHostGroup* hostGroup,
                                 IAbstractAlarmInput* element, std::uint64_t sequence)
    : CEntity(id), CGroupElement(hostGroup), CDeviceElement(m_pElement, m_lock), m_name(name), m_nSequence(sequence),
      m_pElement(element)
{
    if (!element) {
        FOUNDRY_LOG_ERROR(kEntity, "Alarm input %u was made without its element; it stays detached.", id);
        return;
    }
    m_strGUID = element->GetAlarmInputGUID();
    m_nAbsAlarmInputID = element->GetAlarmInputID();
    m_strPluginID = element->GetPluginID();
    element->RegisterObserver(this);
    m_bOnline.store(element->IsOnline());
}

CAlarmInputNode::CAlarmInputNode(std::uint32_t id, const std::string& name, IHostGroup* hostGroup,
                                 std::int32_t absAlarmInputID, const std::string& pluginID, std::uint64_t sequence,
                                 const std::string& guid)
    : CEntity(id), CGroupElement(hostGroup), CDeviceElement(m_pElement, m_lock), m_name(name),
      m_nAbsAlarmInputID(absAlarmInputID), m_strPluginID(pluginID), m_nSequence(sequence), m_strGUID(guid)
{
}

CAlarmInputNode::~CAlarmInputNode()
{
    // A node dropped without Invalid() would leave its element calling a dead
    // observer; give the element back here instead.
    ReleaseElement();
}

std::uint64_t CAlarmInputNode::GetSequence() const
{
    return IsValid() ? m_nSequence : kNoSequence;
}

std::int32_t CAlarmInputNode::GetAlarmInputNo() const
{
    std::shared_lock<ElementLock> lock(m_lock);
    return m_pElement ? m_pElement->GetAlarmInputNo() : -1;
}

std::int32_t CAlarmInputNode::GetAlarmInputType() const
{
    std::shared_lock<ElementLock> lock(m_lock);
    return m_pElement ? m_pElement->GetAlarmInputType() : 0;
}

std::int32_t CAlarmInputNode::GetRelatedChannelNo() const
{
    std::shared_lock<ElementLock> lock(m_lock);
    return m_pElement ? m_pElement->GetRelatedChannelNo() : -1;
}

bool CAlarmInputNode::SetSequence(std::uint64_t sequence)
{
    if (!IsValid())
        return false;
    m_nSequence = sequence;
    return true;
}

void CAlarmInputNode::SaveSequence()
{
    AlarmInputNodeSession::UpdateSequence(m_nSequence, GetID());
}

bool CAlarmInputNode::SetGroup(IHostGroup* group)
{
    return IsValid() && MoveToGroup<AlarmInputNodeSession>(group, GetID());
}

bool CAlarmInputNode::SetNickName(const std::string& name)
{
    if (!IsValid())
        return false;
    if (!m_name.Set(name))
        return true;
    AlarmInputNodeSession::UpdateName(name, GetID());
    IAlarmInputObserver::Param param = MakeParam(IAlarmInputObserver::kNameChanged);
    param.name = name;
    AddToNotifyQueue(param);
    return true;
}

bool CAlarmInputNode::RefreshName()
{
    std::string name;
    {
        std::shared_lock<ElementLock> lock(m_lock);
        if (!m_pElement || !m_pElement->CanRefreshName())
            return false;
        name = Foundry::StringUtil::StringEraseInvalidChar(m_pElement->GetAlarmInputName() + "_" +
                                                           m_pElement->GetDeviceName());
    }
    return SetNickName(name);
}

AlarmInputStruct CAlarmInputNode::ToStruct() const
{
    std::shared_lock<ElementLock> lock(m_lock);
    AlarmInputStruct record;
    static_cast<ElementCommonStruct&>(record) = MakeCommonStructNTS(m_strPluginID);
    // Unlike the device fields, the plug-in ID is reported without an element too.
    record.PluginID = m_strPluginID;
    record.GroupID = static_cast<std::int32_t>(GetGroupID());
    record.GroupName = GetGroupName();
    record.AlarmInputID = GetID();
    record.AlarmInputName = m_name.Get();
    if (m_pElement) {
        record.AbsAlarmInputID = m_pElement->GetAlarmInputID();
        record.AlarmInputType = m_pElement->GetAlarmInputType();
        record.AlarmInputNo = m_pElement->GetAlarmInputNo();
        record.Online = m_bOnline.load();
        record.RelatedChannelNo = m_pElement->GetRelatedChannelNo();
    }
    return record;
}

bool CAlarmInputNode::MatchAbstractAlarmInput(const IAbstractAlarmInput* element) const
{
    if (!element)
        return false;
    std::shared_lock<ElementLock> lock(m_lock);
    return m_pElement && element->GetAlarmInputGUID() == m_pElement->GetAlarmInputGUID() &&
           element->GetPluginID() == m_pElement->GetPluginID();
}

bool CAlarmInputNode::AttachAbsAlarmInput(IAbstractAlarmInput* element)
{
    return BindObservedElement(element, this, m_bOnline);
}

bool CAlarmInputNode::GetEvent(TriggerActionStruct& action, Event::EventType type) const
{
    return WithElement(false, [&](IAbstractAlarmInput& element) { return element.GetEvent(action, type); });
}

bool CAlarmInputNode::SetEvent(Event::EventType type, const TriggerActionStruct& action)
{
    return WithElement(false, [&](IAbstractAlarmInput& element) { return element.SetEvent(type, action); });
}

void CAlarmInputNode::Invalid()
{
    InvalidHostGroup();
    ReleaseElement();
}

void CAlarmInputNode::ReleaseElement()
{
    UnbindObservedElement(this, m_bOnline, [this](IAbstractAlarmInput* element) {
        if (!AlarmInputNodeRegistry().DestroyAlarmInputCopy(element))
            FOUNDRY_LOG_ERROR(kEntity, "Alarm input %u: no device manager took its element back.", GetID());
    });
}

bool CAlarmInputNode::RegisterObserver(IAlarmInputObserver* observer)
{
    return m_observers.RegisterObserver(observer);
}

bool CAlarmInputNode::AsyncUnregisterObserver(IAlarmInputObserver* observer)
{
    return m_observers.AsyncUnregisterObserver(observer);
}

bool CAlarmInputNode::SyncUnregisterObserver(IAlarmInputObserver* observer)
{
    return m_observers.SyncUnregisterObserver(observer);
}

void CAlarmInputNode::AddToNotifyQueue(const IAlarmInputObserver::Param& param)
{
    m_observers.AddToNotifyQueue(param);
}

void CAlarmInputNode::NotifyObserversEIT(const IAlarmInputObserver::Param& param)
{
    m_observers.NotifyObserversEIT(param);
}

void CAlarmInputNode::UpdateAbstractAlarmInputState(const IAbstractAlarmInputObserver::Param& param)
{
    switch (param.kind) {
        case IAbstractAlarmInputObserver::kOnline:
            m_bOnline.store(true);
            NotifyObserversEIT(MakeParam(IAlarmInputObserver::kOnline));
            break;
        case IAbstractAlarmInputObserver::kOffline:
            m_bOnline.store(false);
            NotifyObserversEIT(MakeParam(IAlarmInputObserver::kOffline));
            break;
        case IAbstractAlarmInputObserver::kStateChanged: {
            IAlarmInputObserver::Param state = MakeParam(IAlarmInputObserver::kStateChanged);
            state.value1 = param.value1;
            state.value2 = param.value2;
            state.value3 = param.value3;
            NotifyObserversEIT(state);
            break;
        }
        case IAbstractAlarmInputObserver::kRemoved:
            m_bOnline.store(false);
            // Deleting the node here would hand the element back on its own thread.
            if (INetworkDataHub* hub = AlarmInputNodeRegistry().GetINetworkDataHub())
                hub->DeleteAlarmInput(GetGroupID(), GetID());
            else
                FOUNDRY_LOG_ERROR(kEntity, "Alarm input %u left its device, but no data hub can delete it.", GetID());
            break;
        default:
            break;
    }
}

IAlarmInputObserver::Param CAlarmInputNode::MakeParam(std::int32_t kind) const
{
    IAlarmInputObserver::Param param;
    param.alarmInputID = GetID();
    param.kind = kind;
    return param;
}

}  // namespace corvane
