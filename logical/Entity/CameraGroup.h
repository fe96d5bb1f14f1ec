#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "libFoundry/ScopedRefptr.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/DatabaseSession/CameraInfo.h"
#include "logical/Entity/DatabaseSession/CameraSession.h"
#include "logical/Entity/NodeCollection.h"
#include "logical/Entity/SkyletCamera.h"
#include "logical/PublicInterface/IAbstractChannel.h"
#include "logical/PublicInterface/IAbstractSkyletChannel.h"

namespace corvane {

// What makes a node collection the camera collection.
struct CameraCollectionTraits
{
    using Node = CCamera;
    using Element = IAbstractChannel;
    using Row = CameraInfo;
    using Session = CameraSession;

    static constexpr EntityError kTotalFull = EntityError::kCameraLimitReached;
    static constexpr EntityError kGroupFull = EntityError::kGroupCameraLimitReached;
    static constexpr EntityError kPresent = EntityError::kCameraAlreadyInGroup;
    static constexpr EntityError kNotFound = EntityError::kCameraNotFound;
    static constexpr std::int32_t kAdded = IGroupObserver::kCameraAdded;
    static constexpr std::int32_t kRemoved = IGroupObserver::kCameraRemoved;
    static constexpr std::int32_t kMoved = IGroupObserver::kCameraMoved;
    static constexpr auto kParamID = &IGroupObserver::Param::cameraID;
    static constexpr bool kNullElementIsInvalid = true;
    static constexpr bool kAnnounceEndAsEnd = true;

    static std::uint64_t MaxCountOfGroup();
    static bool TotalReached();
    static Foundry::CScopedRefptr<CCamera> FromRow(const CameraInfo& row, IHostGroup* group);
    // Whether every stored row is of a kind FromRow builds without a word.
    static bool StoredRowsAllLoad();
    static Foundry::CScopedRefptr<CCamera> FromElement(std::uint32_t id, const std::string& name, IHostGroup* group,
                                                       IAbstractChannel* element, std::uint64_t sequence);
    static std::string DefaultName(const IAbstractChannel& element);
    static CameraInfo MakeRow(const CCamera& camera, const IAbstractChannel& element, std::uint32_t groupID,
                              const std::string& name);
    static bool Matches(const CCamera& camera, const IAbstractChannel& element);
    static std::string StoredGUID(const CCamera& camera) { return camera.GetChannelGUID(); }
    static void AfterDelete(std::uint32_t id);
    // Keep the group manager's index of cameras by channel in step; the
    // index names the camera while it is its group's only one of a key.
    static void Entered(const INodeCollectionHost& group, CCamera& camera);
    static void Left(const INodeCollectionHost& group, const CCamera& camera);
};

// The cameras of one group.
class CCameraGroup : public CNodeCollection<CameraCollectionTraits>
{
public:
    using CameraPtr = Foundry::CScopedRefptr<CCamera>;
    using CameraList = std::vector<CameraPtr>;

    explicit CCameraGroup(INodeCollectionHost* group) : CNodeCollection(group) {}

    // Null with code 3 for a null element, 212 or 201 at a limit, 204 when
    // the group holds a camera of that channel already. A channel of a cloud
    // device gets a cloud camera.
    CameraPtr CreateCamera(IAbstractChannel* element, std::uint64_t position);
    Foundry::CScopedRefptr<CSkyletCamera> CreateCamera(IAbstractSkyletChannel* element, std::uint64_t position);
    bool CreateCameras(std::vector<std::uint32_t>& ids, const std::vector<IAbstractChannel*>& elements)
    {
        return CreateMany(ids, elements);
    }
    // Makes the group hold one camera per channel, in the channels' order:
    // cameras of other channels are deleted, cameras of listed channels take
    // the bare channel name, the others are created. notCreated receives the
    // channels that kept a camera already, in order; the caller keeps those.
    bool CreateCamerasByChanOrder(std::vector<IAbstractChannel*>& notCreated,
                                  const std::vector<IAbstractChannel*>& channels);

    bool DeleteCamera(std::uint32_t id) { return Delete(id); }
    void DeleteCameraNTS(const CameraPtr& camera) { DeleteNTS(camera); }
    // False, without code, when no camera has that stored channel.
    bool DeleteCameraByChannelGUID(const std::string& channelGUID, const std::string& pluginID);
    bool DeleteAllCameras() { return DeleteAll(); }

    CameraPtr FindCameraByID(std::uint32_t id) const { return FindByID(id); }
    CameraPtr FindCameraByIChannelGUID(const std::string& channelGUID, const std::string& pluginID) const
    {
        return FindByGUID(channelGUID, &pluginID);
    }
    CameraPtr FindCameraByIChannelID(std::uint32_t channelID, const std::string& pluginID) const;
    CameraPtr FindCameraByChannelNTS(const IAbstractChannel* element) const { return FindByElementNTS(element); }

    // Forget a server in every camera that uses it.
    void RemoveSMSID(std::uint32_t smsID);
    void RemoveStorageServerID(const std::string& storageServerGUID);

    bool GetAllCameras(CameraList& cameras) const { return GetAll(cameras); }
    std::uint64_t GetCurrentCameraCount() const { return Count(); }
    CameraPtr DetachCamera(std::uint32_t id) { return Detach(id); }
    bool AttachCamera(const CameraPtr& camera, std::uint64_t position) { return Attach(camera, position); }
    bool ChangeCameraOrder(std::uint32_t id, std::uint64_t position) { return ChangeOrder(id, position); }
    void DetachAllChannels() { DetachAll(); }

private:
    // Builds, enters and stores the camera of a channel that has none.
    void CreateForChannelNTS(std::uint32_t id, IAbstractChannel* channel, std::list<CameraPtr>& ordered);
};

}  // namespace corvane
