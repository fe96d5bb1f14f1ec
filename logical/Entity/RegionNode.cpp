#include "logical/Entity/RegionNode.h"

#include <mutex>
#include <shared_mutex>

#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "libFoundry/StringUtil.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/Common/Loggers.h"
#include "logical/Entity/DatabaseSession/RegionNodeSession.h"
#include "logical/Entity/EntityError.h"
#include "logical/Entity/IHostGroup.h"
#include "logical/PublicInterface/INetworkDataHub.h"

namespace corvane {

namespace {

using corvane::loggers::kEntity;

CInterfaceSet& RegionNodeRegistry()
{
    return *Foundry::CSingleton<CInterfaceSet>::Instance();
}

}  // namespace

CRegionNode::CRegionNode(std::uint32_t id, const std::string& name, IHostGroup* hostGroup, IAbstractRegion* element,
                         std::uint64_t sequence)
    : CEntity(id), CGroupElement(hostGroup), CDeviceElement(m_pElement, m_lock), m_name(name), m_nSequence(sequence),
      m_pElement(element)
{
    if (!element) {
        FOUNDRY_LOG_ERROR(kEntity, "Region %u was made without its element; it stays detached.", id);
        return;
    }
    m_bOnline.store(element->IsOnline());
    m_strPluginID = element->GetPluginID();
    m_strGUID = element->GetRegionGUID();
    element->RegisterObserver(this);
}

CRegionNode::CRegionNode(std::uint32_t id, const std::string& name, IHostGroup* hostGroup, std::int32_t absRegionID,
                         const std::string& pluginID, std::uint64_t sequence, const std::string& guid)
    : CEntity(id), CGroupElement(hostGroup), CDeviceElement(m_pElement, m_lock), m_name(name), m_nSequence(sequence),
      m_strPluginID(pluginID), m_nAbsRegionID(absRegionID), m_strGUID(guid)
{
}

CRegionNode::~CRegionNode()
{
    // A node dropped without Invalid() would leave its element calling a dead
    // observer; give the element back here instead.
    ReleaseElement();
}

std::uint64_t CRegionNode::GetSequence() const
{
    return IsValid() ? m_nSequence : kNoSequence;
}

std::int32_t CRegionNode::GetRegionNo() const
{
    std::shared_lock<ElementLock> lock(m_lock);
    return m_pElement ? m_pElement->GetRegionNo() : -1;
}

IAbstractRegion* CRegionNode::GetAbstractRegion() const
{
    std::shared_lock<ElementLock> lock(m_lock);
    return m_pElement;
}

bool CRegionNode::SetSequence(std::uint64_t sequence)
{
    if (!IsValid())
        return false;
    m_nSequence = sequence;
    return true;
}

void CRegionNode::SaveSequence()
{
    RegionNodeSession::UpdateSequence(m_nSequence, GetID());
}

bool CRegionNode::SetGroup(IHostGroup* group)
{
    return IsValid() && MoveToGroup<RegionNodeSession>(group, GetID());
}

bool CRegionNode::SetNickName(const std::string& name)
{
    if (!IsValid())
        return false;
    if (!m_name.Set(name))
        return true;
    RegionNodeSession::UpdateName(name, GetID());
    IRegionObserver::Param param = MakeParam(IRegionObserver::kNameChanged);
    param.name = name;
    {
        std::shared_lock<ElementLock> lock(m_lock);
        if (m_pElement) {
            param.value = m_pElement->GetRegionNo();
            param.regionType = m_pElement->GetRegionType();
        }
    }
    AddToNotifyQueue(param);
    return true;
}

bool CRegionNode::RefreshName()
{
    std::string name;
    {
        std::shared_lock<ElementLock> lock(m_lock);
        if (!m_pElement || !m_pElement->CanRefreshName())
            return false;
        name = Foundry::StringUtil::StringEraseInvalidChar(m_pElement->GetRegionName() + "_" +
                                                           m_pElement->GetDeviceName());
    }
    return SetNickName(name);
}

RegionStruct CRegionNode::ToStruct() const
{
    std::shared_lock<ElementLock> lock(m_lock);
    RegionStruct record;
    static_cast<ElementCommonStruct&>(record) = MakeCommonStructNTS(m_strPluginID);
    record.RegionID = GetID();
    record.RegionName = m_name.Get();
    record.Online = m_bOnline.load();
    record.AbsRegionID = m_nAbsRegionID;
    if (m_pElement) {
        record.GroupID = static_cast<std::int32_t>(GetGroupID());
        record.GroupName = GetGroupName();
        record.RegionNo = m_pElement->GetRegionNo();
        record.RegionType = m_pElement->GetRegionType();
    }
    return record;
}

bool CRegionNode::MatchAbstractRegion(const IAbstractRegion* element) const
{
    if (!element)
        return false;
    std::shared_lock<ElementLock> lock(m_lock);
    return m_pElement && element->GetRegionGUID() == m_pElement->GetRegionGUID() &&
           element->GetRegionNo() == m_pElement->GetRegionNo();
}

bool CRegionNode::AttachAbsRegion(IAbstractRegion* element)
{
    return BindObservedElement(element, this, m_bOnline);
}

bool CRegionNode::GetEvent(TriggerMultiCameraActionStruct& action, Event::EventType type) const
{
    return WithElement(false, [&](IAbstractRegion& element) { return element.GetEvent(action, type); });
}

bool CRegionNode::SetEvent(Event::EventType type, const TriggerMultiCameraActionStruct& action)
{
    return WithElement(false, [&](IAbstractRegion& element) { return element.SetEvent(type, action); });
}

void CRegionNode::Invalid()
{
    InvalidHostGroup();
    ReleaseElement();
}

void CRegionNode::ReleaseElement()
{
    UnbindObservedElement(this, m_bOnline, [this](IAbstractRegion* element) {
        if (!RegionNodeRegistry().DestroyRegionCopy(element))
            FOUNDRY_LOG_ERROR(kEntity, "Region %u: no device manager took its element back.", GetID());
    });
}

bool CRegionNode::RegisterObserver(IRegionObserver* observer)
{
    return m_observers.RegisterObserver(observer);
}

bool CRegionNode::AsyncUnregisterObserver(IRegionObserver* observer)
{
    return m_observers.AsyncUnregisterObserver(observer);
}

bool CRegionNode::SyncUnregisterObserver(IRegionObserver* observer)
{
    return m_observers.SyncUnregisterObserver(observer);
}

void CRegionNode::AddToNotifyQueue(const IRegionObserver::Param& param)
{
    m_observers.AddToNotifyQueue(param);
}

void CRegionNode::NotifyObserversEIT(const IRegionObserver::Param& param)
{
    m_observers.NotifyObserversEIT(param);
}

void CRegionNode::UpdateAbstractRegionState(const IAbstractRegionObserver::Param& param)
{
    switch (param.kind) {
        case IAbstractRegionObserver::kOnline:
            m_bOnline.store(true);
            NotifyObserversEIT(MakeParam(IRegionObserver::kOnline));
            break;
        case IAbstractRegionObserver::kOffline:
            m_bOnline.store(false);
            NotifyObserversEIT(MakeParam(IRegionObserver::kOffline));
            break;
        case IAbstractRegionObserver::kStateChanged: {
            IRegionObserver::Param state = MakeParam(IRegionObserver::kStateChanged);
            state.value = param.value;
            state.regionType = RegionTypeOnElementThread();
            NotifyObserversEIT(state);
            break;
        }
        case IAbstractRegionObserver::kRemoved:
            m_bOnline.store(false);
            // Deleting the node here would hand the element back on its own thread.
            if (INetworkDataHub* hub = RegionNodeRegistry().GetINetworkDataHub())
                hub->DeleteRegion(GetGroupID(), GetID());
            else
                FOUNDRY_LOG_ERROR(kEntity, "Region %u left its device, but no data hub can delete it.", GetID());
            break;
        default:
            break;
    }
}

std::int32_t CRegionNode::RegionTypeOnElementThread() const
{
    // Attach and Invalid hold the lock exclusively while they register or
    // unregister with this very element, which may wait for this call to
    // return: waiting for the lock here could never end, so the type is then
    // reported unknown.
    std::shared_lock<ElementLock> lock(m_lock, std::try_to_lock);
    return lock.owns_lock() && m_pElement ? m_pElement->GetRegionType() : -1;
}

IRegionObserver::Param CRegionNode::MakeParam(std::int32_t kind) const
{
    IRegionObserver::Param param;
    param.regionID = GetID();
    param.kind = kind;
    return param;
}

}  // namespace corvane
