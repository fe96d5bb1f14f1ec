#include "logical/Entity/Camera.h"

#include <mutex>
#include <shared_mutex>

#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "libFoundry/StringUtil.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/Entity/DatabaseSession/CameraSession.h"
#include "logical/Entity/EntityError.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/INetworkDataHub.h"

namespace corvane {

namespace {

bool IsLiveStreamType(Stream::StreamType type)
{
    return type >= 0 && type <= 10 && type != 6;
}

bool IsPlaybackStreamType(Stream::StreamType type)
{
    return type == 0 || type == 1;
}

bool IsRotateType(Stream::RotateType type)
{
    return type >= 0 && type <= 3;
}

bool IsProtocolType(Stream::ProtocolType type)
{
    return (type >= 0 && type <= 2) || type == 5 || type == 6;
}

bool IsZeroOrOne(std::int32_t value)
{
    return value == 0 || value == 1;
}

bool RefuseValue()
{
    SetEntityError(EntityError::kInvalidParameter);
    return false;
}

// Transport third-party and cloud channels are named by their channel ID and
// carry their device's ID; the maker's channels are named by GUIDs.
bool IsNamedByChannelID(Device::DeviceCategory category)
{
    return category == Device::TransportThirdPartyDevice || category == Device::CloudDevice;
}

CInterfaceSet& CameraRegistry()
{
    return *Foundry::CSingleton<CInterfaceSet>::Instance();
}

// The trees that show the camera hear of its state through the group manager.
void TellStateChanged(std::uint32_t cameraID)
{
    IGroupManagerObserver::Param param;
    param.kind = IGroupManagerObserver::kCameraStateChanged;
    param.cameraIDs = {cameraID};
    Foundry::CSingleton<CGroupManager>::Instance()->AddToNotifyQueue(param);
}

}  // namespace

CCamera::CCamera(std::uint32_t id, const std::string& name, IHostGroup* hostGroup, IAbstractChannel* element,
                 std::uint64_t sequence)
    : CEntity(id), CGroupElement(hostGroup), CDeviceElement(m_pElement, m_lock), m_name(name), m_nSequence(sequence)
{
    if (!element) {
        FOUNDRY_LOG_ERROR("Logical", "camera %u was made without its channel element", id);
        return;
    }
    // Nobody else holds the camera yet: no lock.
    m_pElement = element;
    m_nChannelID = element->GetChannelID();
    m_strPluginID = element->GetPluginID();
    m_strChannelGUID = element->GetChannelGUID();
    element->RegisterObserver(this);
    TakeElementState(*element);
}

CCamera::CCamera(std::uint32_t id, const std::string& name, IHostGroup* hostGroup, std::uint32_t channelID,
                 const std::string& pluginID, Stream::StreamType streamType, Stream::StreamType playbackStreamType,
                 Stream::ProtocolType protocolType, Stream::PreviewMode previewMode, Stream::RotateType rotateType,
                 std::uint32_t smsID, std::uint32_t transcoderStreamIDInfoID, std::uint64_t sequence,
                 const std::string& channelGUID, Stream::SkyletVideoClarity videoLevel, std::uint32_t doorID,
                 Stream::StreamProtocolType streamProtocolType, std::uint32_t streamTypeDisplay)
    : CEntity(id), CGroupElement(hostGroup), CDeviceElement(m_pElement, m_lock), m_name(name),
      m_strChannelGUID(channelGUID), m_nChannelID(channelID), m_strPluginID(pluginID), m_eStreamType(streamType),
      m_nStreamTypeDisplay(streamTypeDisplay), m_ePlaybackStreamType(playbackStreamType), m_eRotateType(rotateType),
      m_eProtocolType(protocolType), m_ePreviewMode(previewMode), m_eStreamProtocolType(streamProtocolType),
      m_nSMSID(smsID), m_nSequence(sequence), m_nTranscoderStreamIDInfoID(transcoderStreamIDInfoID), m_nDoorID(doorID),
      m_eVideoLevel(videoLevel)
{
}

CCamera::~CCamera()
{
    if (m_pElement) {
        FOUNDRY_LOG_ERROR("Logical", "camera %u destroyed with its channel element still attached", GetID());
        ReleaseElement();
    }
}

std::uint32_t CCamera::GetSMSID() const
{
    return IsValid() ? m_nSMSID : kNone;
}

std::uint32_t CCamera::GetTranscoderStreamIDInfoID() const
{
    return IsValid() ? m_nTranscoderStreamIDInfoID : kNone;
}

std::uint64_t CCamera::GetSequence() const
{
    return IsValid() ? m_nSequence : kNoSequence;
}

bool CCamera::IsOnline() const
{
    return GetDeviceCategoty() == Device::TransportThirdPartyDevice || m_bOnline.load();
}

std::int32_t CCamera::GetChannelNo() const
{
    return AskElement([](const IAbstractChannel& e) { return e.GetChannelNo(); }, -1);
}

std::int32_t CCamera::GetChannelType() const
{
    return AskElement([](const IAbstractChannel& e) { return e.GetChannelType(); }, 0);
}

std::int32_t CCamera::GetStartAChanNo() const
{
    return AskElement([](const IAbstractChannel& e) { return e.GetStartAChanNo(); }, -1);
}

std::int32_t CCamera::GetStartDChanNo() const
{
    return AskElement([](const IAbstractChannel& e) { return e.GetStartDChanNo(); }, -1);
}

std::int32_t CCamera::GetTalkStartDChanNo() const
{
    return AskElement([](const IAbstractChannel& e) { return e.GetTalkStartDChanNo(); }, -1);
}

std::string CCamera::GetStorageServerGUID() const
{
    return AskElement([](const IAbstractChannel& e) { return e.GetStorageServerGUID(); }, std::string());
}

std::string CCamera::GetStreamKey() const
{
    return AskElement([](const IAbstractChannel& e) { return e.GetStreamKey(); }, std::string());
}

IAbstractChannel::SkyletChannelCapability CCamera::GetSkyletChannelCapability() const
{
    IAbstractChannel::SkyletChannelCapability noElement;
    for (bool& flag : noElement.PluginFlags)
        flag = true;
    return AskElement([](const IAbstractChannel& e) { return e.GetSkyletChannelCapability(); }, noElement);
}

std::string CCamera::GetCapturePath() const
{
    return AskElement([](const IAbstractChannel& e) { return e.GetCapturePath(); }, std::string());
}

IAbstractChannel::FECPlaceType CCamera::GetFECPlaceType() const
{
    return AskElement([](const IAbstractChannel& e) { return e.GetFECPlaceType(); }, IAbstractChannel::kNoFECPlace);
}

IAbstractChannel::VantixPlayBackStruct CCamera::GetVantixPlayBackParam() const
{
    return AskElement([](const IAbstractChannel& e) { return e.GetVantixPlayBackParam(); },
                      IAbstractChannel::VantixPlayBackStruct());
}

// The element does its own locking; the read lock only keeps it attached.
bool CCamera::SetStorageServerGUID(const std::string& guid)
{
    std::shared_lock<ElementLock> lock(m_lock);
    return m_pElement && m_pElement->SetStorageServerGUID(guid);
}

bool CCamera::AsynCapture()
{
    if (!IsValid())
        return false;
    std::shared_lock<ElementLock> lock(m_lock);
    return m_pElement && m_pElement->AsynCapture();
}

bool CCamera::SetFECPlaceType(IAbstractChannel::FECPlaceType type)
{
    std::shared_lock<ElementLock> lock(m_lock);
    if (m_pElement)
        m_pElement->SetFECPlaceType(type);
    return true;
}

bool CCamera::SetVantixPlayBackParam(IAbstractChannel::VantixPlayBackStruct param)
{
    std::shared_lock<ElementLock> lock(m_lock);
    return m_pElement && m_pElement->SetVantixPlayBackParam(param);
}

template <class Value, class Update>
void CCamera::StoreSetting(Value& field, Value value, Update update)
{
    if (field == value)
        return;
    field = value;
    update(value, GetID());
}

bool CCamera::SetStreamType(Stream::StreamType streamType)
{
    if (!IsLiveStreamType(streamType))
        return RefuseValue();
    StoreSetting(m_eStreamType, streamType, &CameraSession::UpdateStreamType);
    m_nTranscoderStreamIDInfoID = kNone;
    return true;
}

bool CCamera::SetPlaybackStreamType(Stream::StreamType streamType)
{
    if (!IsPlaybackStreamType(streamType))
        return RefuseValue();
    StoreSetting(m_ePlaybackStreamType, streamType, &CameraSession::UpdatePlaybackStreamType);
    m_nTranscoderStreamIDInfoID = kNone;
    return true;
}

bool CCamera::SetVideoLevel(Stream::SkyletVideoClarity level)
{
    if (level < 0 || level >= IAbstractChannel::SkyletChannelCapability::kClarityLevels)
        return RefuseValue();
    if (!GetSkyletChannelCapability().Clarity[level])
        return RefuseValue();
    StoreSetting(m_eVideoLevel, level, &CameraSession::UpdateVideoLevel);
    m_nTranscoderStreamIDInfoID = kNone;
    return true;
}

bool CCamera::SetRotateType(Stream::RotateType rotateType)
{
    if (!IsRotateType(rotateType))
        return RefuseValue();
    StoreSetting(m_eRotateType, rotateType, &CameraSession::UpdateRotateType);
    return true;
}

bool CCamera::SetProtocolType(Stream::ProtocolType protocolType)
{
    if (!IsProtocolType(protocolType))
        return RefuseValue();
    StoreSetting(m_eProtocolType, protocolType, &CameraSession::UpdateProtocolType);
    return true;
}

bool CCamera::SetStreamProtocolType(Stream::StreamProtocolType streamProtocolType)
{
    if (!IsZeroOrOne(streamProtocolType))
        return RefuseValue();
    StoreSetting(m_eStreamProtocolType, streamProtocolType, &CameraSession::UpdateStreamProtocolType);
    return true;
}

bool CCamera::SetPreviewMode(Stream::PreviewMode previewMode)
{
    if (!IsZeroOrOne(previewMode))
        return RefuseValue();
    StoreSetting(m_ePreviewMode, previewMode, &CameraSession::UpdatePreviewMode);
    return true;
}

bool CCamera::SetSMSID(std::uint32_t smsID)
{
    StoreSetting(m_nSMSID, smsID, &CameraSession::UpdateSMSID);
    return true;
}

bool CCamera::SetDoorID(std::uint32_t doorID)
{
    StoreSetting(m_nDoorID, doorID, &CameraSession::UpdateDoorID);
    return true;
}

bool CCamera::SetTranscoderStreamIDInfoID(std::uint32_t transcoderStreamIDInfoID)
{
    StoreSetting(m_nTranscoderStreamIDInfoID, transcoderStreamIDInfoID, &CameraSession::UpdateTranscoderStreamIDInfoID);
    return true;
}

bool CCamera::SetStreamTypeDisplay(std::uint32_t streamTypeDisplay)
{
    m_nStreamTypeDisplay = streamTypeDisplay;
    CameraSession::UpdateStreamTypeDisplay(streamTypeDisplay, GetID());
    return true;
}

bool CCamera::SetNickName(const std::string& name)
{
    if (!IsValid())
        return false;
    if (!m_name.Set(name))
        return true;
    CameraSession::UpdateName(name, GetID());
    AddToNotifyQueue({GetID(), ICameraObserver::kNameChanged, name});
    return true;
}

bool CCamera::RefreshName()
{
    std::string name;
    {
        std::shared_lock<ElementLock> lock(m_lock);
        if (!m_pElement || !m_pElement->CanRefreshName())
            return false;
        // The element itself, not the device-part forwarder, which would
        // take the read lock a second time.
        name = Foundry::StringUtil::StringEraseInvalidChar(m_pElement->GetChannelName() + "_" +
                                                           m_pElement->GetDeviceName());
    }
    return SetNickName(name);
}

bool CCamera::SetGroup(IHostGroup* group)
{
    if (!IsValid())
        return false;
    SetHostGroup(group);
    CameraSession::UpdateGroupID(GetGroupID(), GetID());
    return true;
}

bool CCamera::SetSequence(std::uint64_t sequence)
{
    if (!IsValid())
        return false;
    m_nSequence = sequence;
    return true;
}

void CCamera::SaveSequence()
{
    CameraSession::UpdateSequence(m_nSequence, GetID());
}

bool CCamera::SetStreamKey(const std::string& key)
{
    if (!IsValid())
        return false;
    bool changed = false;
    {
        std::shared_lock<ElementLock> lock(m_lock);
        if (!m_pElement)
            return false;
        changed = m_pElement->GetStreamKey() != key;
        if (changed && !m_pElement->SetStreamKey(key))
            return false;
    }
    if (changed)
        AddToNotifyQueue({GetID(), ICameraObserver::kStreamKeyChanged, {}});
    return true;
}

bool CCamera::GetEvent(TriggerActionStruct& action, Event::EventType type) const
{
    return AskElement([&](const IAbstractChannel& element) { return element.GetEvent(action, type); }, false);
}

bool CCamera::SetEvent(Event::EventType type, const TriggerActionStruct& action)
{
    return IsValid() && AskElement([&](IAbstractChannel& element) { return element.SetEvent(type, action); }, false);
}

bool CCamera::SetEvents(const EventActions& actions)
{
    return IsValid() && AskElement([&](IAbstractChannel& element) { return element.SetEvents(actions); }, false);
}

IAbstractPTZ* CCamera::GetAbstractPTZ() const
{
    return AskElement([](const IAbstractChannel& element) { return element.GetAbstractPTZ(); },
                      static_cast<IAbstractPTZ*>(nullptr));
}

void CCamera::PropagateStreamKey(const std::vector<Foundry::CScopedRefptr<CCamera>>& cameras, const std::string& key)
{
    for (const Foundry::CScopedRefptr<CCamera>& camera : cameras) {
        if (camera && !camera->SetStreamKey(key))
            FOUNDRY_LOG_ERROR("Error", "Failed to SetStreamKey. Camera ID: [%d].", static_cast<int>(camera->GetID()));
    }
}

bool CCamera::MatchChannel(const IAbstractChannel* element) const
{
    if (!element)
        return false;
    std::shared_lock<ElementLock> lock(m_lock);
    return m_pElement && element->GetChannelID() == m_pElement->GetChannelID() &&
           element->GetChannelGUID() == m_pElement->GetChannelGUID() &&
           element->GetPluginID() == m_pElement->GetPluginID();
}

bool CCamera::AttachChannel(IAbstractChannel* element)
{
    if (!element)
        return false;
    const bool bound = BindElement(element, [this](IAbstractChannel& channel) {
        channel.RegisterObserver(this);
        TakeElementState(channel);
    });
    return bound || RefuseValue();
}

void CCamera::TakeElementState(const IAbstractChannel& element)
{
    m_bEnable = element.IsEnable();
    m_bOnline = element.IsOnline();
}

CameraStruct CCamera::ToStruct() const
{
    std::shared_lock<ElementLock> lock(m_lock);
    CameraStruct record;
    static_cast<ElementCommonStruct&>(record) = MakeCommonStructNTS(m_strPluginID);
    record.PluginID = m_strPluginID;
    record.GroupID = GetGroupID();
    record.GroupName = GetGroupName();
    record.CameraID = GetID();
    record.CameraName = m_name.Get();
    if (m_pElement)
        FillFromElementNTS(record, *m_pElement);
    return record;
}

CameraListing CCamera::ToListing() const
{
    std::shared_lock<ElementLock> lock(m_lock);
    CameraListing listing;
    listing.CameraID = GetID();
    listing.GroupID = GetGroupID();
    listing.CameraName = m_name.Get();
    listing.PluginID = m_strPluginID;
    if (m_pElement) {
        listing.DeviceCategory = m_pElement->GetDeviceCategoty();
        listing.Enable = m_bEnable.load();
        listing.Online = m_bOnline.load();
    }
    return listing;
}

void CCamera::FillFromElementNTS(CameraStruct& record, const IAbstractChannel& element) const
{
    const bool namedByID = IsNamedByChannelID(record.DeviceCategory);
    if (!namedByID)
        record.DeviceID = -1;
    record.DeviceGUID = namedByID ? std::string() : element.GetDeviceGUID();
    record.ChannelID = namedByID ? element.GetChannelID() : kNone;
    record.ChannelGUID = namedByID ? std::string() : element.GetChannelGUID();
    record.ChannelType = element.GetChannelType();
    record.ChannelNo = element.GetChannelNo();
    record.StreamType = m_eStreamType;
    record.PlaybackStreamType = m_ePlaybackStreamType;
    record.ProtocolType = m_eProtocolType;
    record.PreviewMode = m_ePreviewMode;
    record.RotateType = m_eRotateType;
    record.StreamProtocolType = m_eStreamProtocolType;
    record.Enable = m_bEnable.load();
    record.Online = m_bOnline.load();
    record.StartDChanNo = element.GetStartDChanNo();
    record.TalkStartDChanNo = element.GetTalkStartDChanNo();
    record.StreamKey = element.GetStreamKey();
    record.StorageServerGUID = element.GetStorageServerGUID();
    record.ChannelCharEncodeType = record.CharEncodeType;
    record.DoorID = m_nDoorID;
    record.StreamTypeDisplay = namedByID ? 7 : m_nStreamTypeDisplay;
}

void CCamera::UpdateChannelState(const IAbstractChannelObserver::Param& param)
{
    ICameraObserver::State kind;
    switch (param.kind) {
        case IAbstractChannelObserver::kEnabled:
            m_bEnable = true;
            kind = ICameraObserver::kEnabled;
            break;
        case IAbstractChannelObserver::kDisabled:
            m_bEnable = false;
            m_bOnline = false;
            kind = ICameraObserver::kDisabled;
            break;
        case IAbstractChannelObserver::kOnline:
            m_bOnline = true;
            kind = ICameraObserver::kOnline;
            break;
        case IAbstractChannelObserver::kOffline:
            m_bOnline = false;
            kind = ICameraObserver::kOffline;
            break;
        case IAbstractChannelObserver::kCaptureFinished:
            kind = ICameraObserver::kCaptureFinished;
            break;
        case IAbstractChannelObserver::kPluginState:
            kind = ICameraObserver::kPluginState;
            break;
        case IAbstractChannelObserver::kRemoved:
            m_bEnable = false;
            m_bOnline = false;
            RequestDeletion();
            return;
        default:
            return;
    }
    NotifyObserversEIT({GetID(), kind, {}});
    if (kind == ICameraObserver::kEnabled || kind == ICameraObserver::kDisabled || kind == ICameraObserver::kOnline ||
        kind == ICameraObserver::kOffline)
        TellStateChanged(GetID());
}

// Deleting needs the group manager, which runs on the GUI thread, not here.
void CCamera::RequestDeletion() const
{
    INetworkDataHub* hub = CameraRegistry().GetINetworkDataHub();
    if (!hub) {
        FOUNDRY_LOG_ERROR("Logical", "camera %u: its channel was removed, but no network data hub can delete it",
                          GetID());
        return;
    }
    hub->DeleteCamera(GetGroupID(), GetID());
}

void CCamera::Invalid()
{
    InvalidHostGroup();
    ReleaseElement();
}

void CCamera::ReleaseElement()
{
    UnbindElement([this](IAbstractChannel& element) { element.UnregisterObserver(this); },
                  [this](IAbstractChannel* element) {
                      if (!CameraRegistry().DestroyChannelCopy(element))
                          FOUNDRY_LOG_ERROR("Logical", "camera %u: no device manager took its channel copy back",
                                            GetID());
                  });
}

}  // namespace corvane
