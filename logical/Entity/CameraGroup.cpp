#include "logical/Entity/CameraGroup.h"

#include <iterator>

#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "libFoundry/StringUtil.h"
#include "logical/Common/CustomConfig.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/Entity/GroupManager.h"

namespace corvane {

namespace {

// A camera and a channel correspond when the channel's ID and plug-in ID are
// the camera's stored ones.
bool Corresponds(const CCamera& camera, const IAbstractChannel& channel)
{
    return camera.GetChannelID() == channel.GetChannelID() && camera.GetPluginID() == channel.GetPluginID();
}

// How a cloud camera differs from a camera when it is created: its own node
// class, its name taken as the channel gives it, and a row of kind 2 without
// channel GUID (cloud channels are named by their ID).
struct SkyletCameraBuilder
{
    static constexpr std::int32_t kSkyletRow = 2;

    static std::string DefaultName(const IAbstractChannel& element)
    {
        return element.GetChannelName() + "_" + element.GetDeviceName();
    }
    static Foundry::CScopedRefptr<CCamera> FromElement(std::uint32_t id, const std::string& name, IHostGroup* group,
                                                       IAbstractChannel* element, std::uint64_t sequence)
    {
        return new CSkyletCamera(id, name, group, static_cast<IAbstractSkyletChannel*>(element), sequence);
    }
    static CameraInfo MakeRow(const CCamera& camera, const IAbstractChannel& element, std::uint32_t groupID,
                              const std::string& name)
    {
        CameraInfo row = CameraCollectionTraits::MakeRow(camera, element, groupID, name);
        row.IsSubsystem = kSkyletRow;
        row.ChannelGUID.clear();
        return row;
    }
};

}  // namespace

std::uint64_t CameraCollectionTraits::MaxCountOfGroup()
{
    return Foundry::CSingleton<CCustomConfig>::Instance()->GetMaxCameraCountOfGroup();
}

bool CameraCollectionTraits::TotalReached()
{
    return Foundry::CSingleton<CGroupManager>::Instance()->IsCameraMaxCount();
}

Foundry::CScopedRefptr<CCamera> CameraCollectionTraits::FromRow(const CameraInfo& row, IHostGroup* group)
{
    if (row.IsSubsystem == SkyletCameraBuilder::kSkyletRow)
        return new CSkyletCamera(row.ID, row.Name, group, row.ChannelID, row.PID, row.StreamType,
                                 row.PlaybackStreamType, row.ProtocolType, row.RotateType, row.SMSID,
                                 row.TranscoderStreamIDInfoID,
                                 static_cast<std::uint64_t>(static_cast<std::int64_t>(row.Sequence)), row.VideoLevel,
                                 row.DoorID, row.StreamProtocolType, row.StreamTypeDisplay);
    if (row.IsSubsystem != 0 && row.IsSubsystem != 1) {
        FOUNDRY_LOG_ERROR("Entity", "Camera row %u has the unknown kind %d and is not loaded.", row.ID,
                          row.IsSubsystem);
        return nullptr;
    }
    // A device channel's stored video level is not used: it is always the best.
    return new CCamera(row.ID, row.Name, group, row.ChannelID, row.PID, row.StreamType, row.PlaybackStreamType,
                       row.ProtocolType, row.PreviewMode, row.RotateType, row.SMSID, row.TranscoderStreamIDInfoID,
                       static_cast<std::uint64_t>(static_cast<std::int64_t>(row.Sequence)), row.ChannelGUID,
                       Stream::HighDefinition, row.DoorID, row.StreamProtocolType, row.StreamTypeDisplay);
}

bool CameraCollectionTraits::StoredRowsAllLoad()
{
    return !CameraSession::HasKindOutside(0, SkyletCameraBuilder::kSkyletRow);
}

Foundry::CScopedRefptr<CCamera> CameraCollectionTraits::FromElement(std::uint32_t id, const std::string& name,
                                                                    IHostGroup* group, IAbstractChannel* element,
                                                                    std::uint64_t sequence)
{
    return new CCamera(id, name, group, element, sequence);
}

std::string CameraCollectionTraits::DefaultName(const IAbstractChannel& element)
{
    return Foundry::StringUtil::StringEraseInvalidChar(element.GetChannelName() + "_" + element.GetDeviceName());
}

CameraInfo CameraCollectionTraits::MakeRow(const CCamera& camera, const IAbstractChannel& element,
                                           std::uint32_t groupID, const std::string& name)
{
    CameraInfo row;
    row.ID = camera.GetID();
    row.GroupID = groupID;
    row.Name = name;
    row.ChannelID = element.GetChannelID();
    row.PID = element.GetPluginID();
    row.ChannelGUID = element.GetChannelGUID();
    return row;
}

bool CameraCollectionTraits::Matches(const CCamera& camera, const IAbstractChannel& element)
{
    return camera.MatchChannel(&element);
}

void CameraCollectionTraits::AfterDelete(std::uint32_t id)
{
    Foundry::CSingleton<CInterfaceSet>::Instance()->AfterDeleteCamera(id);
}

void CameraCollectionTraits::Entered(const INodeCollectionHost& group, CCamera& camera)
{
    CCameraChannelIndex& index = Foundry::CSingleton<CGroupManager>::Instance()->m_cameraChannels;
    const CCameraChannelIndex::Entry entry{&camera, &group};
    index.Add(StoredGUID(camera), camera.GetPluginID(), group.GetHostGroupID(), entry);
    index.AddCamera(camera.GetID(), group.GetHostGroupID(), entry);
}

void CameraCollectionTraits::Left(const INodeCollectionHost& group, const CCamera& camera)
{
    CCameraChannelIndex& index = Foundry::CSingleton<CGroupManager>::Instance()->m_cameraChannels;
    index.Remove(StoredGUID(camera), camera.GetPluginID(), group.GetHostGroupID());
    index.RemoveCamera(camera.GetID(), group.GetHostGroupID());
}

CCameraGroup::CameraPtr CCameraGroup::CreateCamera(IAbstractChannel* element, std::uint64_t position)
{
    // Both creations check the limits themselves; a cloud device's channel
    // that is no cloud channel reaches the cloud creation as null (code 3).
    if (element && element->GetDeviceCategoty() == Device::CloudDevice)
        return CreateCamera(dynamic_cast<IAbstractSkyletChannel*>(element), position);
    return Create(element, position);
}

Foundry::CScopedRefptr<CSkyletCamera> CCameraGroup::CreateCamera(IAbstractSkyletChannel* element,
                                                                 std::uint64_t position)
{
    CameraPtr camera = Create<SkyletCameraBuilder>(element, position);
    return static_cast<CSkyletCamera*>(camera.get());
}

bool CCameraGroup::CreateCamerasByChanOrder(std::vector<IAbstractChannel*>& notCreated,
                                            const std::vector<IAbstractChannel*>& channels)
{
    notCreated.clear();
    CEntityTransaction transaction;
    std::unique_lock<std::shared_mutex> lock(m_lock);

    std::vector<CameraPtr> unlisted;
    for (const CameraPtr& camera : m_lstNodes) {
        const bool listed = std::any_of(channels.begin(), channels.end(), [&camera](const IAbstractChannel* channel) {
            return channel && Corresponds(*camera, *channel);
        });
        if (!listed)
            unlisted.push_back(camera);
    }
    for (const CameraPtr& camera : unlisted) {
        RemoveNTS(camera);
        DeleteNTS(camera);
    }

    auto nextID = static_cast<std::uint32_t>(CameraSession::QueryMaxID());
    std::list<CameraPtr> ordered;
    for (IAbstractChannel* channel : channels) {
        if (!channel)
            continue;
        auto it = std::find_if(m_lstNodes.begin(), m_lstNodes.end(),
                               [channel](const CameraPtr& camera) { return Corresponds(*camera, *channel); });
        if (it != m_lstNodes.end()) {
            (*it)->SetNickName(channel->GetChannelName());
            ordered.splice(ordered.end(), m_lstNodes, it);
            notCreated.push_back(channel);
            continue;
        }
        // An ID in use already would mean the table changed under us: stop
        // rather than build a camera that could never be entered.
        if (m_mapNodes.count(++nextID)) {
            FOUNDRY_LOG_ERROR("Entity", "Camera ID %u is taken already; the remaining channels get no camera.", nextID);
            notCreated.push_back(channel);
            break;
        }
        CreateForChannelNTS(nextID, channel, ordered);
    }
    // A second camera of a listed channel stays, behind the ordered ones.
    ordered.splice(ordered.end(), m_lstNodes);
    m_lstNodes.swap(ordered);
    RenumberNTS(0);
    return true;
}

void CCameraGroup::CreateForChannelNTS(std::uint32_t id, IAbstractChannel* channel, std::list<CameraPtr>& ordered)
{
    const std::string name = CameraCollectionTraits::DefaultName(*channel);
    CameraPtr camera = CameraCollectionTraits::FromElement(id, name, m_pGroup, channel, kEnd);
    AddNTS(camera);
    ordered.push_back(camera);
    CameraSession::Insert(CameraCollectionTraits::MakeRow(*camera, *channel, m_pGroup->GetHostGroupID(), name));
    Notify(IGroupObserver::kCameraAdded, id, kEnd);
}

bool CCameraGroup::DeleteCameraByChannelGUID(const std::string& channelGUID, const std::string& pluginID)
{
    CameraPtr found = FindByGUID(channelGUID, &pluginID);
    if (!found)
        return false;
    CameraPtr camera = TakeOut(found->GetID());
    if (!camera)
        return false;
    DeleteNTS(camera);
    return true;
}

CCameraGroup::CameraPtr CCameraGroup::FindCameraByIChannelID(std::uint32_t channelID, const std::string& pluginID) const
{
    return FindFirst([channelID, &pluginID](const CCamera& camera) {
        return camera.GetChannelID() == channelID && camera.GetPluginID() == pluginID;
    });
}

void CCameraGroup::RemoveSMSID(std::uint32_t smsID)
{
    CEntityTransaction transaction;
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const auto& entry : m_mapNodes) {
        if (entry.second->GetSMSID() == smsID)
            entry.second->SetSMSID(CCamera::kNone);
    }
}

void CCameraGroup::RemoveStorageServerID(const std::string& storageServerGUID)
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const auto& entry : m_mapNodes) {
        if (entry.second->GetStorageServerGUID() == storageServerGUID)
            entry.second->SetStorageServerGUID(std::string());
    }
}

}  // namespace corvane
